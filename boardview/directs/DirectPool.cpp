/*
 * Keeps directs for reuse in one queue per kind, indexed by the kind's number; after Release and
 * until the next Init, Take gives null and Put refuses.
 */
#include "boardview/directs/DirectPool.h"

namespace kx {

void DirectPool::Init() {
    queues_.emplace();
    for (auto& queue : *queues_) {
        queue.emplace(kQueueCapacity);
    }
}

std::unique_ptr<DirectBase> DirectPool::Take(DirectKind kind) {
    if (!queues_ || !HasQueue(kind)) {
        return nullptr;
    }
    return (*queues_)[static_cast<std::size_t>(kind)]->Pop();
}

bool DirectPool::Put(std::unique_ptr<DirectBase> direct) {
    if (!direct || !queues_ || !HasQueue(direct->Kind())) {
        return false;
    }
    (*queues_)[static_cast<std::size_t>(direct->Kind())]->Push(std::move(direct));
    return true;
}

void DirectPool::Release() {
    if (!queues_) {
        return;
    }
    for (auto& queue : *queues_) {
        // Pop gives null once a queue is empty, which ends this loop; each direct drops its
        // services before it is destroyed.
        while (std::unique_ptr<DirectBase> direct = queue->Pop()) {
            direct->Release();
        }
    }
    queues_.reset();
}

std::size_t DirectPool::IdleCount(DirectKind kind) const {
    if (!queues_ || !HasQueue(kind)) {
        return 0;
    }
    return (*queues_)[static_cast<std::size_t>(kind)]->Count();
}

}  // namespace kx

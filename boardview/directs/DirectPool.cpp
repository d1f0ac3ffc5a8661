#include "boardview/directs/DirectPool.h"

namespace kx {

void DirectPool::Init() {
    queues_.emplace();
}

std::unique_ptr<DirectBase> DirectPool::Take(DirectKind kind) {
    if (!queues_ || !HasQueue(kind)) {
        return nullptr;
    }
    auto& queue = (*queues_)[static_cast<std::size_t>(kind)];
    if (queue.empty()) {
        return nullptr;
    }
    std::unique_ptr<DirectBase> direct = std::move(queue.front());
    queue.pop_front();
    return direct;
}

bool DirectPool::Put(std::unique_ptr<DirectBase> direct) {
    if (!direct || !queues_ || !HasQueue(direct->Kind())) {
        return false;
    }
    (*queues_)[static_cast<std::size_t>(direct->Kind())].push_back(std::move(direct));
    return true;
}

void DirectPool::Release() {
    if (!queues_) {
        return;
    }
    for (auto& queue : *queues_) {
        for (auto& direct : queue) {
            direct->Release();
        }
    }
    queues_.reset();
}

std::size_t DirectPool::IdleCount(DirectKind kind) const {
    if (!queues_ || !HasQueue(kind)) {
        return 0;
    }
    return (*queues_)[static_cast<std::size_t>(kind)].size();
}

}  // namespace kx

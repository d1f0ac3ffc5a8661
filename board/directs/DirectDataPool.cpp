#include "board/directs/DirectDataPool.h"

#include "board/directs/DirectDataFactory.h"

namespace kx {

namespace {
std::size_t Slot(DirectKind kind) {
    return static_cast<std::size_t>(kind);
}
}  // namespace

bool DirectDataPool::Init() {
    queues_.emplace();
    for (auto& queue : *queues_) {
        queue.emplace(kQueueCapacity);
    }
    return true;
}

void DirectDataPool::PreWarm() {
    for (std::int32_t value = 1; value < kDirectKindCount; ++value) {
        Put(DirectDataFactory::Create(static_cast<DirectKind>(value)));
    }
}

std::unique_ptr<DirectData> DirectDataPool::Take(DirectKind kind) {
    if (!queues_ || !IsDirectKindValue(static_cast<std::int32_t>(kind))) {
        return nullptr;
    }
    return (*queues_)[Slot(kind)]->Pop();
}

bool DirectDataPool::Put(std::unique_ptr<DirectData> record) {
    if (!record || !queues_) {
        return false;
    }
    record->ReleaseSnapshots();
    record->Reset();
    (*queues_)[Slot(record->Kind())]->Push(std::move(record));
    return true;
}

void DirectDataPool::Release() {
    queues_.reset();
}

std::size_t DirectDataPool::IdleCount(DirectKind kind) const {
    if (!queues_ || !IsDirectKindValue(static_cast<std::int32_t>(kind))) {
        return 0;
    }
    return (*queues_)[Slot(kind)]->Count();
}

}  // namespace kx

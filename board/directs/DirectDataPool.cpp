#include "board/directs/DirectDataPool.h"

#include <vector>

#include "board/ProcessShelf.h"
#include "board/directs/DirectDataFactory.h"

namespace kx {

namespace {
std::size_t Slot(DirectKind kind) {
    return static_cast<std::size_t>(kind);
}

// A process holds few pools at once; more emptied queue sets than this are not worth keeping.
constexpr std::size_t kShelvedQueueSets = 4;

using ShelfSlots = std::array<std::vector<std::unique_ptr<DirectData>>, kDirectKindCount>;

// Never destroyed, so that a pool released while the process ends still finds it. Like the record pools,
// it is used from the game thread only.
ShelfSlots& Shelf() {
    static auto* shelf = new ShelfSlots();
    return *shelf;
}
}  // namespace

bool DirectDataPool::Init() {
    if (queues_) {
        for (auto& queue : *queues_) {
            queue->Clear();
        }
        return true;
    }
    if (auto kept = ProcessShelf<Queues>::Take()) {
        queues_.emplace(std::move(*kept));
        return true;
    }
    queues_.emplace();
    for (auto& queue : *queues_) {
        queue.emplace(kQueueCapacity);
    }
    return true;
}

void DirectDataPool::PreWarm() {
    for (std::int32_t value = 1; value < kDirectKindCount; ++value) {
        const auto kind = static_cast<DirectKind>(value);
        auto& shelved = Shelf()[Slot(kind)];
        if (shelved.empty()) {
            Put(DirectDataFactory::Create(kind));
        } else {
            Put(std::move(shelved.back()));
            shelved.pop_back();
        }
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
    if (!queues_) {
        return;
    }
    // Records on the shelf were reset when they were put back.
    for (std::size_t slot = 0; slot < queues_->size(); ++slot) {
        auto& shelved = Shelf()[slot];
        while (shelved.size() < kShelvedPerKind) {
            std::unique_ptr<DirectData> record = (*queues_)[slot]->Pop();
            if (!record) {
                break;
            }
            shelved.push_back(std::move(record));
        }
        (*queues_)[slot]->Clear();
    }
    // Emptied queues, kept with their rings for the next pools.
    ProcessShelf<Queues>::Put(std::move(*queues_), kShelvedQueueSets);
    queues_.reset();
}

std::size_t DirectDataPool::ShelvedCount(DirectKind kind) {
    return IsDirectKindValue(static_cast<std::int32_t>(kind)) ? Shelf()[Slot(kind)].size() : 0;
}

std::size_t DirectDataPool::IdleCount(DirectKind kind) const {
    if (!queues_ || !IsDirectKindValue(static_cast<std::int32_t>(kind))) {
        return 0;
    }
    return (*queues_)[Slot(kind)]->Count();
}

}  // namespace kx

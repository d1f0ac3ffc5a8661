#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>

#include "board/RecordQueue.h"
#include "board/directs/DirectData.h"

namespace kx {

// Idle records by kind, oldest first. Nothing is allocated once each kind's queue holds the records in play.
class DirectDataPool {
public:
    bool Init();
    // One record of every kind that has a class, so that the first record of a kind allocates nothing.
    void PreWarm();
    // None when not initialised, for MaxCount or values outside the kinds, or when the kind has none idle.
    std::unique_ptr<DirectData> Take(DirectKind kind);
    // Resets the record and gives its snapshots back; false for none or when not initialised.
    bool Put(std::unique_ptr<DirectData> record);
    void Release();

    bool IsInitialized() const { return queues_.has_value(); }
    std::size_t IdleCount(DirectKind kind) const;

private:
    static constexpr std::size_t kQueueCapacity = 100;
    using Queues = std::array<std::optional<RecordQueue<DirectData>>, kDirectKindCount>;

    std::optional<Queues> queues_;
};

}  // namespace kx

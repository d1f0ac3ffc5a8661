#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "board/RecordQueue.h"
#include "board/directs/DirectData.h"

namespace kx {

// Idle records by kind, oldest first. Nothing is allocated once each kind's queue holds the records in play.
// A released pool leaves a few idle records of each kind on a process-wide shelf, and the next pool warms
// up from there, so a new stage does not build its step-down paths again.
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

    // The idle records of one kind that a released pool leaves on the shelf, at most.
    static constexpr std::size_t kShelvedPerKind = 4;
    static std::size_t ShelvedCount(DirectKind kind);

private:
    static constexpr std::size_t kQueueCapacity = 100;
    using Queues = std::array<std::optional<RecordQueue<DirectData>>, kDirectKindCount>;

    std::optional<Queues> queues_;
};

}  // namespace kx

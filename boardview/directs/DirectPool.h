#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>

#include "board/RecordQueue.h"
#include "boardview/directs/DirectBase.h"

namespace kx {

// Idle directs by kind, oldest first; grows without limit. Each kind's queue is a ring that keeps its
// storage, so taking and giving back directs allocates nothing once the ring holds the kind's peak.
class DirectPool {
public:
    static constexpr std::size_t kQueueCapacity = 128;

    void Init();
    // None when not initialised, for MaxCount or values outside the kinds, or when the kind has none idle.
    std::unique_ptr<DirectBase> Take(DirectKind kind);
    // False for none or when not initialised.
    bool Put(std::unique_ptr<DirectBase> direct);
    // Releases every idle direct's borrowed services and forgets the queues.
    void Release();

    bool IsInitialized() const { return queues_.has_value(); }
    std::size_t IdleCount(DirectKind kind) const;

private:
    using Queues = std::array<std::optional<RecordQueue<DirectBase>>, kDirectKindCount>;
    static bool HasQueue(DirectKind kind) { return IsDirectKindValue(static_cast<std::int32_t>(kind)); }

    std::optional<Queues> queues_;
};

}  // namespace kx

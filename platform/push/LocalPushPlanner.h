#pragma once

#include <cstdint>
#include <memory>

#include "platform/push/ILocalPushSource.h"
#include "platform/push/LocalPushKind.h"

namespace kx {

// Plans the notifications that call the player back while the app is away.
class LocalPushPlanner {
public:
    static constexpr uint32_t kTitleTextId = 628738;
    static constexpr int64_t kMinimumDelayMs = 300'000;

    // None makes planning and cancelling do nothing, as before the player's services exist.
    static void SetSource(std::shared_ptr<const ILocalPushSource> source);

    static void ScheduleAll();
    static void CancelAll();
    static bool IsSuppressed() { return suppressCount_ > 0; }
    static int32_t GetSuppressCount() { return suppressCount_; }

private:
    static void Plan(LocalPushKind kind, int64_t delayMs, uint32_t bodyTextId);

    static inline int32_t suppressCount_ = 0;
};

}  // namespace kx

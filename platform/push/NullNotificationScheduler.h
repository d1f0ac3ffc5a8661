/*
 * Accepts every call without effect and reports a successful Initialize, so a caller needs no
 * special case where notifications are not wanted.
 */
#pragma once

#include "platform/push/NotificationSchedulerBase.h"

namespace kx {

class NullNotificationScheduler final : public NotificationSchedulerBase {
public:
    bool Initialize() override { return true; }
    void Release() override {}
    void Schedule(int32_t, const std::string&, const std::string&, int32_t, int64_t) override {}
    void CancelAll() override {}
    void CancelAllDisplayed() override {}
};

}  // namespace kx

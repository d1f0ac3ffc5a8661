/*
 * Defines the calls that LocalPushService forwards; the service owns its scheduler through this
 * base, hence the virtual destructor.
 */
#pragma once

#include <cstdint>
#include <string>

namespace kx {

// A platform's local notification service.
class NotificationSchedulerBase {
public:
    virtual ~NotificationSchedulerBase() = default;
    virtual bool Initialize() = 0;
    virtual void Release() = 0;
    // An implementation may ignore id and badge, as the Android one does.
    virtual void Schedule(int32_t id, const std::string& title, const std::string& text, int32_t badge,
                          int64_t delayMs) = 0;
    virtual void CancelAll() = 0;
    virtual void CancelAllDisplayed() = 0;
};

}  // namespace kx

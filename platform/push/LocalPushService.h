#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/push/INotificationPlugin.h"
#include "platform/push/NotificationSchedulerBase.h"

namespace kx {

// The door to the device's notification scheduler; without one every call does nothing.
class LocalPushService {
public:
    // The device service that the next Initialize drives (set by the composition root); none gives a
    // recording stand-in.
    static void UsePlugin(std::shared_ptr<INotificationPlugin> plugin);

    static bool Initialize();
    static void Release();
    static void Schedule(int32_t id, const std::string& title, const std::string& text, int32_t badge,
                         int64_t delayMs);
    static void CancelAll();
    static void CancelAllDisplayed();
    static NotificationSchedulerBase* Scheduler();
};

}  // namespace kx

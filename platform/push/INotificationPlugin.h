#pragma once

#include <chrono>
#include <string>

namespace kx {

struct PlannedNotification {
    std::string Title;
    std::string Text;
    std::chrono::milliseconds Delay{0};
    // Colour as 0xRRGGBBAA and the plugin's icon kind.
    uint32_t Color = 0xFFFFFFFF;
    int IconKind = 0;
};

// The device's notification service: send after a delay, cancel what is planned, remove what is shown.
// Cancelling may throw; the scheduler swallows it.
class INotificationPlugin {
public:
    virtual ~INotificationPlugin() = default;
    virtual void SendNotification(const PlannedNotification& notification) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void ClearShownNotifications() = 0;
};

}  // namespace kx

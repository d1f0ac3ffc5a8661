#pragma once

#include <vector>

#include "platform/push/INotificationPlugin.h"

namespace kx {

// The desktop stand-in for the device's notification service: keeps the schedule it was given.
class RecordedNotificationPlugin final : public INotificationPlugin {
public:
    void SendNotification(const PlannedNotification& notification) override {
        planned_.push_back(notification);
    }
    void CancelAllNotifications() override { planned_.clear(); }
    void ClearShownNotifications() override { ++clearShownCount_; }

    const std::vector<PlannedNotification>& Planned() const { return planned_; }
    int ClearShownCount() const { return clearShownCount_; }

private:
    std::vector<PlannedNotification> planned_;
    int clearShownCount_ = 0;
};

}  // namespace kx

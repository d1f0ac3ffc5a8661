#include "platform/push/AndroidNotificationScheduler.h"

namespace kx {

AndroidNotificationScheduler::AndroidNotificationScheduler(std::shared_ptr<INotificationPlugin> plugin)
    : plugin_(std::move(plugin)) {}

void AndroidNotificationScheduler::Schedule(int32_t, const std::string& title, const std::string& text,
                                            int32_t, int64_t delayMs) {
    plugin_->SendNotification({title, text, std::chrono::milliseconds(delayMs), 0xFFFFFFFF, kIconKind});
}

void AndroidNotificationScheduler::CancelAll() {
    try {
        plugin_->CancelAllNotifications();
    } catch (...) {
        // The plugin fails when nothing was ever planned; there is nothing to cancel then.
    }
}

void AndroidNotificationScheduler::CancelAllDisplayed() {
    plugin_->ClearShownNotifications();
}

}  // namespace kx

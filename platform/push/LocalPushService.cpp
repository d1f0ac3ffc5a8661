/*
 * Keeps one plugin and one scheduler for the process and forwards calls to the scheduler, which
 * exists from Initialize until Release.
 */
#include "platform/push/LocalPushService.h"

#include "platform/push/AndroidNotificationScheduler.h"
#include "platform/push/RecordedNotificationPlugin.h"

namespace kx {
namespace {

std::shared_ptr<INotificationPlugin> plugin;
std::unique_ptr<NotificationSchedulerBase> scheduler;

}  // namespace

void LocalPushService::UsePlugin(std::shared_ptr<INotificationPlugin> value) {
    // A running scheduler holds its own reference to the earlier plugin, so the new one is not
    // used before the next Initialize.
    plugin = std::move(value);
}

bool LocalPushService::Initialize() {
    if (!plugin) {
        // The fallback stays in the shared variable, so later Initialize calls use the same
        // recorder.
        plugin = std::make_shared<RecordedNotificationPlugin>();
    }
    scheduler = std::make_unique<AndroidNotificationScheduler>(plugin);
    return scheduler->Initialize();
}

void LocalPushService::Release() {
    if (scheduler) {
        scheduler->Release();
        // Only the scheduler goes; the plugin is kept for another Initialize.
        scheduler.reset();
    }
}

void LocalPushService::Schedule(int32_t id, const std::string& title, const std::string& text, int32_t badge,
                                int64_t delayMs) {
    if (scheduler) {
        scheduler->Schedule(id, title, text, badge, delayMs);
    }
}

void LocalPushService::CancelAll() {
    if (scheduler) {
        scheduler->CancelAll();
    }
}

void LocalPushService::CancelAllDisplayed() {
    if (scheduler) {
        scheduler->CancelAllDisplayed();
    }
}

// The service keeps ownership. The pointer is null without a scheduler and dangles after Release
// or another Initialize.
NotificationSchedulerBase* LocalPushService::Scheduler() {
    return scheduler.get();
}

}  // namespace kx

#pragma once

#include <memory>

#include "platform/push/INotificationPlugin.h"
#include "platform/push/NotificationSchedulerBase.h"

namespace kx {

class AndroidNotificationScheduler final : public NotificationSchedulerBase {
public:
    static constexpr int kIconKind = 3;

    explicit AndroidNotificationScheduler(std::shared_ptr<INotificationPlugin> plugin);

    bool Initialize() override { return true; }
    void Release() override {}
    // Id and badge are not passed on: the plugin numbers its notifications itself.
    void Schedule(int32_t id, const std::string& title, const std::string& text, int32_t badge,
                  int64_t delayMs) override;
    void CancelAll() override;
    void CancelAllDisplayed() override;

private:
    std::shared_ptr<INotificationPlugin> plugin_;
};

}  // namespace kx

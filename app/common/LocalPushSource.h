#pragma once

#include "platform/push/ILocalPushSource.h"

namespace kx {

// What the push planner reads of the player: the account, the push option, the contents table and the
// timers of the free buildings and the buildings' gold.
class LocalPushSource final : public ILocalPushSource {
public:
    bool IsReady() const override;
    bool HasUserId() const override;
    bool IsPushOptionOn() const override;
    int32_t GetBestClearLevel() const override;
    int32_t GetDailyRewardStartStageLevel() const override;
    int64_t GetSecondsUntilFreeBuildingFull() const override;
    int64_t GetSecondsUntilAllBuildingGoldFull() const override;
};

}  // namespace kx

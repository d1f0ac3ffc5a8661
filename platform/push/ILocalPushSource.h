#pragma once

#include <cstdint>

namespace kx {

// What the push planner reads of the player (user data store, options, tables, game utilities). The
// composition root implements it over those services.
class ILocalPushSource {
public:
    virtual ~ILocalPushSource() = default;
    // The table loader and the user data store both exist.
    virtual bool IsReady() const = 0;
    virtual bool HasUserId() const = 0;
    virtual bool IsPushOptionOn() const = 0;
    virtual int32_t GetBestClearLevel() const = 0;
    virtual int32_t GetDailyRewardStartStageLevel() const = 0;
    virtual int64_t GetSecondsUntilFreeBuildingFull() const = 0;
    virtual int64_t GetSecondsUntilAllBuildingGoldFull() const = 0;
};

}  // namespace kx

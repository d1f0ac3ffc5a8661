/*
 * Static handlers with one shape: a request by reference and a callback that receives the answer.
 * The class holds no data, so what one call leaves for the next lies in the saved account, and
 * calls that belong together, such as entering and ending a random stage, meet there.
 */
#pragma once

#include <cstdint>

#include "localserver/packets/ServerPacket.h"

namespace kx {

// Forward declarations are enough for reference parameters and keep the packet headers out of
// every file that includes this one.
class EnterNormalStageRequest;
class EndNormalStageRequest;
class EnterNormalRandomStageRequest;
class EndNormalRandomStageRequest;
class GetClearBonusRewardRequest;
class UpdateDailyContentsRequest;
class GetDailyRewardRequest;
class GetAchievementRewardRequest;
class StartTutorialRequest;
class ClearTutorialRequest;

// The server rules of the player's progress: stages and their material, the daily reward, achievement
// steps and the completed tutorials.
class ProgressRules {
public:
    static void HandleEnterNormalStage(const EnterNormalStageRequest& request,
                                       const ServerCallback& callback);
    static void HandleEndNormalStage(const EndNormalStageRequest& request, const ServerCallback& callback);
    // Level 0 asks for the stage under way or, without one, a random pick.
    static void HandleEnterNormalRandomStage(const EnterNormalRandomStageRequest& request,
                                             const ServerCallback& callback);
    static void HandleEndNormalRandomStage(const EndNormalRandomStageRequest& request,
                                           const ServerCallback& callback);
    static void HandleGetClearBonusReward(const GetClearBonusRewardRequest& request,
                                          const ServerCallback& callback);
    // Call this before offering the daily reward: it reopens the claim when a new day has begun.
    static void HandleUpdateDailyContents(const UpdateDailyContentsRequest& request,
                                          const ServerCallback& callback);
    static void HandleGetDailyReward(const GetDailyRewardRequest& request, const ServerCallback& callback);
    // Fails unless the named step is the one under way and its goal is reached.
    static void HandleGetAchievementReward(const GetAchievementRewardRequest& request,
                                           const ServerCallback& callback);
    static void HandleStartTutorial(const StartTutorialRequest& request, const ServerCallback& callback);
    static void HandleClearTutorial(const ClearTutorialRequest& request, const ServerCallback& callback);

    // Whole seconds from local now to the next 09:00:00; a full day at exactly 09:00:00.
    static int64_t SecondsUntilDailyReset(int64_t localNowSec);
};

}  // namespace kx

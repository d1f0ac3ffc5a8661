/*
 * Carries stage entry and results, daily and achievement rewards, and tutorial steps to the local
 * game server and back. Normal and random stages have separate kinds with similar fields, but
 * their results differ in what they report. Rewards travel as GrantedRewardInfo, which holds
 * increases, while gold and material totals are 64-bit fields. Only the daily reward response has
 * an ErrorCode, so for the others IsSuccess is the whole answer.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "localserver/packets/PacketTypes.h"
#include "localserver/packets/ServerPacket.h"

namespace kx {

// Requests and responses of the stage, daily-reward, achievement and tutorial kinds.

class UpdateDailyContentsRequest : public ServerPacket {
public:
    // The kind is the whole message: neither this request nor its response adds a field to the
    // base packet.
    UpdateDailyContentsRequest() : ServerPacket(ServerRequestKind::UpdateDailyContents) {}
};

class UpdateDailyContentsResponse : public ServerPacket {
public:
    UpdateDailyContentsResponse() : ServerPacket(ServerRequestKind::UpdateDailyContents) {}
};

class GetAchievementRewardRequest : public ServerPacket {
public:
    GetAchievementRewardRequest() : ServerPacket(ServerRequestKind::GetAchievementReward) {}

    uint32_t AchievementID = 0;
    // An achievement and its item are separate ids, and the response repeats both, so the callback
    // can find the entry it belongs to.
    uint32_t AchievementItemID = 0;
};

class GetAchievementRewardResponse : public ServerPacket {
public:
    GetAchievementRewardResponse() : ServerPacket(ServerRequestKind::GetAchievementReward) {}

    uint32_t AchievementID = 0;
    uint32_t AchievementItemID = 0;
    GrantedRewardInfo RewardInfo;
};

class GetDailyRewardRequest : public ServerPacket {
public:
    GetDailyRewardRequest() : ServerPacket(ServerRequestKind::GetDailyReward) {}

    // Starts as false, so doubling has to be asked for explicitly.
    bool IsDouble = false;
};

class GetDailyRewardResponse : public ServerPacket {
public:
    using FailType = DailyRewardFailType;
    GetDailyRewardResponse() : ServerPacket(ServerRequestKind::GetDailyReward) {}

    // Starts as AlreadyRewardAccepted, because that is 0. Reading it on a successful response
    // would wrongly suggest a repeated claim.
    DailyRewardFailType ErrorCode{};
    int32_t TodayDailyRewardIdx = 0;
    GrantedRewardInfo DailyRewardInfo;
};

class StartTutorialRequest : public ServerPacket {
public:
    StartTutorialRequest() : ServerPacket(ServerRequestKind::StartTutorial) {}

    uint32_t TutorialID = 0;
};

class StartTutorialResponse : public ServerPacket {
public:
    StartTutorialResponse() : ServerPacket(ServerRequestKind::StartTutorial) {}

    uint32_t TutorialID = 0;
    // The reward comes with the start of a tutorial. ClearTutorialResponse has no reward field.
    GrantedRewardInfo RewardInfo;
};

class ClearTutorialRequest : public ServerPacket {
public:
    ClearTutorialRequest() : ServerPacket(ServerRequestKind::ClearTutorial) {}

    uint32_t TutorialID = 0;
};

class ClearTutorialResponse : public ServerPacket {
public:
    ClearTutorialResponse() : ServerPacket(ServerRequestKind::ClearTutorial) {}

    uint32_t TutorialID = 0;
};

class EnterNormalStageRequest : public ServerPacket {
public:
    EnterNormalStageRequest() : ServerPacket(ServerRequestKind::EnterNormalStage) {}

    int32_t Level = 0;
};

class EnterNormalStageResponse : public ServerPacket {
public:
    EnterNormalStageResponse() : ServerPacket(ServerRequestKind::EnterNormalStage) {}

    int32_t Level = 0;
    // The response has a 64-bit gold value although the request sends only a level, so the amount
    // is not supplied by the caller.
    int64_t Gold = 0;
};

class EndNormalStageRequest : public ServerPacket {
public:
    EndNormalStageRequest() : ServerPacket(ServerRequestKind::EndNormalStage) {}

    int32_t Level = 0;
    int32_t MoveTurn = 0;
    // The caller supplies the material amount, and the response has its own EarnMaterial, so use
    // the response for what was earned.
    int32_t RewardMaterial = 0;
    // Starts as false, so a request that does not set it reports a stage that was not cleared.
    bool IsClear = false;
};

class EndNormalStageResponse : public ServerPacket {
public:
    EndNormalStageResponse() : ServerPacket(ServerRequestKind::EndNormalStage) {}

    int32_t Level = 0;
    int32_t MoveTurn = 0;
    int32_t EarnMaterial = 0;
    // A total beside the 32-bit EarnMaterial above. Adding the earned amount to it again would
    // count that amount twice.
    int64_t TotalMaterial = 0;
    // Separate from Level, since the level just played need not be the best one.
    int32_t BestNormalClearLevel = 0;
};

class EnterNormalRandomStageRequest : public ServerPacket {
public:
    EnterNormalRandomStageRequest() : ServerPacket(ServerRequestKind::EnterNormalRandomStage) {}

    int32_t Level = 0;
};

class EnterNormalRandomStageResponse : public ServerPacket {
public:
    EnterNormalRandomStageResponse() : ServerPacket(ServerRequestKind::EnterNormalRandomStage) {}

    int32_t Level = 0;
    // Same layout as EnterNormalStageResponse, but a separate class and kind, so a cast to the
    // wrong one of the two is an error.
    int64_t Gold = 0;
};

class EndNormalRandomStageRequest : public ServerPacket {
public:
    EndNormalRandomStageRequest() : ServerPacket(ServerRequestKind::EndNormalRandomStage) {}

    // Unlike EndNormalStageRequest, this carries neither a level nor a move count.
    int32_t RewardMaterial = 0;
    bool IsClear = false;
};

class EndNormalRandomStageResponse : public ServerPacket {
public:
    EndNormalRandomStageResponse() : ServerPacket(ServerRequestKind::EndNormalRandomStage) {}

    int32_t EarnMaterial = 0;
    // Has the role of TotalMaterial in EndNormalStageResponse under another name, so code shared
    // by the two cannot use one field name.
    int64_t CurrentMaterial = 0;
};

class GetClearBonusRewardRequest : public ServerPacket {
public:
    GetClearBonusRewardRequest() : ServerPacket(ServerRequestKind::GetClearBonusReward) {}

    int32_t ClearMaterial = 0;
};

class GetClearBonusRewardResponse : public ServerPacket {
public:
    GetClearBonusRewardResponse() : ServerPacket(ServerRequestKind::GetClearBonusReward) {}

    // Returns the same field as the request, with no total, so a balance has to come from
    // elsewhere.
    int32_t ClearMaterial = 0;
};

}  // namespace kx

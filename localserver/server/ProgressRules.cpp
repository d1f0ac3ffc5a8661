/*
 * Answers stage, daily reward, achievement and tutorial requests against the saved account. A
 * handler checks the request, changes the save, marks it dirty, fills a response and hands it to
 * the callback through LocalServer::Respond; a refused request leaves through LocalServer::Fail
 * before any of the save is changed. The handlers work together only through the save: entering a
 * random stage stores its level and ending it clears that level, while the daily update moves the
 * reward index that the daily claim then reads.
 */
#include "localserver/server/ProgressRules.h"

#include "foundation/singleton/SingletonHelper.h"
#include "foundation/time/TimeHelper.h"
#include "localserver/packets/StagePackets.h"
#include "localserver/rules/GameDataQuery.h"
#include "localserver/rules/GameUtil.h"
#include "localserver/rules/LocalGoldRewardRules.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/server/LocalServer.h"
#include "localserver/state/UserProgressQuery.h"
#include "tables/records/AchievementRecords.h"
#include "tables/records/EventRecords.h"
#include "tables/records/FieldRecords.h"
#include "tables/records/TutorialRecords.h"

namespace kx {
namespace {

constexpr int64_t kSecondsPerDay = 24 * 3600;
// The day rolls over at 09:00 local time, second 32400 of the day, not at midnight.
constexpr int64_t kDailyResetSecondOfDay = 9 * 3600;

// Returns a reference into the saved account, so what a handler writes through it changes the save
// itself and needs a MarkDirty.
KXLocalUserData& User() {
    return LocalUserDataRules::Account().UserData;
}

// Null means either that the field table is not there or that the level has no row in the Normal
// list; callers treat both the same way.
const KXFieldData* NormalField(int32_t level) {
    const auto* fields = SingletonHelper<KXFieldCategory>::Instance();
    return fields == nullptr ? nullptr : fields->GetFieldByLevel(FieldListKind::Normal, level);
}

void MarkDirty() {
    LocalSaveManager::Get().MarkDirty();
}

}  // namespace

// At 08:00 the second of the day is 28800, which leaves 3600. At 10:00 it is 36000, the difference
// is -3600, and adding a day gives 82800.
int64_t ProgressRules::SecondsUntilDailyReset(int64_t localNowSec) {
    // The % operator keeps the sign of a negative time, so a day is added and the remainder taken
    // again: -1 becomes 86399, never -1.
    const int64_t secondOfDay = ((localNowSec % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
    const int64_t until = kDailyResetSecondOfDay - secondOfDay;
    return until > 0 ? until : until + kSecondsPerDay;
}

// Only reports the current gold and echoes the level. Nothing is charged or stored, so the save is
// not marked dirty.
void ProgressRules::HandleEnterNormalStage(const EnterNormalStageRequest& request,
                                           const ServerCallback& callback) {
    EnterNormalStageResponse response;
    response.Level = request.Level;
    response.Gold = User().Gold;
    LocalServer::Respond(response, callback);
}

// Pays the material whether or not the stage was cleared; IsClear only decides the best level and
// the clear count. The response carries the new material total, which the client copies over its
// own.
void ProgressRules::HandleEndNormalStage(const EndNormalStageRequest& request,
                                         const ServerCallback& callback) {
    KXLocalUserData& user = User();
    EndNormalStageResponse response;
    // A negative reward would take material away; it is refused as a negative gold use is.
    if (request.RewardMaterial < 0) {
        return LocalServer::Fail(response, callback);
    }
    if (request.IsClear) {
        const KXFieldData* played = NormalField(request.Level);
        // No row for the saved best level, as before a first clear, counts as lower than any
        // played stage. With a best of 12, clearing 15 raises it to 15, while clearing 9 again
        // changes nothing.
        const KXFieldData* best = NormalField(user.BestNormalClearLevel);
        // A level without a stage row is no stage that can be cleared: it never becomes the best level.
        if (played != nullptr && (best == nullptr || best->Level < played->Level)) {
            user.BestNormalClearLevel = played->Level;
            // Filled only for a new best. The response applier reads 0 as "no change" and keeps
            // the level it has.
            response.BestNormalClearLevel = played->Level;
        }
        user.AddNormalClear();
    }
    user.AddMaterial(request.RewardMaterial);
    // Saved with the grant, so the play's resume record can tell it was paid.
    user.AddPaidStageEnd();
    user.DuringNormalRandomLevel = 0;
    response.Level = request.Level;
    response.MoveTurn = request.MoveTurn;
    response.EarnMaterial = request.RewardMaterial;
    response.TotalMaterial = user.Material;
    MarkDirty();
    LocalServer::Respond(response, callback);
}

// Picks the stage in three steps: the requested level, then the random stage still under way, then
// a fresh random pick. A requested level of 0 or one without a row falls through to the next step,
// and the request fails only when the last pick has no row either.
void ProgressRules::HandleEnterNormalRandomStage(const EnterNormalRandomStageRequest& request,
                                                 const ServerCallback& callback) {
    KXLocalUserData& user = User();
    EnterNormalRandomStageResponse response;
    const KXFieldData* stage = request.Level != 0 ? NormalField(request.Level) : nullptr;
    if (stage == nullptr && user.DuringNormalRandomLevel != 0) {
        stage = NormalField(user.DuringNormalRandomLevel);
    }
    if (stage == nullptr) {
        stage = NormalField(LocalGoldRewardRules::PickRandomModeLevel());
    }
    if (stage == nullptr) {
        return LocalServer::Fail(response, callback);
    }
    // Kept in the save until a stage end sets it to 0, so entering again without a level gives the
    // same stage instead of a new draw.
    user.DuringNormalRandomLevel = stage->Level;
    response.Level = stage->Level;
    response.Gold = user.Gold;
    MarkDirty();
    LocalServer::Respond(response, callback);
}

// Works like the normal stage end but leaves the best clear level alone. A refused reward returns
// before the stage under way is reset, so that stage can still be resumed.
void ProgressRules::HandleEndNormalRandomStage(const EndNormalRandomStageRequest& request,
                                               const ServerCallback& callback) {
    KXLocalUserData& user = User();
    EndNormalRandomStageResponse response;
    if (request.RewardMaterial < 0) {
        return LocalServer::Fail(response, callback);
    }
    user.DuringNormalRandomLevel = 0;
    if (request.IsClear) {
        user.AddNormalClear();
    }
    user.AddMaterial(request.RewardMaterial);
    user.AddPaidStageEnd();
    response.EarnMaterial = request.RewardMaterial;
    response.CurrentMaterial = user.Material;
    MarkDirty();
    LocalServer::Respond(response, callback);
}

// The material in the request is only the input to the lookup; the looked-up bonus is what gets
// paid. The response holds that bonus and not a new total, so the client must add it.
void ProgressRules::HandleGetClearBonusReward(const GetClearBonusRewardRequest& request,
                                              const ServerCallback& callback) {
    const int32_t bonus = GameDataQuery::GetClearBonusMaterial(request.ClearMaterial);
    User().AddMaterial(bonus);
    GetClearBonusRewardResponse response;
    response.ClearMaterial = bonus;
    MarkDirty();
    LocalServer::Respond(response, callback);
}

// Starts a new reward day once the stored end time is reached, or when none was stored yet. Calls
// before that time change nothing, so it can be asked as often as wanted.
void ProgressRules::HandleUpdateDailyContents(const UpdateDailyContentsRequest&,
                                              const ServerCallback& callback) {
    KXLocalOnlyClientData& daily = LocalUserDataRules::Account().OnlyClientData;
    const int64_t now = TimeHelper::GetLocalNowSeconds();
    if (daily.EndDailyRewardTimeSec == 0 || now >= daily.EndDailyRewardTimeSec) {
        // The index moves on only after a claimed day. An unclaimed reward is offered again the
        // next day, and days spent away skip no rows.
        if (daily.DailyRewardAccepted) {
            const auto* rewards = SingletonHelper<KXDailyRewardCategory>::Instance();
            const auto rows = rewards == nullptr ? 0 : static_cast<int32_t>(rewards->RewardList.size());
            // After the last row the cycle starts over: with 7 rows, index 6 becomes 7 and then 0.
            // A missing table counts as 0 rows and also gives 0.
            if (++daily.TodayDailyRewardIdx >= rows) {
                daily.TodayDailyRewardIdx = 0;
                // The building grade is taken only when the cycle restarts, so material rewards
                // keep one grade for the whole cycle even if the player builds higher meanwhile.
                daily.DailyRewardAchieveBestBuildingRewardGradeType =
                    static_cast<int32_t>(UserProgressQuery::GetAchievedBestBuildingGrade());
            }
        }
        // Uses the same local clock as the comparison above; mixing in UTC would shift the reset
        // by the zone offset.
        daily.EndDailyRewardTimeSec = now + SecondsUntilDailyReset(now);
        daily.DailyRewardAccepted = false;
        MarkDirty();
    }
    UpdateDailyContentsResponse response;
    LocalServer::Respond(response, callback);
}

void ProgressRules::HandleGetDailyReward(const GetDailyRewardRequest& request,
                                         const ServerCallback& callback) {
    KXLocalOnlyClientData& daily = LocalUserDataRules::Account().OnlyClientData;
    GetDailyRewardResponse response;
    if (daily.DailyRewardAccepted) {
        response.ErrorCode = DailyRewardFailType::AlreadyRewardAccepted;
        return LocalServer::Fail(response, callback);
    }
    const auto* rewards = SingletonHelper<KXDailyRewardCategory>::Instance();
    const KXDailyRewardData* row =
        rewards == nullptr ? nullptr : rewards->GetDailyRewardAt(daily.TodayDailyRewardIdx);
    // Without a reward row the day stays unclaimed rather than being used up for nothing.
    if (row == nullptr) {
        response.ErrorCode = DailyRewardFailType::NotYerReward;
        return LocalServer::Fail(response, callback);
    }
    // The claim is recorded before the reward is granted, so a second request on the same day is
    // turned away at the top.
    daily.DailyRewardAccepted = true;
    MarkDirty();
    RewardDropResult roll = GameUtil::ResolveRewardDrop(row->RewardID);
    const int32_t grade = daily.DailyRewardAchieveBestBuildingRewardGradeType;
    // A row that pays material has its amount replaced by the clear reward of the stored grade,
    // doubled on every day but the first of the cycle. A negative grade keeps the row's own
    // amount.
    if (grade >= 0 && roll.RewardMaterial != 0) {
        roll.RewardMaterial = GameDataQuery::GetClearRewardMaterial(static_cast<BuildingGradeType>(grade));
        if (daily.TodayDailyRewardIdx != 0) {
            roll.RewardMaterial *= 2;
        }
    }
    // Runs after the replacement above, so the request's doubling is applied to the replaced
    // amount and not to the one first rolled.
    if (request.IsDouble) {
        GameUtil::MultiplyRewardDrop(roll, 2);
    }
    response.DailyRewardInfo = LocalGoldRewardRules::GrantReward(&roll, true);
    response.TodayDailyRewardIdx = daily.TodayDailyRewardIdx;
    LocalServer::Respond(response, callback);
}

// Pays the reward of the achievement step under way and moves the saved record on to the next
// step.
void ProgressRules::HandleGetAchievementReward(const GetAchievementRewardRequest& request,
                                               const ServerCallback& callback) {
    GetAchievementRewardResponse response;
    const auto* achievements = SingletonHelper<KXAchievementCategory>::Instance();
    const KXAchievementData* row =
        achievements == nullptr ? nullptr : achievements->GetByID(request.AchievementID);
    KXLocalAchievementData* saved = User().FindAchievement(request.AchievementID);
    const KXAchievementItemData* step =
        row == nullptr ? nullptr : row->GetAchievementItemDataByID(request.AchievementItemID);
    // Only the step under way pays: another step id would hand out a reward not yet reached, or again.
    if (step == nullptr || saved == nullptr || saved->DuringItemUID != request.AchievementItemID ||
        LocalUserDataRules::GetAchievementState(request.AchievementID) != AchievementState::Goal) {
        return LocalServer::Fail(response, callback);
    }
    response.RewardInfo = LocalGoldRewardRules::GrantRewardDrop(step->RewardID, false);
    // The row cannot be null here, since a step was found in it. A next id of 0 means that was the
    // last step; the record then stays on it and is flagged complete.
    if (const uint32_t next = row->GetNextAchievementItemDataByID(step->UID); next != 0) {
        saved->DuringItemUID = next;
        saved->IsAllComplete = false;
    } else {
        saved->IsAllComplete = true;
    }
    response.AchievementID = request.AchievementID;
    response.AchievementItemID = request.AchievementItemID;
    MarkDirty();
    LocalServer::Respond(response, callback);
}

// Only checks that the tutorial exists in the table. Starting one leaves no trace in the save;
// clearing it does.
void ProgressRules::HandleStartTutorial(const StartTutorialRequest& request, const ServerCallback& callback) {
    const auto* tutorials = SingletonHelper<KXTutorialCategory>::Instance();
    StartTutorialResponse response;
    if (tutorials == nullptr || tutorials->GetDataByUID(request.TutorialID) == nullptr) {
        return LocalServer::Fail(response, callback);
    }
    LocalServer::Respond(response, callback);
}

void ProgressRules::HandleClearTutorial(const ClearTutorialRequest& request, const ServerCallback& callback) {
    LocalUserDataRules::Account().TutorialData.Add(request.TutorialID);
    MarkDirty();
    ClearTutorialResponse response;
    response.TutorialID = request.TutorialID;
    LocalServer::Respond(response, callback);
}

}  // namespace kx

/*
 * Brings the client's state in line with the local server's answers. Receive is the way in: for a
 * successful response it calls Apply, which updates the account, logs analytics and sends
 * messages, then tells the listeners of that kind, and last runs the caller's callback. A failed
 * response goes to the callback alone. The listener table and the side effects pointer live in
 * function statics shared by all calls, and nothing here locks them.
 */
#include "localserver/server/ServerResponseApplier.h"

#include <algorithm>
#include <memory>

#include "app/core/messages/GetAchievementRewardSuccessMessage.h"
#include "app/core/messages/MergeBuildingSuccessMessage.h"
#include "app/core/messages/MoveBuildingSuccessMessage.h"
#include "app/core/messages/SwipeBuildingSuccessMessage.h"
#include "app/core/messages/UpdateLandUIObjectAllMessage.h"
#include "foundation/messaging/MessagePost.h"
#include "foundation/time/TimeHelper.h"
#include "localserver/core/AppEventInfo.h"
#include "localserver/core/EventText.h"
#include "localserver/packets/AccountPackets.h"
#include "localserver/packets/GoldPackets.h"
#include "localserver/packets/LandPackets.h"
#include "localserver/packets/StagePackets.h"
#include "localserver/rules/GameDataQuery.h"
#include "localserver/rules/GameUtil.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/server/ConsumeEarnLogger.h"
#include "localserver/server/IResponseSideEffects.h"
#include "localserver/state/UserAccountData.h"
#include "localserver/state/UserDataStore.h"
#include "localserver/state/UserProgressQuery.h"
#include "localserver/state/UserTutorialProgress.h"
#include "platform/core/AnalyticsEventNames.h"
#include "platform/core/AnalyticsService.h"

namespace kx {
namespace {

// Being a function static, the table is built on first use, so a listener can register during
// start-up without depending on the order in which globals are built.
std::map<ServerRequestKind, std::vector<ServerResponseListener>>& Listeners() {
    static std::map<ServerRequestKind, std::vector<ServerResponseListener>> listeners;
    return listeners;
}

// Returns a reference to the pointer itself so that SetSideEffects can assign through it. It stays
// null until something is set, so each use tests it first.
IResponseSideEffects*& SideEffects() {
    static IResponseSideEffects* sideEffects = nullptr;
    return sideEffects;
}

// Null when the store does not exist or has no account section.
UserAccountData* AccountState() {
    UserDataStore* store = UserDataStore::Instance();
    return store == nullptr ? nullptr : store->GetSection<UserAccountData>();
}

// Building and start time are written together, so a land never shows a new building with the old
// one's gold timer. A land id the account does not know is ignored.
void SetBuilding(UserAccountData& account, int32_t landId, uint32_t buildingId, int64_t startTime) {
    if (UserLandRecord* land = account.FindLand(landId)) {
        land->BuildingID = buildingId;
        land->StartMakeGoldTimeSec = startTime;
    }
}

// Shared by the plain and the test move, so that both are announced in the same way.
void SendMove(int32_t fromLand, int32_t toLand) {
    auto message = std::make_shared<MoveBuildingSuccessMessage>();
    message->SourceLandId = fromLand;
    message->TargetLandId = toLand;
    MessagePost::Send(message);
}

void PostLandsChanged() {
    MessagePost::Post(std::make_shared<UpdateLandUIObjectAllMessage>());
}

// The response names only the item, so its place among the consumables selects which of the three
// counts loses one. An item with any other index changes nothing.
void UseRune(UserAccountData& account, uint32_t itemId) {
    switch (GameDataQuery::GetConsumeItemIndex(itemId)) {
        case 0:
            account.AddRuneCount01(-1);
            break;
        case 1:
            account.AddRuneCount02(-1);
            break;
        case 2:
            account.AddRuneCount03(-1);
            break;
        default:
            break;
    }
}

// Leaves the land record and its ownership check alone; only the record's own ClearBuilding runs,
// and an unknown land id is ignored.
void ClearBuilding(UserAccountData& account, int32_t landId) {
    if (UserLandRecord* land = account.FindLand(landId)) {
        land->ClearBuilding();
    }
}

// Taken from the save and not from the client account. The reference points into the save, so
// callers copy it straight into their event parameters.
const std::string& SavedUserId() {
    return LocalSaveManager::Get().GetAccount().UserData.UserID;
}

// Reads the best clear level from the save, which the server rules have already updated by the
// time a response arrives.
std::string ClearLevelText() {
    return ZeroPadded(LocalSaveManager::Get().GetAccount().UserData.BestNormalClearLevel, 4);
}

// Fills the account from the login answer, then the tutorial states, and reports the login last.
void ApplyLogin(UserAccountData& account, const LoginResponse& r) {
    account.UserID = r.UserID;
    account.Gold = r.Gold;
    account.Material = r.Material;
    account.RuneCount01 = r.RuneCount01;
    account.RuneCount02 = r.RuneCount02;
    account.RuneCount03 = r.RuneCount03;
    account.BestNormalClearLevel = r.BestNormalClearLevel;
    for (const LandInfo& land : r.LandList) {
        // The braces fill the land record by position: id, ownership, building, start time.
        // Reordering the record's fields would mix these values up.
        account.AddLand({land.LandID, land.LandOwnType, land.BuildingItemID, land.StartMakeGoldTimeSec});
    }
    if (UserDataStore* store = UserDataStore::Instance()) {
        if (auto* tutorials = store->GetSection<UserTutorialProgress>()) {
            // Login sets the state for each tutorial listed, while clearing one later touches only
            // a tutorial already known.
            for (const TutorialStateInfo& info : r.TutorialList) {
                tutorials->SetState(info.TutorialID, info.State);
            }
        }
    }
    // The analytics user is set first, so that the property and the login event below belong to
    // this user.
    AnalyticsService::InitializeUser(r.UserID);
    AnalyticsService::SetProperty(AnalyticsEventNames::CreateVersion, r.CreateVersion);
    AnalyticsParameters parameters = AppEventInfo::Build();
    parameters["UserID"] = r.UserID;
    parameters["CreatedVersion"] = r.CreateVersion;
    parameters["UtcTimeSec"] = std::to_string(TimeHelper::GetUtcNowSeconds());
    parameters["OffsetSec"] = std::to_string(TimeHelper::GetUtcOffsetSeconds());
    AnalyticsService::LogEvent(AnalyticsEventNames::usr_Login, parameters);
}

}  // namespace

// Keeps the bare pointer and never deletes it. The object must outlive its use here, or be
// replaced by a call with null.
void ServerResponseApplier::SetSideEffects(IResponseSideEffects* sideEffects) {
    SideEffects() = sideEffects;
}

// Adding a listener with an Id already on the list for that kind does nothing, so its first
// callable stays. The same Id may still be listed under other kinds.
void ServerResponseApplier::AddListener(ServerRequestKind kind, const ServerResponseListener& listener) {
    auto& entry = Listeners()[kind];
    auto same = [&](const ServerResponseListener& l) { return l.Id == listener.Id; };
    if (std::none_of(entry.begin(), entry.end(), same)) {
        entry.push_back(listener);
    }
}

// Matches by Id alone, so a listener object with the same Id is enough to remove the entry.
// Looking the kind up with find avoids creating an empty list for a kind nobody listens to.
void ServerResponseApplier::RemoveListener(ServerRequestKind kind, const ServerResponseListener& listener) {
    auto it = Listeners().find(kind);
    if (it == Listeners().end()) {
        return;
    }
    auto& entry = it->second;
    entry.erase(std::remove_if(entry.begin(), entry.end(),
                               [&](const ServerResponseListener& l) { return l.Id == listener.Id; }),
                entry.end());
}

// Calls the listeners of this response's kind in the order they were added, skipping those without
// a callable.
void ServerResponseApplier::NotifyListeners(ServerPacket* response) {
    if (response == nullptr) {
        return;
    }
    auto it = Listeners().find(response->Kind());
    if (it == Listeners().end()) {
        return;
    }
    // Changes made during the calls take effect from the next response on: a listener removed by
    // an earlier one is still called this time, and one just added is not.
    const std::vector<ServerResponseListener> entry = it->second;  // a listener may remove itself
    for (const ServerResponseListener& listener : entry) {
        if (listener.Call) {
            listener.Call(*response);
        }
    }
}

// The order matters to callers: state first, then listeners, then the callback, so the last two
// read values that already include this response. A null response ends here without running the
// callback.
void ServerResponseApplier::Receive(ServerPacket* response, const ServerCallback& callback) {
    if (response == nullptr) {
        return;
    }
    if (response->IsSuccess) {
        Apply(*response);
        NotifyListeners(response);
    }
    // Runs for failures too, which is how a caller learns of a refusal, since neither Apply nor
    // the listeners see it.
    if (callback) {
        callback(*response);
    }
}

// Each case casts the packet to the response type that belongs to its Kind. Nothing checks the
// match, so a new packet class must report the right kind.
void ServerResponseApplier::Apply(ServerPacket& response) {
    UserAccountData* account = AccountState();
    IResponseSideEffects* effects = SideEffects();
    // Without an account there is nothing to update. Only this step is skipped; Receive still goes
    // on to the listeners and the callback.
    if (account == nullptr) {
        return;
    }
    switch (response.Kind()) {
        case ServerRequestKind::Login:
            ApplyLogin(*account, static_cast<LoginResponse&>(response));
            break;
        // Only reports the new account. The account state is filled by the login answer, not here.
        case ServerRequestKind::CreateAccount: {
            AnalyticsParameters parameters = AppEventInfo::Build();
            parameters["UserID"] = static_cast<CreateAccountResponse&>(response).UserID;
            AnalyticsService::LogEvent(AnalyticsEventNames::usr_CreateGuest, parameters);
            break;
        }
        case ServerRequestKind::GetAchievementReward: {
            auto& r = static_cast<GetAchievementRewardResponse&>(response);
            // The reward is in the account before the success message goes out, so whoever
            // receives the message can read the new amounts.
            GameUtil::ApplyGrantedReward(*account, r.RewardInfo);
            ConsumeEarnLogger::LogEarn(&r.RewardInfo, "achieve");
            AnalyticsService::LogEvent(AnalyticsEventNames::usr_CompleteAchieve,
                                       {{"UserID", SavedUserId()},
                                        {"AchievementID", std::to_string(r.AchievementID)},
                                        {"AchievementItemID", std::to_string(r.AchievementItemID)}});
            auto message = std::make_shared<GetAchievementRewardSuccessMessage>();
            message->AchievementId = r.AchievementID;
            message->AchievementItemId = r.AchievementItemID;
            MessagePost::Send(message);
            break;
        }
        case ServerRequestKind::GetDailyReward: {
            const GrantedRewardInfo& reward = static_cast<GetDailyRewardResponse&>(response).DailyRewardInfo;
            GameUtil::ApplyGrantedReward(*account, reward);
            ConsumeEarnLogger::LogEarn(&reward, "dailyReward");
            break;
        }
        // The store needs no null test here: the account found above came out of it. Only the
        // tutorial section may be missing.
        case ServerRequestKind::ClearTutorial:
            if (auto* tutorials = UserDataStore::Instance()->GetSection<UserTutorialProgress>()) {
                tutorials->SetStateIfExists(static_cast<ClearTutorialResponse&>(response).TutorialID,
                                            TutorialState::Complete);
            }
            break;
        case ServerRequestKind::EnterNormalStage: {
            auto& r = static_cast<EnterNormalStageResponse&>(response);
            // The answer holds the total and not a change, so it replaces the client's value and
            // evens out any difference between the two.
            account->Gold = r.Gold;
            AnalyticsService::LogEvent(AnalyticsEventNames::lvl_Enter,
                                       {{"Level", ZeroPadded(r.Level, 4)}, {"IngameType", "Normal"}});
            break;
        }
        case ServerRequestKind::EndNormalStage: {
            auto& r = static_cast<EndNormalStageResponse&>(response);
            // The server has already added the stage reward to this total; adding the earned
            // amount as well would count it twice.
            account->Material = r.TotalMaterial;
            // A value of 0 means no new best level. Copying it without this test would wipe the
            // player's best level after each replay.
            if (r.BestNormalClearLevel != 0) {
                account->BestNormalClearLevel = r.BestNormalClearLevel;
            }
            AnalyticsService::LogEvent(AnalyticsEventNames::lvl_Clear,
                                       {{"Level", ZeroPadded(r.Level, 4)},
                                        {"MoveTurn", std::to_string(r.MoveTurn)},
                                        {"IngameType", "Normal"}});
            break;
        }
        // Only the gold is taken over. The level chosen by the server is in the response for the
        // caller's callback to use.
        case ServerRequestKind::EnterNormalRandomStage:
            account->Gold = static_cast<EnterNormalRandomStageResponse&>(response).Gold;
            break;
        case ServerRequestKind::EndNormalRandomStage:
            account->Material = static_cast<EndNormalRandomStageResponse&>(response).CurrentMaterial;
            break;
        // A restore gives no reward here; its one effect is to hide the banner when ads are
        // removed and a side effects object is set.
        case ServerRequestKind::RestoreCashItem:
            if (static_cast<RestoreCashItemResponse&>(response).IsAdsRemoved && effects) {
                effects->HideBanner();
            }
            break;
        // One purchase can both remove ads and grant a reward, so the two are handled
        // independently and the reward applies even without a side effects object.
        case ServerRequestKind::BuyCashItem: {
            auto& r = static_cast<BuyCashItemResponse&>(response);
            if (r.IsAdsRemoved && effects) {
                effects->HideBanner();
            }
            GameUtil::ApplyGrantedReward(*account, r.RewardInfo);
            ConsumeEarnLogger::LogEarn(&r.RewardInfo, "inapp");
            break;
        }
        case ServerRequestKind::BuyLand: {
            auto& r = static_cast<BuyLandResponse&>(response);
            if (UserLandRecord* land = account->FindLand(r.BuyLandID)) {
                land->LandOwnType = LandOwnType::Own;
            }
            // Buying a land can open a further one for sale. An id of 0 means that none was
            // opened.
            if (r.OpenLandID != 0) {
                if (UserLandRecord* land = account->FindLand(r.OpenLandID)) {
                    land->LandOwnType = LandOwnType::Open;
                }
            }
            account->Gold = r.Gold;
            account->Material = r.Material;
            AnalyticsService::LogEvent(
                AnalyticsEventNames::usr_BuyLand,
                {{"UserID", SavedUserId()},
                 {"OwnLandCount",
                  std::to_string(LocalSaveManager::Get().GetAccount().UserData.CountOwnedLands())},
                 {"ClearLevel", ClearLevelText()}});
            PostLandsChanged();
            break;
        }
        case ServerRequestKind::MergeLand: {
            auto& r = static_cast<MergeLandResponse&>(response);
            // The best level is read before the lands change and again after, so the message can
            // tell whether this merge reached a new best. Moving this line below the updates would
            // make both values equal.
            const int32_t before = UserProgressQuery::GetBestBuildingLevel();
            // The source is emptied before the target is filled, so the target's new building is
            // what remains at the end.
            ClearBuilding(*account, r.FromLandID);
            SetBuilding(*account, r.ToLandID, r.ToBuildingID, r.ToStartMakeGoldTimeSec);
            const int32_t after = UserProgressQuery::GetBestBuildingLevel();
            AnalyticsService::LogEvent(
                AnalyticsEventNames::usr_MergeLand,
                {{"UserID", SavedUserId()},
                 {"MergeBuildingLevel", ZeroPadded(GameDataQuery::GetBuildingLevel(
                                                       GameDataQuery::GetBuildingGradeOfItem(r.ToBuildingID)),
                                                   4)},
                 {"BestBuildingLevel", ZeroPadded(after, 4)},
                 {"ClearLevel", ClearLevelText()}});
            auto message = std::make_shared<MergeBuildingSuccessMessage>();
            message->BestLevelBefore = before;
            message->BestLevelAfter = after;
            message->SourceLandId = r.FromLandID;
            message->TargetLandId = r.ToLandID;
            MessagePost::Send(message);
            break;
        }
        // Both halves come from the response and not from the client's lands, so the first write
        // cannot spoil the second and no temporary copy is needed.
        case ServerRequestKind::SwapLand: {
            auto& r = static_cast<SwapLandResponse&>(response);
            SetBuilding(*account, r.FromLandID, r.FromBuildingID, r.FromStartMakeGoldTimeSec);
            SetBuilding(*account, r.ToLandID, r.ToBuildingID, r.ToStartMakeGoldTimeSec);
            auto message = std::make_shared<SwipeBuildingSuccessMessage>();
            message->SourceLandId = r.FromLandID;
            message->TargetLandId = r.ToLandID;
            MessagePost::Send(message);
            break;
        }
        // The target takes its start time from the response, so whether the gold timer carries on
        // or restarts is the server's decision.
        case ServerRequestKind::MoveLand: {
            auto& r = static_cast<MoveLandResponse&>(response);
            ClearBuilding(*account, r.FromLandID);
            SetBuilding(*account, r.ToLandID, r.ToBuildingID, r.ToStartMakeGoldTimeSec);
            SendMove(r.FromLandID, r.ToLandID);
            break;
        }
        case ServerRequestKind::MoveLandTest: {
            auto& r = static_cast<MoveLandTestResponse&>(response);
            SetBuilding(*account, r.FromLandID, r.FromBuildingID, r.FromStartMakeGoldTimeSec);
            SetBuilding(*account, r.ToLandID, r.ToBuildingID, r.ToStartMakeGoldTimeSec);
            // Cleared after the two writes above, so a land named in this list ends empty even if
            // one of them just gave it a building.
            for (int32_t landId : r.ClearLandList) {
                ClearBuilding(*account, landId);
            }
            SendMove(r.FromLandID, r.ToLandID);
            break;
        }
        // Places the new building without sending a message; screens that must react can use a
        // listener or the callback.
        case ServerRequestKind::MakeDefaultBuilding: {
            auto& r = static_cast<MakeDefaultBuildingResponse&>(response);
            SetBuilding(*account, r.MakeLandID, r.BuildingID, r.StartMakeGoldTimeSec);
            break;
        }
        case ServerRequestKind::MakeDefaultBuildingTest: {
            auto& r = static_cast<MakeDefaultBuildingTestResponse&>(response);
            SetBuilding(*account, r.MakeLandID, r.BuildingID, r.StartMakeGoldTimeSec);
            break;
        }
        case ServerRequestKind::UpgradeMakeFreeBuilding: {
            auto& r = static_cast<UpgradeMakeFreeBuildingResponse&>(response);
            // Takes over the material left after the upgrade. The upgrade level itself is not kept
            // in the account and goes only into the event.
            account->Material = r.Material;
            AnalyticsService::LogEvent(
                AnalyticsEventNames::usr_FreeBuildingUpgrade,
                {{"UserID", SavedUserId()}, {"UpgradeLevel", ZeroPadded(r.UpgradeLevel, 6)}});
            break;
        }
        // The building and the remaining material arrive in one answer and are applied together,
        // before any listener runs.
        case ServerRequestKind::BuyBuilding: {
            auto& r = static_cast<BuyBuildingResponse&>(response);
            SetBuilding(*account, r.MakeLandID, r.BuildingID, r.StartMakeGoldTimeSec);
            account->Material = r.Material;
            break;
        }
        case ServerRequestKind::MakeAdsBuildingShopBuilding: {
            auto& r = static_cast<MakeAdsBuildingShopBuildingResponse&>(response);
            SetBuilding(*account, r.MakeLandID, r.BuildingID, r.StartMakeGoldTimeSec);
            account->Material = r.Material;
            break;
        }
        case ServerRequestKind::GetLandGold: {
            auto& r = static_cast<GetLandGoldResponse&>(response);
            if (UserLandRecord* land = account->FindLand(r.LandID)) {
                // Only the timer changes: the building stays and makes gold from the time the
                // server gives.
                land->StartMakeGoldTimeSec = r.GoldStartTimeSec;
            }
            PostLandsChanged();
            break;
        }
        // Despite the kind's name, what arrives is a granted reward, so it takes the same path as
        // the other rewards and is logged under its own source.
        case ServerRequestKind::GetBuildingBoost: {
            const GrantedRewardInfo& reward =
                static_cast<GetBuildingBoostResponse&>(response).BoostRewardInfo;
            GameUtil::ApplyGrantedReward(*account, reward);
            ConsumeEarnLogger::LogEarn(&reward, "rewardads");
            break;
        }
        case ServerRequestKind::GetGoldBoost:
            account->Gold = static_cast<GetGoldBoostResponse&>(response).TotalGold;
            break;
        case ServerRequestKind::GetClearBonusReward:
            // The one material answer here that is an amount to add and not a total. With 500 in
            // the account and a bonus of 30 the result is 530; a plain assignment would leave 30.
            account->Material += static_cast<GetClearBonusRewardResponse&>(response).ClearMaterial;
            break;
        case ServerRequestKind::UseGold:
            account->Gold = static_cast<UseGoldResponse&>(response).Gold;
            break;
        case ServerRequestKind::UseConsumeItem: {
            auto& r = static_cast<UseConsumeItemResponse&>(response);
            // No remaining count comes back for the item, so the client lowers its own by one.
            UseRune(*account, r.ItemID);
            AnalyticsService::LogEvent(
                AnalyticsEventNames::usr_UseConsume,
                {{"Level", ZeroPadded(r.Level, 4)},
                 {"IngameType", r.StageKindValue == StageKind::NormalRandom ? "NormalRandom" : "Normal"},
                 {"ItemID", std::to_string(r.ItemID)}});
            break;
        }
        case ServerRequestKind::CheatKey: {
            auto& r = static_cast<CheatKeyResponse&>(response);
            // Each kind updates only its own currency, as the other field of the response is not
            // used. The sync call comes after the assignment so that it can read the new value.
            if (r.CheatKind == CheatKeyKind::Material) {
                account->Material = r.Material;
                if (effects) {
                    effects->SyncCurrMaterial();
                }
            } else if (r.CheatKind == CheatKeyKind::Gold) {
                account->Gold = r.Gold;
                if (effects) {
                    effects->SyncCurrGold();
                }
            }
            break;
        }
        // Kinds without a case, such as the daily update and the tutorial start, need no change to
        // the account; their listeners and callback still run.
        default:
            break;
    }
}

}  // namespace kx

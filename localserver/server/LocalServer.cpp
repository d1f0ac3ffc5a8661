/*
 * Routes a request to the rule function for its kind and gives those functions two ways to answer.
 * Send reads Kind(), casts the request to the matching class and calls the handler, all within the
 * caller's own call. A handler ends in Respond, which goes through ServerResponseApplier, or in
 * Fail, which goes to the callback directly. Nothing is kept here between requests; the handlers
 * work on the account. A new request kind needs its own case in the switch, or Send returns
 * without an answer.
 */
#include "localserver/server/LocalServer.h"

#include "localserver/packets/AccountPackets.h"
#include "localserver/packets/GoldPackets.h"
#include "localserver/packets/LandPackets.h"
#include "localserver/packets/StagePackets.h"
#include "localserver/server/BuildingRules.h"
#include "localserver/server/EconomyRules.h"
#include "localserver/server/LandRules.h"
#include "localserver/server/ProgressRules.h"
#include "localserver/server/ServerResponseApplier.h"

namespace kx {

// The applier gets the response together with the callback, so it stands between a successful
// handler and the caller. Handlers must have changed the account and filled the response by then.
void LocalServer::Respond(ServerPacket& response, const ServerCallback& callback) {
    ServerResponseApplier::Receive(&response, callback);
}

// Bypasses the applier, so a refusal changes nothing through it. Handlers set their ErrorCode
// before the call; IsSuccess is cleared here, so they need not do it themselves.
void LocalServer::Fail(ServerPacket& response, const ServerCallback& callback) {
    response.IsSuccess = false;
    // A caller that does not care about the answer may pass an empty callback.
    if (callback) {
        callback(response);
    }
}

void LocalServer::Send(const ServerPacket* request, const ServerCallback& callback) {
    // Returns before Kind() is read, and the callback is not called.
    if (request == nullptr) {
        return;
    }
    const ServerPacket& r = *request;
    // Kind() alone picks the case, and the cast then checks that the object really has that class.
    // The switch has no default, so a value that matches no case runs off its end and gets no
    // answer.
    switch (r.Kind()) {
        // The handler needs nothing from the request. The cast is kept for its check alone: an
        // object of the wrong class throws here as it does in the other cases.
        case ServerRequestKind::Login:
            (void)dynamic_cast<const LoginRequest&>(r);
            return HandleLogin(callback);
        // Checked and dropped in the same way as the login request; the new account is made
        // without any input from the caller.
        case ServerRequestKind::CreateAccount:
            (void)dynamic_cast<const CreateAccountRequest&>(r);
            return HandleCreateAccount(callback);
        // Login, account creation, saving of local data and cheat keys stay in this class as
        // private handlers; the cases below go to the rule classes.
        case ServerRequestKind::SaveLocalData:
            return HandleSaveLocalData(dynamic_cast<const SaveLocalDataRequest&>(r), callback);
        case ServerRequestKind::CheatKey:
            return HandleCheatKey(dynamic_cast<const CheatKeyRequest&>(r), callback);
        // Daily contents, achievements, tutorials and stages go to ProgressRules.
        case ServerRequestKind::UpdateDailyContents:
            return ProgressRules::HandleUpdateDailyContents(
                dynamic_cast<const UpdateDailyContentsRequest&>(r), callback);
        case ServerRequestKind::GetAchievementReward:
            return ProgressRules::HandleGetAchievementReward(
                dynamic_cast<const GetAchievementRewardRequest&>(r), callback);
        case ServerRequestKind::GetDailyReward:
            return ProgressRules::HandleGetDailyReward(dynamic_cast<const GetDailyRewardRequest&>(r),
                                                       callback);
        case ServerRequestKind::StartTutorial:
            return ProgressRules::HandleStartTutorial(dynamic_cast<const StartTutorialRequest&>(r), callback);
        case ServerRequestKind::ClearTutorial:
            return ProgressRules::HandleClearTutorial(dynamic_cast<const ClearTutorialRequest&>(r), callback);
        case ServerRequestKind::EnterNormalStage:
            return ProgressRules::HandleEnterNormalStage(dynamic_cast<const EnterNormalStageRequest&>(r),
                                                         callback);
        case ServerRequestKind::EndNormalStage:
            return ProgressRules::HandleEndNormalStage(dynamic_cast<const EndNormalStageRequest&>(r),
                                                       callback);
        case ServerRequestKind::EnterNormalRandomStage:
            return ProgressRules::HandleEnterNormalRandomStage(
                dynamic_cast<const EnterNormalRandomStageRequest&>(r), callback);
        case ServerRequestKind::EndNormalRandomStage:
            return ProgressRules::HandleEndNormalRandomStage(
                dynamic_cast<const EndNormalRandomStageRequest&>(r), callback);
        // The clear bonus is a request of its own, apart from the end of a stage, so it reaches
        // its handler as a separate call.
        case ServerRequestKind::GetClearBonusReward:
            return ProgressRules::HandleGetClearBonusReward(
                dynamic_cast<const GetClearBonusRewardRequest&>(r), callback);
        // Listing, restoring and buying are independent requests; the buy handler looks the item
        // up again and does not rely on an earlier listing.
        case ServerRequestKind::GetCashShopItemList:
            return EconomyRules::HandleGetCashShopItemList(dynamic_cast<const GetCashShopItemListRequest&>(r),
                                                           callback);
        case ServerRequestKind::RestoreCashItem:
            return EconomyRules::HandleRestoreCashItem(dynamic_cast<const RestoreCashItemRequest&>(r),
                                                       callback);
        case ServerRequestKind::BuyCashItem:
            return EconomyRules::HandleBuyCashItem(dynamic_cast<const BuyCashItemRequest&>(r), callback);
        // The gold and boost rules test their own cooldowns and balances, so no check is made at
        // this point.
        case ServerRequestKind::GetLandGold:
            return EconomyRules::HandleGetLandGold(dynamic_cast<const GetLandGoldRequest&>(r), callback);
        case ServerRequestKind::GetBuildingBoost:
            return EconomyRules::HandleGetBuildingBoost(dynamic_cast<const GetBuildingBoostRequest&>(r),
                                                        callback);
        case ServerRequestKind::GetGoldBoost:
            return EconomyRules::HandleGetGoldBoost(dynamic_cast<const GetGoldBoostRequest&>(r), callback);
        case ServerRequestKind::UseGold:
            return EconomyRules::HandleUseGold(dynamic_cast<const UseGoldRequest&>(r), callback);
        case ServerRequestKind::UseChangeTicket:
            return EconomyRules::HandleUseChangeTicket(dynamic_cast<const UseChangeTicketRequest&>(r),
                                                       callback);
        case ServerRequestKind::UseConsumeItem:
            return EconomyRules::HandleUseConsumeItem(dynamic_cast<const UseConsumeItemRequest&>(r),
                                                      callback);
        // The four land moves differ in what they accept as a target: a move needs an empty land,
        // a swap an occupied one, a merge an empty land or an equal building, and the test move
        // takes either.
        case ServerRequestKind::BuyLand:
            return LandRules::HandleBuyLand(dynamic_cast<const BuyLandRequest&>(r), callback);
        case ServerRequestKind::MergeLand:
            return LandRules::HandleMergeLand(dynamic_cast<const MergeLandRequest&>(r), callback);
        case ServerRequestKind::SwapLand:
            return LandRules::HandleSwapLand(dynamic_cast<const SwapLandRequest&>(r), callback);
        case ServerRequestKind::MoveLand:
            return LandRules::HandleMoveLand(dynamic_cast<const MoveLandRequest&>(r), callback);
        case ServerRequestKind::MoveLandTest:
            return LandRules::HandleMoveLandTest(dynamic_cast<const MoveLandTestRequest&>(r), callback);
        // Making, buying and upgrading buildings goes to BuildingRules, even where the result ends
        // up on a land.
        case ServerRequestKind::AddMakeDefaultBuildingTime:
            return BuildingRules::HandleAddMakeDefaultBuildingTime(
                dynamic_cast<const AddMakeDefaultBuildingTimeRequest&>(r), callback);
        case ServerRequestKind::MakeDefaultBuilding:
            return BuildingRules::HandleMakeDefaultBuilding(
                dynamic_cast<const MakeDefaultBuildingRequest&>(r), callback);
        case ServerRequestKind::MakeDefaultBuildingTest:
            return BuildingRules::HandleMakeDefaultBuildingTest(
                dynamic_cast<const MakeDefaultBuildingTestRequest&>(r), callback);
        case ServerRequestKind::UpgradeMakeFreeBuilding:
            return BuildingRules::HandleUpgradeMakeFreeBuilding(
                dynamic_cast<const UpgradeMakeFreeBuildingRequest&>(r), callback);
        case ServerRequestKind::BuyBuilding:
            return BuildingRules::HandleBuyBuilding(dynamic_cast<const BuyBuildingRequest&>(r), callback);
        case ServerRequestKind::GetAdsBuildingShopReward:
            return BuildingRules::HandleGetAdsBuildingShopReward(
                dynamic_cast<const GetAdsBuildingShopRewardRequest&>(r), callback);
        case ServerRequestKind::MakeAdsBuildingShopBuilding:
            return BuildingRules::HandleMakeAdsBuildingShopBuilding(
                dynamic_cast<const MakeAdsBuildingShopBuildingRequest&>(r), callback);
        // Listed so that the switch names this kind too; it is dropped in silence, without a call
        // to the callback.
        case ServerRequestKind::None:
            return;
    }
}

}  // namespace kx

#include "localserver/server/LocalServer.h"

#include "localserver/packets/AccountPackets.h"
#include "localserver/packets/GoldPackets.h"
#include "localserver/packets/LandPackets.h"
#include "localserver/packets/StagePackets.h"
#include "localserver/server/ServerResponseApplier.h"

namespace kx {
namespace {

// The rules of these kinds are not in the game yet: they answer as their failure.
template <class Request, class Response>
void AnswerNotAvailable(const ServerPacket& request, const ServerCallback& callback) {
    (void)dynamic_cast<const Request&>(request);
    Response response;
    LocalServer::Fail(response, callback);
}

}  // namespace

void LocalServer::Respond(ServerPacket& response, const ServerCallback& callback) {
    ServerResponseApplier::Receive(&response, callback);
}

void LocalServer::Fail(ServerPacket& response, const ServerCallback& callback) {
    response.IsSuccess = false;
    if (callback) {
        callback(response);
    }
}

void LocalServer::Send(const ServerPacket* request, const ServerCallback& callback) {
    if (request == nullptr) {
        return;
    }
    const ServerPacket& r = *request;
    switch (r.Kind()) {
        case ServerRequestKind::Login:
            (void)dynamic_cast<const LoginRequest&>(r);
            return HandleLogin(callback);
        case ServerRequestKind::CreateAccount:
            (void)dynamic_cast<const CreateAccountRequest&>(r);
            return HandleCreateAccount(callback);
        case ServerRequestKind::SaveLocalData:
            return HandleSaveLocalData(dynamic_cast<const SaveLocalDataRequest&>(r), callback);
        case ServerRequestKind::CheatKey:
            return HandleCheatKey(dynamic_cast<const CheatKeyRequest&>(r), callback);
        case ServerRequestKind::UpdateDailyContents:
            return AnswerNotAvailable<UpdateDailyContentsRequest, UpdateDailyContentsResponse>(r, callback);
        case ServerRequestKind::GetAchievementReward:
            return AnswerNotAvailable<GetAchievementRewardRequest, GetAchievementRewardResponse>(r, callback);
        case ServerRequestKind::GetDailyReward:
            return AnswerNotAvailable<GetDailyRewardRequest, GetDailyRewardResponse>(r, callback);
        case ServerRequestKind::StartTutorial:
            return AnswerNotAvailable<StartTutorialRequest, StartTutorialResponse>(r, callback);
        case ServerRequestKind::ClearTutorial:
            return AnswerNotAvailable<ClearTutorialRequest, ClearTutorialResponse>(r, callback);
        case ServerRequestKind::EnterNormalStage:
            return AnswerNotAvailable<EnterNormalStageRequest, EnterNormalStageResponse>(r, callback);
        case ServerRequestKind::EndNormalStage:
            return AnswerNotAvailable<EndNormalStageRequest, EndNormalStageResponse>(r, callback);
        case ServerRequestKind::EnterNormalRandomStage:
            return AnswerNotAvailable<EnterNormalRandomStageRequest, EnterNormalRandomStageResponse>(
                r, callback);
        case ServerRequestKind::EndNormalRandomStage:
            return AnswerNotAvailable<EndNormalRandomStageRequest, EndNormalRandomStageResponse>(r, callback);
        case ServerRequestKind::GetCashShopItemList:
            return AnswerNotAvailable<GetCashShopItemListRequest, GetCashShopItemListResponse>(r, callback);
        case ServerRequestKind::RestoreCashItem:
            return AnswerNotAvailable<RestoreCashItemRequest, RestoreCashItemResponse>(r, callback);
        case ServerRequestKind::BuyCashItem:
            return AnswerNotAvailable<BuyCashItemRequest, BuyCashItemResponse>(r, callback);
        case ServerRequestKind::BuyLand:
            return AnswerNotAvailable<BuyLandRequest, BuyLandResponse>(r, callback);
        case ServerRequestKind::MergeLand:
            return AnswerNotAvailable<MergeLandRequest, MergeLandResponse>(r, callback);
        case ServerRequestKind::SwapLand:
            return AnswerNotAvailable<SwapLandRequest, SwapLandResponse>(r, callback);
        case ServerRequestKind::MoveLand:
            return AnswerNotAvailable<MoveLandRequest, MoveLandResponse>(r, callback);
        case ServerRequestKind::MoveLandTest:
            return AnswerNotAvailable<MoveLandTestRequest, MoveLandTestResponse>(r, callback);
        case ServerRequestKind::AddMakeDefaultBuildingTime:
            return AnswerNotAvailable<AddMakeDefaultBuildingTimeRequest, AddMakeDefaultBuildingTimeResponse>(
                r, callback);
        case ServerRequestKind::MakeDefaultBuilding:
            return AnswerNotAvailable<MakeDefaultBuildingRequest, MakeDefaultBuildingResponse>(r, callback);
        case ServerRequestKind::MakeDefaultBuildingTest:
            return AnswerNotAvailable<MakeDefaultBuildingTestRequest, MakeDefaultBuildingTestResponse>(
                r, callback);
        case ServerRequestKind::UpgradeMakeFreeBuilding:
            return AnswerNotAvailable<UpgradeMakeFreeBuildingRequest, UpgradeMakeFreeBuildingResponse>(
                r, callback);
        case ServerRequestKind::BuyBuilding:
            return AnswerNotAvailable<BuyBuildingRequest, BuyBuildingResponse>(r, callback);
        case ServerRequestKind::GetAdsBuildingShopReward:
            return AnswerNotAvailable<GetAdsBuildingShopRewardRequest, GetAdsBuildingShopRewardResponse>(
                r, callback);
        case ServerRequestKind::MakeAdsBuildingShopBuilding:
            return AnswerNotAvailable<MakeAdsBuildingShopBuildingRequest,
                                      MakeAdsBuildingShopBuildingResponse>(r, callback);
        case ServerRequestKind::GetLandGold:
            return AnswerNotAvailable<GetLandGoldRequest, GetLandGoldResponse>(r, callback);
        case ServerRequestKind::GetBuildingBoost:
            return AnswerNotAvailable<GetBuildingBoostRequest, GetBuildingBoostResponse>(r, callback);
        case ServerRequestKind::GetGoldBoost:
            return AnswerNotAvailable<GetGoldBoostRequest, GetGoldBoostResponse>(r, callback);
        case ServerRequestKind::GetClearBonusReward:
            return AnswerNotAvailable<GetClearBonusRewardRequest, GetClearBonusRewardResponse>(r, callback);
        case ServerRequestKind::UseGold:
            return AnswerNotAvailable<UseGoldRequest, UseGoldResponse>(r, callback);
        case ServerRequestKind::UseChangeTicket:
            return AnswerNotAvailable<UseChangeTicketRequest, UseChangeTicketResponse>(r, callback);
        case ServerRequestKind::UseConsumeItem:
            return AnswerNotAvailable<UseConsumeItemRequest, UseConsumeItemResponse>(r, callback);
        case ServerRequestKind::None:
            return;
    }
}

}  // namespace kx

/*
 * Turns plain arguments into request packets for the local server. Each operation builds its
 * request as a local object, copies the arguments in and passes its address to LocalServer::Send
 * with the caller's callback. Nothing is checked or stored here: refusals come from the server
 * rules and reach the caller through the callback. As the request ends with the operation, its
 * address must not be kept after Send returns.
 */
#include "localserver/server/ServerRequestApi.h"

#include "foundation/env/AppEnvironment.h"
#include "localserver/packets/AccountPackets.h"
#include "localserver/packets/GoldPackets.h"
#include "localserver/packets/LandPackets.h"
#include "localserver/packets/StagePackets.h"
#include "localserver/server/LocalServer.h"

namespace kx {

// Carries no arguments, as the account is the one in the local save. The answer is what fills the
// client's account state.
void ServerRequestApi::Login(const ServerCallback& callback) {
    LoginRequest request;
    LocalServer::Send(&request, callback);
}

void ServerRequestApi::CreateAccount(const ServerCallback& callback) {
    CreateAccountRequest request;
    LocalServer::Send(&request, callback);
}

// Sends no time: the server rule reads the local clock itself and decides whether a new day has
// begun.
void ServerRequestApi::UpdateDailyContents(const ServerCallback& callback) {
    UpdateDailyContentsRequest request;
    LocalServer::Send(&request, callback);
}

// Both ids are needed because an achievement has several steps, and the server pays only if the
// step id is the one under way.
void ServerRequestApi::GetAchievementReward(uint32_t achievementId, uint32_t achievementItemId,
                                            const ServerCallback& callback) {
    GetAchievementRewardRequest request;
    request.AchievementID = achievementId;
    request.AchievementItemID = achievementItemId;
    LocalServer::Send(&request, callback);
}

// With isDouble set, the server multiplies the rolled reward by 2 before granting it.
void ServerRequestApi::GetDailyReward(bool isDouble, const ServerCallback& callback) {
    GetDailyRewardRequest request;
    request.IsDouble = isDouble;
    LocalServer::Send(&request, callback);
}

// The server answers with a failure when the id is not in the tutorial table.
void ServerRequestApi::StartTutorial(uint32_t tutorialId, const ServerCallback& callback) {
    StartTutorialRequest request;
    request.TutorialID = tutorialId;
    LocalServer::Send(&request, callback);
}

// The answer returns the same id, which the response applier uses to mark the tutorial complete in
// the client state.
void ServerRequestApi::ClearTutorial(uint32_t tutorialId, const ServerCallback& callback) {
    ClearTutorialRequest request;
    request.TutorialID = tutorialId;
    LocalServer::Send(&request, callback);
}

void ServerRequestApi::EnterNormalStage(int32_t level, const ServerCallback& callback) {
    EnterNormalStageRequest request;
    request.Level = level;
    LocalServer::Send(&request, callback);
}

// The reward is paid even when isClear is false, and a negative one is refused. The turn count is
// only echoed back, for the analytics event.
void ServerRequestApi::EndNormalStage(int32_t level, int32_t moveTurn, int32_t rewardMaterial, bool isClear,
                                      const ServerCallback& callback) {
    EndNormalStageRequest request;
    request.Level = level;
    request.MoveTurn = moveTurn;
    request.RewardMaterial = rewardMaterial;
    request.IsClear = isClear;
    LocalServer::Send(&request, callback);
}

// The level actually entered can differ from the argument, so callers must take it from the
// response. Passing 0 resumes the stored stage or draws a new one.
void ServerRequestApi::EnterNormalRandomStage(int32_t level, const ServerCallback& callback) {
    EnterNormalRandomStageRequest request;
    request.Level = level;
    LocalServer::Send(&request, callback);
}

// Takes no level, since the server keeps the random stage under way in the save and resets it
// here.
void ServerRequestApi::EndNormalRandomStage(int32_t rewardMaterial, bool isClear,
                                            const ServerCallback& callback) {
    EndNormalRandomStageRequest request;
    request.RewardMaterial = rewardMaterial;
    request.IsClear = isClear;
    LocalServer::Send(&request, callback);
}

void ServerRequestApi::GetCashShopItemList(const ServerCallback& callback) {
    GetCashShopItemListRequest request;
    LocalServer::Send(&request, callback);
}

// Passes the store's proof of purchase on as it was received, together with the shop ids that name
// the item bought.
void ServerRequestApi::BuyCashItem(const std::string& productId, const std::string& receipt,
                                   int32_t productType, uint32_t shopUid, uint32_t shopItemUid,
                                   const std::string& receiptSignature, const std::string& receiptJson,
                                   const ServerCallback& callback) {
    BuyCashItemRequest request;
    request.ProductID = productId;
    request.Receipt = receipt;
    request.ProductType = productType;
    request.ShopUID = shopUid;
    request.ShopItemUID = shopItemUid;
    request.ReceiptSignature = receiptSignature;
    request.ReceiptJson = receiptJson;
    // The platform is filled in here and not left to the caller, so each purchase request carries
    // the one the app runs on.
    request.Platform = static_cast<int32_t>(AppEnvironment::GetPlatform());
    LocalServer::Send(&request, callback);
}

void ServerRequestApi::RestoreCashItem(uint32_t shopItemId, const std::string& receipt,
                                       const ServerCallback& callback) {
    RestoreCashItemRequest request;
    request.ShopItemID = shopItemId;
    request.Receipt = receipt;
    LocalServer::Send(&request, callback);
}

void ServerRequestApi::BuyLand(int32_t landId, const ServerCallback& callback) {
    BuyLandRequest request;
    request.BuyLandID = landId;
    LocalServer::Send(&request, callback);
}

// The source land ends empty and the target land holds the merged building, so the order of the
// two ids matters.
void ServerRequestApi::MergeLand(int32_t fromLandId, int32_t toLandId, const ServerCallback& callback) {
    MergeLandRequest request;
    request.FromLandID = fromLandId;
    request.ToLandID = toLandId;
    LocalServer::Send(&request, callback);
}

// Both lands get a building and a start time from the answer, unlike a move, which empties the
// source.
void ServerRequestApi::SwapLand(int32_t fromLandId, int32_t toLandId, const ServerCallback& callback) {
    SwapLandRequest request;
    request.FromLandID = fromLandId;
    request.ToLandID = toLandId;
    LocalServer::Send(&request, callback);
}

// Like a merge in its direction, from source to target, but without the best building levels in
// the message that follows.
void ServerRequestApi::MoveLand(int32_t fromLandId, int32_t toLandId, const ServerCallback& callback) {
    MoveLandRequest request;
    request.FromLandID = fromLandId;
    request.ToLandID = toLandId;
    LocalServer::Send(&request, callback);
}

void ServerRequestApi::AddMakeDefaultBuildingTime(const ServerCallback& callback) {
    AddMakeDefaultBuildingTimeRequest request;
    LocalServer::Send(&request, callback);
}

void ServerRequestApi::MakeDefaultBuilding(const ServerCallback& callback) {
    MakeDefaultBuildingRequest request;
    LocalServer::Send(&request, callback);
}

// Names the building to make, where the plain request leaves that choice to the server.
void ServerRequestApi::MakeDefaultBuildingTest(uint32_t buildingId, const ServerCallback& callback) {
    MakeDefaultBuildingTestRequest request;
    request.BuildingID = buildingId;
    LocalServer::Send(&request, callback);
}

void ServerRequestApi::UpgradeMakeFreeBuilding(const ServerCallback& callback) {
    UpgradeMakeFreeBuildingRequest request;
    LocalServer::Send(&request, callback);
}

void ServerRequestApi::BuyBuilding(uint32_t shopItemUid, const ServerCallback& callback) {
    BuyBuildingRequest request;
    request.ShopItemUID = shopItemUid;
    LocalServer::Send(&request, callback);
}

void ServerRequestApi::GetAdsBuildingShopReward(const ServerCallback& callback) {
    GetAdsBuildingShopRewardRequest request;
    LocalServer::Send(&request, callback);
}

void ServerRequestApi::MakeAdsBuildingShopBuilding(const ServerCallback& callback) {
    MakeAdsBuildingShopBuildingRequest request;
    LocalServer::Send(&request, callback);
}

// Names a single land; the answer brings the time from which that land makes gold anew.
void ServerRequestApi::GetLandGold(int32_t landId, const ServerCallback& callback) {
    GetLandGoldRequest request;
    request.LandID = landId;
    LocalServer::Send(&request, callback);
}

void ServerRequestApi::GetBuildingBoost(const ServerCallback& callback) {
    GetBuildingBoostRequest request;
    LocalServer::Send(&request, callback);
}

void ServerRequestApi::GetGoldBoost(const ServerCallback& callback) {
    GetGoldBoostRequest request;
    LocalServer::Send(&request, callback);
}

// The argument is the material from the stage, not the bonus. The server looks the bonus up from
// it and answers with the amount paid.
void ServerRequestApi::GetClearBonusReward(int32_t stageMaterial, const ServerCallback& callback) {
    GetClearBonusRewardRequest request;
    request.ClearMaterial = stageMaterial;
    LocalServer::Send(&request, callback);
}

// The place says what the gold is spent on. The client's gold is replaced by the total in the
// answer, so callers should not subtract the amount themselves.
void ServerRequestApi::UseGold(kx::UseGoldPlace place, int32_t amount, const ServerCallback& callback) {
    UseGoldRequest request;
    request.UseGoldPlace = place;
    request.Gold = amount;
    LocalServer::Send(&request, callback);
}

// Level and stage kind come back in the answer for the analytics event; the item id decides which
// rune count drops by one.
void ServerRequestApi::UseConsumeItem(uint32_t itemId, int32_t level, StageKind stageKind,
                                      StageDifficulty difficulty, const ServerCallback& callback) {
    UseConsumeItemRequest request;
    request.ItemID = itemId;
    request.Level = level;
    request.StageKindValue = stageKind;
    request.Difficulty = difficulty;
    LocalServer::Send(&request, callback);
}

void ServerRequestApi::SaveLocalData(SaveLocalDataKind kind, const ServerCallback& callback) {
    SaveLocalDataRequest request;
    request.SaveKind = kind;
    LocalServer::Send(&request, callback);
}

// What the two values mean depends on the kind. The client state follows the answer only for the
// material and gold kinds.
void ServerRequestApi::CheatKey(CheatKeyKind kind, uint32_t value01, uint32_t value02,
                                const ServerCallback& callback) {
    CheatKeyRequest request;
    request.CheatKind = kind;
    request.Value01 = value01;
    request.Value02 = value02;
    LocalServer::Send(&request, callback);
}

}  // namespace kx

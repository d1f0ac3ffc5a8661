/*
 * Answers the requests that create buildings or change how they are obtained. Handlers that place
 * a building first get a BuildingPlacement plan and fail if there is none, before any payment or
 * stored offer is touched. They then place it, copy the outcome into the response and mark the
 * save dirty. Each handler ends in LocalServer::Respond or LocalServer::Fail, and the account they
 * share is reached through LocalUserDataRules.
 */
#include "localserver/server/BuildingRules.h"

#include "app/core/GameConstants.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/packets/LandPackets.h"
#include "localserver/rules/GameDataQuery.h"
#include "localserver/rules/GameUtil.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/server/BuildingPlacement.h"
#include "localserver/server/LandRules.h"
#include "localserver/server/LocalServer.h"
#include "localserver/state/UserAccountData.h"
#include "localserver/state/UserDataStore.h"
#include "localserver/state/UserProgressQuery.h"
#include "platform/core/AnalyticsService.h"
#include "tables/records/ContentsRecords.h"
#include "tables/records/RewardDropRecords.h"
#include "tables/records/ShopRecords.h"

namespace kx {
namespace {

const KXContentsCommonCategory* Contents() {
    return SingletonHelper<KXContentsCommonCategory>::Instance();
}

KXLocalUserData& User() {
    return LocalUserDataRules::Account().UserData;
}

// Call this after Place, because the start time and the gold are still 0 in a fresh plan. IsMerged
// is not copied here; callers whose response reports it set it themselves.
template <class Response>
void FillPlacement(Response& response, const BuildingPlacement& placed) {
    response.MakeLandID = placed.LandID;
    response.MakeBuildingID = placed.MadeBuildingID;
    response.BuildingID = placed.ResultBuildingID;
    response.StartMakeGoldTimeSec = placed.StartMakeGoldTimeSec;
    response.EarnGold = placed.EarnGold;
}

// During the tutorial the first two free buildings go to lands 1 and 2, where its pointers wait.
std::optional<BuildingPlacement> PlanFreeBuilding(uint32_t buildingId) {
    // The count picks the land: with 0 buildings it is land 1, with 1 it is land 2, and from 2 on
    // the choice is random even in the tutorial.
    const int32_t buildings = LocalUserDataRules::CountBuildings();
    if (LandRules::IsTutorialRunning() && buildings < 2) {
        return BuildingPlacement::PlanAtLand(buildings == 0 ? 1 : 2, buildingId);
    }
    return BuildingPlacement::PlanAtRandomLand(buildingId);
}

std::string InMemoryUserId() {
    UserDataStore* store = UserDataStore::Instance();
    // Without a store or an account section the id is empty, so the event can still be logged.
    const UserAccountData* account = store == nullptr ? nullptr : store->GetSection<UserAccountData>();
    return account == nullptr ? std::string() : account->GetUserId();
}

// Shared last step for shop and ad buildings. The plan must hold a value, as it is read without a
// check. Payment has to be finished before the call, so that the material in the response is what
// remains.
template <class Response>
void PlaceBoughtBuilding(const std::optional<BuildingPlacement>& plan, Response& response,
                         const ServerCallback& callback) {
    // Place writes the time and gold into the plan, so a copy of the const plan is used.
    BuildingPlacement placed = *plan;
    placed.Place();
    FillPlacement(response, placed);
    response.IsMerged = placed.IsMerged;
    response.Material = User().Material;
    LocalSaveManager::Get().MarkDirty();
    LocalServer::Respond(response, callback);
}

}  // namespace

void BuildingRules::HandleAddMakeDefaultBuildingTime(const AddMakeDefaultBuildingTimeRequest&,
                                                     const ServerCallback& callback) {
    // Taken before the time moves, so the two counts can be compared: going from 0 to 1 logs the
    // event, going from 1 to 2 does not.
    const int32_t before = LocalUserDataRules::GetFreeBuildingCount();
    // The shortcut moves the stored time back by the table's seconds; without the table it moves
    // by 0 and the request still succeeds.
    User().MakeFreeDefaultBuildingModifyTimeSec -=
        Contents() == nullptr ? 0 : Contents()->AddBuildingMakeTimeSec;
    LocalSaveManager::Get().MarkDirty();
    if (before == 0 && LocalUserDataRules::GetFreeBuildingCount() > 0) {
        AnalyticsService::LogEvent("usr_FreeBuildingCountUp", {{"UserID", InMemoryUserId()}});
    }
    AddMakeDefaultBuildingTimeResponse response;
    LocalServer::Respond(response, callback);
}

void BuildingRules::HandleMakeDefaultBuilding(const MakeDefaultBuildingRequest&,
                                              const ServerCallback& callback) {
    MakeDefaultBuildingResponse response;
    // Readiness is checked before a land is sought, so a request that comes too early gets Error
    // even when no land is free.
    if (!LocalUserDataRules::HasFreeBuildingReady()) {
        response.ErrorCode = BuildingPlaceFailType::Error;
        return LocalServer::Fail(response, callback);
    }
    std::optional<BuildingPlacement> plan = PlanFreeBuilding(GameConstants::FirstBuildingItemUID);
    if (!plan) {
        response.ErrorCode = BuildingPlaceFailType::NotExistEmptyField;
        return LocalServer::Fail(response, callback);
    }
    plan->Place();
    // Reached only when a land was found, so a failed request does not use up the free building.
    LocalUserDataRules::AdjustFreeBuildingTimer(-1);
    FillPlacement(response, *plan);
    response.IsMerged = plan->IsMerged;
    LocalSaveManager::Get().MarkDirty();
    LocalServer::Respond(response, callback);
}

void BuildingRules::HandleMakeDefaultBuildingTest(const MakeDefaultBuildingTestRequest& request,
                                                  const ServerCallback& callback) {
    MakeDefaultBuildingTestResponse response;
    // The building comes from the request itself; readiness is not asked for and the free-building
    // timer is left as it is.
    std::optional<BuildingPlacement> plan = BuildingPlacement::PlanAtRandomLand(request.BuildingID);
    if (!plan) {
        response.ErrorCode = BuildingPlaceFailType::NotExistEmptyField;
        return LocalServer::Fail(response, callback);
    }
    plan->Place();
    FillPlacement(response, *plan);
    LocalSaveManager::Get().MarkDirty();
    LocalServer::Respond(response, callback);
}

void BuildingRules::HandleUpgradeMakeFreeBuilding(const UpgradeMakeFreeBuildingRequest&,
                                                  const ServerCallback& callback) {
    KXLocalUserData& user = User();
    UpgradeMakeFreeBuildingResponse response;
    // Past the last row, or from level 0 (an old save; it reads the same row as level 1), one more
    // level adds no free building, so it must cost nothing: refuse it.
    if (LocalUserDataRules::IsFreeBuildingUpgradeMaxed() || user.FreeBuildingMakeMaxCountUpgradeLevel < 1) {
        response.ErrorCode = UpgradeFailType::Error;
        return LocalServer::Fail(response, callback);
    }
    const int32_t price = LocalUserDataRules::GetFreeBuildingUpgradePrice();
    // Having exactly the price is enough. Both checks stand before the first change, so a refused
    // upgrade leaves the material and level as they were.
    if (user.Material < price) {
        response.ErrorCode = UpgradeFailType::NotEnoughGoods;
        return LocalServer::Fail(response, callback);
    }
    user.SubtractMaterial(price);
    ++user.FreeBuildingMakeMaxCountUpgradeLevel;
    response.Material = user.Material;
    response.UpgradeLevel = user.FreeBuildingMakeMaxCountUpgradeLevel;
    LocalSaveManager::Get().MarkDirty();
    LocalServer::Respond(response, callback);
}

void BuildingRules::HandleBuyBuilding(const BuyBuildingRequest& request, const ServerCallback& callback) {
    KXLocalUserData& user = User();
    BuyBuildingResponse response;
    const KXShopCategory* shops = SingletonHelper<KXShopCategory>::Instance();
    const KXShopItemData* item =
        shops == nullptr ? nullptr : shops->GetShopItemDataByItemUID(request.ShopItemUID);
    KXLocalBuildingShopData* saved = user.FindBuildingShop(request.ShopItemUID);
    // Both are needed: the table row names the reward, and the saved entry keeps this player's
    // free and bought counts.
    if (item == nullptr || saved == nullptr) {
        response.ErrorCode = BuildingPlaceFailType::Error;
        return LocalServer::Fail(response, callback);
    }
    // The building sold is the first item assigned by the row's reward. The land is planned before
    // payment, so having no place for it costs neither material nor a free copy.
    const std::optional<BuildingPlacement> plan =
        BuildingPlacement::PlanAtRandomLand(GameDataQuery::GetFirstAssignedItemId(item->RewardID));
    if (!plan) {
        response.ErrorCode = BuildingPlaceFailType::NotExistEmptyField;
        return LocalServer::Fail(response, callback);
    }
    // Free copies go first, and they leave BuyCount alone: with FreeCount 1, this request takes it
    // to 0 and the next one pays.
    if (saved->FreeCount >= 1) {
        --saved->FreeCount;
    } else {
        const int32_t price = LocalUserDataRules::GetBuildingShopPrice(request.ShopItemUID);
        // A price below 1 is refused rather than treated as free.
        if (price < 1 || user.Material < price) {
            response.ErrorCode = BuildingPlaceFailType::Error;
            return LocalServer::Fail(response, callback);
        }
        user.SubtractMaterial(price);
        saved->BuyCount = KXLocalUserData::AddCount(saved->BuyCount, 1);
    }
    PlaceBoughtBuilding(plan, response, callback);
}

// Picks the building to offer for an ad and keeps it in the account. Nothing is placed yet:
// HandleMakeAdsBuildingShopBuilding reads the stored id later.
void BuildingRules::HandleGetAdsBuildingShopReward(const GetAdsBuildingShopRewardRequest&,
                                                   const ServerCallback& callback) {
    GetAdsBuildingShopRewardResponse response;
    const auto* drops = SingletonHelper<KXRewardDropCategory>::Instance();
    // A named vector rather than a temporary, because dropIds may refer to it until the handler
    // ends.
    const std::vector<uint32_t> empty;
    const auto& dropIds = Contents() == nullptr ? empty : Contents()->AdsBuildingShopRewardUIDList;
    const auto level = static_cast<size_t>(UserProgressQuery::GetBestBuildingLevel());
    // Levels count from 1 and the list from 0. With 5 entries, level 3 reads index 2, while level
    // 0 or 6 falls back to the first entry; an empty list gives id 0.
    const uint32_t dropId = level >= 1 && level - 1 < dropIds.size() ? dropIds[level - 1]
                            : dropIds.empty()                        ? 0
                                                                     : dropIds[0];
    const auto* drop =
        drops == nullptr ? nullptr : dynamic_cast<const KXRewardDropAssign*>(drops->GetByID(dropId));
    // Only the first data group of the drop is used. The result is held in a named variable
    // because the picked item may point into it.
    const auto items =
        drop == nullptr || drop->Datas.empty() ? nullptr : GameUtil::CollectAssignItems(*drop->Datas[0]);
    const KXRewardDropAssignItem* picked = GameUtil::PickWeightedItem(items.get());
    // Without an offer there is nothing to save: the ad would give no building.
    if (picked == nullptr) {
        return LocalServer::Fail(response, callback);
    }
    // A new offer overwrites the one before it, so just one is kept at a time.
    User().AdsBuildingShopRewardBuildingID = picked->ItemRefUID;
    response.BuildingItemID = picked->ItemRefUID;
    response.RewardDropID = dropId;
    LocalSaveManager::Get().MarkDirty();
    LocalServer::Respond(response, callback);
}

void BuildingRules::HandleMakeAdsBuildingShopBuilding(const MakeAdsBuildingShopBuildingRequest&,
                                                      const ServerCallback& callback) {
    MakeAdsBuildingShopBuildingResponse response;
    // A stored id of 0 gives no plan either, so a request without an offer fails here in the same
    // way as one without a land.
    const std::optional<BuildingPlacement> plan =
        BuildingPlacement::PlanAtRandomLand(User().AdsBuildingShopRewardBuildingID);
    if (!plan) {
        response.ErrorCode = BuildingPlaceFailType::NotExistEmptyField;
        return LocalServer::Fail(response, callback);
    }
    // The plan already holds the building id, so the offer can be reset before placing. When no
    // land was found this is not reached, and the offer stays for another try.
    LocalUserDataRules::ResetAdsBuildingShop();
    PlaceBoughtBuilding(plan, response, callback);
}

}  // namespace kx

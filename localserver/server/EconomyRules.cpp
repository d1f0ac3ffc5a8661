/*
 * Runs the gold, boost, consumable and shop requests against the one player account that User()
 * returns by reference. Where a handler has conditions, it checks them first and leaves through
 * LocalServer::Fail with the account untouched; after that it changes the account, calls MarkDirty
 * and hands the filled response to LocalServer::Respond. Listing the shop changes nothing and so
 * skips MarkDirty. Balances and timers are copied into the response after the change, so the
 * caller sees the new values. The store kind is kept apart from the account, in a static that
 * SetStoreKind writes and HandleBuyCashItem tests.
 */
#include "localserver/server/EconomyRules.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "foundation/singleton/SingletonHelper.h"
#include "foundation/time/TimeHelper.h"
#include "localserver/packets/GoldPackets.h"
#include "localserver/rules/GameDataQuery.h"
#include "localserver/rules/LocalGoldRewardRules.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/server/LocalServer.h"
#include "tables/records/ContentsRecords.h"
#include "tables/records/ItemRecords.h"
#include "tables/records/ShopRecords.h"

namespace kx {
namespace {

// The span of production that one gold boost pays out per building: 3600 seconds, or one hour.
constexpr float kGoldBoostSeconds = 3600.0f;

// Returned by reference so that SetStoreKind writes the same static that the readers see; until it
// is called, the kind is Google Play.
int32_t& StoreKind() {
    static int32_t kind = EconomyRules::kGooglePlayStore;
    return kind;
}

// A reference into the live account, not a copy: a write through it needs a MarkDirty afterwards
// to reach the save file.
KXLocalUserData& User() {
    return LocalUserDataRules::Account().UserData;
}

// May be null, so callers test it before reading a field.
const KXContentsCommonCategory* Contents() {
    return SingletonHelper<KXContentsCommonCategory>::Instance();
}

void MarkDirty() {
    LocalSaveManager::Get().MarkDirty();
}

// The store's transaction id ("orderId") from the signed purchase record; empty when it has none.
std::string TransactionIdOf(const std::string& receiptJson) {
    // The last argument turns parse exceptions off. Malformed text, an empty string included,
    // gives a discarded value that fails the is_object test and ends as an empty id.
    const nlohmann::json record = nlohmann::json::parse(receiptJson, nullptr, false);
    if (!record.is_object()) {
        return {};
    }
    // The type is tested before get, which would throw on a mismatch: a record with "orderId": 12
    // gives an empty id, not an exception.
    auto it = record.find("orderId");
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Expects a non-empty id; HandleBuyCashItem tests for that before it asks.
bool IsGranted(const KXLocalUserData& user, const std::string& transactionId) {
    return std::any_of(user.GrantedPurchaseList.begin(), user.GrantedPurchaseList.end(),
                       [&](const KXLocalPurchaseData& p) { return p.TransactionID == transactionId; });
}

}  // namespace

// Stores the value unchecked. The range test is in HandleBuyCashItem, so a kind of 7 is accepted
// here and then makes purchases fail.
void EconomyRules::SetStoreKind(int32_t storeKind) {
    StoreKind() = storeKind;
}

int32_t EconomyRules::GetStoreKind() {
    return StoreKind();
}

void EconomyRules::HandleGetLandGold(const GetLandGoldRequest& request, const ServerCallback& callback) {
    GetLandGoldResponse response;
    KXLocalLandData* land = User().FindLand(request.LandID);
    // An unknown land has no timer to restart; answering success would claim a collect that never was.
    if (land == nullptr) {
        response.ErrorCode = RequestFailType::Error;
        return LocalServer::Fail(response, callback);
    }
    // Collect before the restart below: the gold that is due depends on the old start time, which
    // the restart overwrites.
    response.EarnGold = LocalGoldRewardRules::CollectLandGold(request.LandID);
    land->RestartGoldTimer(TimeHelper::GetLocalNowSeconds());
    response.LandID = request.LandID;
    // Read after the restart, so the caller counts from the same start time as the account.
    response.GoldStartTimeSec = land->StartMakeGoldTimeSec;
    MarkDirty();
    LocalServer::Respond(response, callback);
}

void EconomyRules::HandleGetBuildingBoost(const GetBuildingBoostRequest&, const ServerCallback& callback) {
    GetBuildingBoostResponse response;
    // The cooldown and the start level hold whatever a screen sends: a boost is granted once per opening.
    if (!LocalUserDataRules::IsBuildingBoostReady()) {
        return LocalServer::Fail(response, callback);
    }
    response.BoostRewardInfo = LocalGoldRewardRules::GrantRewardDrop(
        Contents() == nullptr ? 0 : Contents()->BuildingBoostRewardItemID, true);
    // Started in the same call as the grant, so a second request sent right after this one meets
    // the readiness test above.
    LocalUserDataRules::StartBuildingBoostCooldown();
    MarkDirty();
    LocalServer::Respond(response, callback);
}

// Pays an hour of gold for the buildings on the lands in one sum, while the response also lists
// the share per land. The lands' own gold timers are left running as they were.
void EconomyRules::HandleGetGoldBoost(const GetGoldBoostRequest&, const ServerCallback& callback) {
    KXLocalUserData& user = User();
    GetGoldBoostResponse response;
    if (!LocalUserDataRules::IsGoldBoostReady()) {
        return LocalServer::Fail(response, callback);
    }
    // Wider than the amounts it adds up: two lands with 2,000,000,000 each make 4,000,000,000,
    // which an int32_t cannot hold.
    int64_t total = 0;
    for (const KXLocalLandData& land : user.LandDataList) {
        // A land whose BuildingID has no building record is left out of both the list and the sum.
        if (const KXItemData_Building* building = LocalGoldRewardRules::FindBuilding(land.BuildingID)) {
            const int32_t amount = LocalGoldRewardRules::ComputeBuildingGold(*building, kGoldBoostSeconds);
            response.LandGoldList.push_back({land.LandID, amount});
            total += amount;
        }
    }
    LocalUserDataRules::StartGoldBoostCooldown();
    user.AddGold(total, true);
    // The balance after the grant, not the sum of the amounts in LandGoldList.
    response.TotalGold = user.Gold;
    MarkDirty();
    LocalServer::Respond(response, callback);
}

void EconomyRules::HandleUseGold(const UseGoldRequest& request, const ServerCallback& callback) {
    KXLocalUserData& user = User();
    UseGoldResponse response;
    // A negative amount would be a gain paid by spending.
    if (request.Gold < 0 || user.Gold < request.Gold) {
        response.ErrorCode = RequestFailType::Error;
        return LocalServer::Fail(response, callback);
    }
    // Both bounds are checked by now, so the balance cannot go below zero: with 500 gold, a
    // request for 500 leaves 0 and one for 501 was refused.
    user.SubtractGold(request.Gold);
    response.Gold = user.Gold;
    MarkDirty();
    LocalServer::Respond(response, callback);
}

void EconomyRules::HandleUseChangeTicket(const UseChangeTicketRequest&, const ServerCallback& callback) {
    MarkDirty();
    UseChangeTicketResponse response;
    LocalServer::Respond(response, callback);
}

void EconomyRules::HandleUseConsumeItem(const UseConsumeItemRequest& request,
                                        const ServerCallback& callback) {
    KXLocalUserData& user = User();
    UseConsumeItemResponse response;
    // Echoed before the stock is tested, so a refused answer also tells which item and stage it
    // belongs to.
    response.ItemID = request.ItemID;
    response.Level = request.Level;
    response.StageKindValue = request.StageKindValue;
    response.Difficulty = request.Difficulty;
    // Pointers to the three counters, so that the index picks the field to test and then to
    // decrease.
    int32_t* counts[] = {&user.RuneCount01, &user.RuneCount02, &user.RuneCount03};
    const int32_t index = GameDataQuery::GetConsumeItemIndex(request.ItemID);
    // An item that is no consumable has an index outside 0 to 2 and becomes null here; it then
    // shares the refusal of an empty stock.
    int32_t* count = index >= 0 && index < 3 ? counts[index] : nullptr;
    if (count == nullptr || *count <= 0) {
        response.ErrorCode = UseConsumeFailType::NotEnoughCount;
        return LocalServer::Fail(response, callback);
    }
    *count -= 1;
    MarkDirty();
    LocalServer::Respond(response, callback);
}

void EconomyRules::HandleGetCashShopItemList(const GetCashShopItemListRequest&,
                                             const ServerCallback& callback) {
    GetCashShopItemListResponse response;
    const auto* shops = SingletonHelper<KXShopCategory>::Instance();
    // Without a shop table or an in-app shop the list stays empty, and the answer is still a
    // success.
    if (const KXShopData* shop = shops == nullptr ? nullptr : shops->GetByShopType(ShopType::InApp)) {
        for (const auto& item : shop->ShopItemDatas) {
            if (item->IsUseable) {
                response.UsableShopItemList.push_back(item->UID);
            }
        }
    }
    LocalServer::Respond(response, callback);
}

// Grants a store purchase in a fixed order: store kind, shop item, earlier grant, then the reward.
// The first two can refuse; a purchase found in GrantedPurchaseList is answered as a success
// without a second reward.
void EconomyRules::HandleBuyCashItem(const BuyCashItemRequest& request, const ServerCallback& callback) {
    BuyCashItemResponse response;
    if (StoreKind() < kGooglePlayStore || StoreKind() > kEditorStore) {
        response.ErrorCode = PurchaseFailType::FailOperation;
        response.ErrorMessage = "unknown platform store";
        return LocalServer::Fail(response, callback);
    }
    const auto* shops = SingletonHelper<KXShopCategory>::Instance();
    const KXShopItemData* item =
        shops == nullptr ? nullptr : shops->GetShopItemDataByItemUID(request.ShopItemUID);
    // The purchase stays unconfirmed with the store when there is nothing to grant for it.
    if (item == nullptr) {
        response.ErrorCode = PurchaseFailType::NotExistProductItem;
        return LocalServer::Fail(response, callback);
    }
    KXLocalUserData& user = User();
    // Set before the check for an earlier grant, so both successful answers carry them.
    response.ShopUID = request.ShopUID;
    response.ShopItemUID = request.ShopItemUID;
    const std::string transactionId = TransactionIdOf(request.ReceiptJson);
    // A store delivers an unconfirmed purchase again after a restart; its grant is already saved.
    if (!transactionId.empty() && IsGranted(user, transactionId)) {
        // Lets the caller tell this success from a fresh grant: no reward is given and the
        // purchase is not counted again.
        response.IsAlreadyGranted = true;
        response.IsAdsRemoved = user.OnlyonePurchase01 == 1;
        return LocalServer::Respond(response, callback);
    }
    if (!transactionId.empty()) {
        // The id is recorded in the same call as the reward and ahead of the one MarkDirty below,
        // so that a save holds both.
        user.GrantedPurchaseList.push_back({transactionId});
    }
    // The flag changes once. A later purchase of a Once item finds it at 1 and leaves
    // IsOncePurchaseSet alone, but still gets its reward.
    if (item->ItemBuyType == ItemBuyType::Once && user.OnlyonePurchase01 != 1) {
        user.OnlyonePurchase01 = 1;
        response.IsOncePurchaseSet = true;
    }
    response.RewardInfo = LocalGoldRewardRules::GrantRewardDrop(item->RewardID, true);
    user.AddPurchase();
    // Read after the flag may have been set above, so the purchase that removes the ads already
    // reports it.
    response.IsAdsRemoved = user.OnlyonePurchase01 == 1;
    MarkDirty();
    LocalServer::Respond(response, callback);
}

void EconomyRules::HandleRestoreCashItem(const RestoreCashItemRequest&, const ServerCallback& callback) {
    KXLocalUserData& user = User();
    // Marks the save dirty just when the flag changes; a repeated restore gives the same answer
    // without a new write.
    if (user.OnlyonePurchase01 != 1) {
        user.OnlyonePurchase01 = 1;
        MarkDirty();
    }
    RestoreCashItemResponse response;
    response.IsAdsRemoved = true;
    LocalServer::Respond(response, callback);
}

}  // namespace kx

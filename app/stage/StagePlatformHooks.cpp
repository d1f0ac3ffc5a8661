/*
 * Connects the in-game scene's hooks to the ads, the cash shop, the account data and the goods
 * bar. The lambdas capture nothing and look up the account when they run, so the hooks can be
 * filled before the user data exists.
 */
#include "app/stage/StagePlatformHooks.h"

#include "app/stage/StageBuildingPopups.h"

#include <utility>

#include "field/goods/KXUIGoodsInfo.h"
#include "ingameui/scene/SceneInGame.h"
#include "localserver/packets/PacketTypes.h"
#include "localserver/state/UserAccountData.h"
#include "localserver/state/UserDataStore.h"
#include "localserver/state/UserProgressQuery.h"
#include "platform/ads/AdsService.h"
#include "platform/shop/CashShopController.h"

namespace kx {

void FillStagePlatformHooks(IngameSceneHooks& hooks) {
    hooks.buildingPopups = std::make_shared<StageBuildingPopups>();
    hooks.refreshAds = [] { AdsService::RefreshAds(); };
    hooks.showInterstitialIfDue = [](std::function<void()> done) {
        AdsService::ShowInterstitialIfDue(std::move(done));
    };
    // The empty callback means that nothing continues from the end of this ad, unlike the hook
    // above, which hands on the scene's continuation.
    hooks.showInterstitialWithSkip = [] { AdsService::ShowInterstitialWithSkip([] {}); };
    hooks.setPlace = [](StageKind kind, std::int32_t fieldLevel) {
        UserDataStore* store = UserDataStore::Instance();
        if (UserAccountData* account = store != nullptr ? store->GetSection<UserAccountData>() : nullptr) {
            // Every kind other than NormalRandom is recorded as NormalIngame, so a new stage kind
            // would land there too. Without a store or an account section no place is recorded.
            account->SetPlace(
                kind == StageKind::NormalRandom ? UserPlace::RandomIngame : UserPlace::NormalIngame,
                fieldLevel);
        }
    };
    hooks.setUpGoodsBar = [] {
        KXUIGoodsInfo::InitGoodsInfoType(GoodsInfoType::AllHide);
        KXUIGoodsInfo::InitGoldUI(UserProgressQuery::GetGold());
        UserDataStore* store = UserDataStore::Instance();
        const UserAccountData* account = store != nullptr ? store->GetSection<UserAccountData>() : nullptr;
        // The bar shows 0 material when there is no account section to read.
        KXUIGoodsInfo::InitMaterial(account != nullptr ? account->GetMaterial() : 0);
    };
    hooks.cacheShop = [] { CashShopController::Cache(); };
    hooks.boughtItemCounts = [](const std::any& reward) -> std::optional<std::array<std::int32_t, 3>> {
        // The pointer form of any_cast gives null instead of throwing when the reward is empty or
        // holds another type. The caller then gets no counts at all, which is different from three
        // counts of 0.
        const auto* granted = std::any_cast<GrantedRewardInfo>(&reward);
        if (granted == nullptr) {
            return std::nullopt;
        }
        return std::array<std::int32_t, 3>{granted->AddRuneCount01, granted->AddRuneCount02,
                                           granted->AddRuneCount03};
    };
}

}  // namespace kx

/*
 * Connects the purchase side of the game: the local store, the purchase manager above it and the
 * popups that lead to them. CreatePurchaseManager builds the store and keeps a shared reference,
 * which Store hands out as a plain pointer. WireHooks and the two ApplyTo overloads give popups
 * and field links the functions to call. Release takes the hooks, the manager and the store apart
 * again.
 */
#include "app/commerce/CommerceWiring.h"

#include <iostream>

#include "app/commerce/StoreCatalog.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/save/LocalSaveManager.h"
#include "platform/ads/AdsKinds.h"
#include "platform/ads/AdsService.h"
#include "platform/purchase/KXIAPManager.h"
#include "platform/purchase/LocalStore.h"
#include "platform/purchase/ReceiptSigner.h"
#include "platform/purchase/ReceiptValidator.h"
#include "platform/purchase/StoreHelper.h"
#include "platform/shop/CashShopController.h"
#include "platform/shop/ShopTemplates.h"
#include "popups/achievement/AchievementTemplates.h"
#include "popups/achievement/KXPopup_Achievement.h"
#include "popups/core/helper/PopupHelper.h"
#include "popups/daily/DailyRewardTemplate.h"
#include "popups/daily/KXPopup_DailyReward.h"
#include "popups/settings/KXPopup_Setting.h"
#include "popups/settings/SettingTemplates.h"
#include "tables/records/ShopRecords.h"
#include "tools/cheat/CheatTemplate.h"
#include "tools/scenes/EditorPopupFramework.h"
#include "tools/scenes/LoadingEditorFramework.h"

namespace kx {
namespace {

// Holds this class's own share of the store, next to the one given to the purchase manager. It is
// empty until CreatePurchaseManager fills it.
std::shared_ptr<LocalStore>& WiredStore() {
    static std::shared_ptr<LocalStore> store;
    return store;
}

}  // namespace

void CommerceWiring::RegisterTemplates(bool toolMode) {
    ShopTemplates::RegisterAll();
    DailyRewardTemplate::Register();
    AchievementTemplates::RegisterAll();
    SettingTemplates::RegisterAll();
    if (toolMode) {
        CheatTemplate::Register();
    }
}

// Needs the shop table to be loaded beforehand: without it the store is still created, but with an
// empty catalog. A second call replaces the kept store.
std::string CommerceWiring::CreatePurchaseManager(const std::filesystem::path& dataDir) {
    const auto* shops = SingletonHelper<KXShopCategory>::Instance();
    auto catalog = shops != nullptr ? StoreCatalog::FromShopTable(*shops, StoreHelper::GetStoreKind())
                                    : std::vector<StoreProduct>{};
    // The store and the validator below each get a signer from the same build settings, so that
    // receipts are signed and checked alike. Changing one source without the other would make them
    // disagree.
    auto store = std::make_shared<LocalStore>(std::move(catalog), dataDir / kStoreFileName,
                                              ReceiptSigner::FromBuildSettings());
    // The list is gathered from the saved account whenever the store asks, so purchases granted
    // after this point are included. A snapshot taken here would miss them.
    store->SetKnownTransactions([] {
        std::vector<std::string> ids;
        for (const KXLocalPurchaseData& granted :
             LocalSaveManager::Get().GetAccount().UserData.GrantedPurchaseList) {
            ids.push_back(granted.TransactionID);
        }
        return ids;
    });
    // A load error does not stop the wiring: it is printed, the manager is still created on this
    // store, and the text is returned to the caller.
    const std::string error = store->LoadError();
    if (!error.empty()) {
        std::cerr << "store: " << error << '\n';
    }
    WiredStore() = store;
    // The links are set before the component is created, so the manager finds them when it comes
    // to life.
    KXIAPManager::Wire(store, std::make_shared<ReceiptValidator>(ReceiptSigner::FromBuildSettings()),
                       CashShopController::ScreenHooks());
    SingletonHelper<KXIAPManager>::CreateComponent(KXIAPManager::kNodeName, true);
    return error;
}

// The caller gets no ownership; the pointer must not be kept past Release.
LocalStore* CommerceWiring::Store() {
    return WiredStore().get();
}

void CommerceWiring::WireHooks() {
    KXPopup_DailyReward::SetRewardedAdShower([](std::function<void(bool)> callback) {
        AdsService::OnClickRewardAds(RewardAdsKind::DailyReward, std::move(callback));
    });
    // The second value is worked out once, when the hooks are wired, and is true only for the
    // Apple App Store kind.
    KXPopup_Setting::SetRestoreHook(
        {&CashShopController::RestoreTransaction, StoreHelper::GetStoreKind() == StoreKind::AppleAppStore});
}

void CommerceWiring::ApplyTo(FieldPlatform::Links& links) {
    links.openInAppShop = &CashShopController::OpenInAppShop;
    links.cacheCashShop = &CashShopController::Cache;
}

void CommerceWiring::ApplyTo(FieldPrompts::Links& links) {
    links.showDailyRewardConfirmUI = [](int32_t index, int32_t takeReward) {
        // The field passes the flag as an integer: 0 becomes false, and any other value, such as 1
        // or 2, becomes true.
        PopupHelper::ShowDailyRewardConfirmUI(index, takeReward != 0, nullptr);
    };
    links.showAchievement = [] {
        PopupHelper::OpenPopup(std::make_shared<KXPopup_Achievement::AchievementData>());
    };
    links.showSetting = [] { PopupHelper::OpenPopup(std::make_shared<KXPopup_Setting::SettingData>()); };
}

// The popups lose their hooks first, so they can no longer reach what is being taken down. The
// manager is destroyed before its links are cleared, and this class's share of the store is
// dropped last.
void CommerceWiring::Release() {
    KXPopup_Setting::SetRestoreHook({});
    KXPopup_DailyReward::SetRewardedAdShower({});
    SingletonHelper<KXIAPManager>::Destroy();
    KXIAPManager::Wire(nullptr, nullptr);
    CashShopController::Reset();
    WiredStore().reset();
}

// Holds factories only; an editor framework is built when its factory is called, not when this map
// is made.
std::map<SceneType, KXSceneFrameworkBaseManager::FrameworkFactory> CommerceWiring::ToolFrameworks() {
    return {
        {SceneType::LoadingEditor, [] { return std::make_unique<LoadingEditorFramework>(); }},
        {SceneType::ShopEditor, [] { return std::make_unique<ShopEditorFramework>(); }},
        {SceneType::AchievementEditor, [] { return std::make_unique<AchievementEditorFramework>(); }},
    };
}

}  // namespace kx

/*
 * Builds a small scene around a menu of popups. The load steps leave the root and the popup
 * manager in members that the start routine, the updates and the release then use. An update opens
 * the first entry once, and releasing takes down the menu and the manager.
 */
#include "tools/scenes/EditorPopupFramework.h"

#include "app/core/scenes/KXSceneFrameworkManager.h"
#include "app/core/scenes/LoadFunctionList.h"
#include "engine/Destroy.h"
#include "foundation/singleton/SingletonHelper.h"
#include "platform/shop/CashShopController.h"
#include "popups/achievement/KXPopup_Achievement.h"
#include "popups/core/helper/PopupHelper.h"
#include "tools/scenes/EditorAccount.h"
#include "tools/scenes/EditorUiRoot.h"

namespace kx {

// The order matters: the popup manager is hung under the root that the first step stores. The
// first two steps capture this object, so it must outlive the loading.
void EditorPopupFramework::OnAddLoadFunctions(LoadFunctionList& loads) {
    loads.Add([this](const LoadArguments&) { return CreateUiRoot(); });
    loads.Add([this](const LoadArguments&) { return CreatePopupManager(); });
    loads.Add([](const LoadArguments&) { return EditorAccount::Load(); });
}

engine::Routine EditorPopupFramework::CreateUiRoot() {
    uiRoot_ = EditorUiRoot::Create();
    if (uiRoot_.Get() != nullptr) {
        co_await engine::WaitNextFrame{};
    }
}

engine::Routine EditorPopupFramework::CreatePopupManager() {
    popups_ = std::make_unique<PopupManager>();
    popups_->Initialize();
    popups_->SetRootTransform(EditorUiRoot::Parent(uiRoot_.Get()));
    co_await engine::WaitNextFrame{};
}

engine::Routine EditorPopupFramework::OnStartRoutine() {
    // The menu shares its parent node with the popups, and its depth keeps it beneath them.
    menu_ = ToolSceneMenu::Build(EditorUiRoot::Parent(uiRoot_.Get()), title_, kMenuDepth, entries_);
    EditorAccount::SignIn();
    if (engine::ui::UILabel* status = ToolSceneMenu::Status(*menu_.Get())) {
        status->SetText(EditorAccount::Notice());
    }
    // Set after the menu is built and the sign-in is requested, because OnUpdate waits for it
    // before opening a popup.
    SetReady(true);
    co_await engine::WaitNextFrame{};
}

void EditorPopupFramework::OnUpdate() {
    // The first popup opens over the finished scene, not under the loading screen that is still leaving.
    const auto* manager = SingletonHelper<KXSceneFrameworkManager>::Instance();
    // A condition that fails leaves the flag alone, so the opening is tried again on the next
    // update. Without a scene manager, loading does not hold it back.
    if (firstOpened_ || !IsReady() || entries_.empty() || (manager != nullptr && manager->IsLoading())) {
        return;
    }
    firstOpened_ = true;
    entries_.front().action();
}

void EditorPopupFramework::OnRelease() {
    // The checks let a release work even when loading stopped before the menu or the manager was
    // made.
    if (engine::Node* menu = menu_.Get()) {
        engine::Destroy(menu);
    }
    menu_.Reset();
    if (popups_ != nullptr) {
        // Released explicitly before its memory goes, and while the root reference is still set.
        popups_->Release();
        popups_.reset();
    }
    uiRoot_ = nullptr;
}

// The single entry is also the popup that opens by itself, since OnUpdate runs the front one.
ShopEditorFramework::ShopEditorFramework()
    : EditorPopupFramework(kSceneName, "Shop editor",
                           {{"InAppShop", "In-app shop", [] { CashShopController::OpenInAppShop(); }}}) {}

AchievementEditorFramework::AchievementEditorFramework()
    : EditorPopupFramework(
          kSceneName, "Achievement editor",
          {{"Achievements", "Achievements",
            [] { PopupHelper::OpenPopup(std::make_shared<KXPopup_Achievement::AchievementData>()); }}}) {}

}  // namespace kx

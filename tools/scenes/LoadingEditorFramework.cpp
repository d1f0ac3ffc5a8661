/*
 * Turns the loading table into a menu of views and swaps the chosen one into the current loading
 * screen. The buttons and the automatic first view only post a message; OnMessageProc receives it,
 * loads the template and updates the status line, so both share one way of showing a view.
 * OnStartRoutine fills views_ and builds the menu before it reports ready, and OnUpdate relies on
 * that order. OnRelease takes back the receiver that OnSceneInitialize registered.
 */
#include "tools/scenes/LoadingEditorFramework.h"

#include <algorithm>
#include <memory>

#include "app/core/messages/LoadingSimulateDataMessage.h"
#include "app/core/scenes/ILoadingScreen.h"
#include "app/core/scenes/KXSceneFrameworkManager.h"
#include "engine/Destroy.h"
#include "engine/Node.h"
#include "foundation/messaging/MessagePost.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/singleton/SingletonHelper.h"
#include "tables/records/LoadingRecords.h"
#include "tools/scenes/EditorUiRoot.h"
#include "tools/scenes/ToolSceneMenu.h"

namespace kx {
namespace {

// Keeps the first occurrence of each non-empty path, so rows naming A, B, A give A, B. Without a
// table the list is empty, which BuildMenu reports in the status line.
std::vector<std::string> TableViews() {
    std::vector<std::string> views;
    const auto* category = SingletonHelper<KXLoadingCategory>::Instance();
    if (category == nullptr) {
        return views;
    }
    for (const auto& [type, group] : category->Datas) {
        if (group == nullptr) {
            continue;
        }
        for (const auto& row : group->LoadingDataList) {
            if (!row->LoadingPrefab.empty() &&
                std::find(views.begin(), views.end(), row->LoadingPrefab) == views.end()) {
                views.push_back(row->LoadingPrefab);
            }
        }
    }
    return views;
}

// "Prefab/UI/Loading/Town" -> "Town".
std::string ViewName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// OnMessageProc loads by the full path; the short name travels along as the view's label.
void PostView(const std::string& path) {
    auto message = std::make_shared<LoadingSimulateDataMessage>();
    message->LoadingName = ViewName(path);
    message->TemplatePath = path;
    MessagePost::Post(message);
}

}  // namespace

void LoadingEditorFramework::OnSceneInitialize(const SceneEnterDataPtr&) {
    SetSceneNames(kSceneName);
    RegistReceiver(static_cast<int32_t>(SceneMessageKind::LoadingSimulateData));
}

engine::Routine LoadingEditorFramework::OnSceneEnumerator() {
    co_await engine::WaitNextFrame{};
}

engine::Routine LoadingEditorFramework::OnStartRoutine() {
    BuildMenu();
    SetReady(true);
    co_await engine::WaitNextFrame{};
}

void LoadingEditorFramework::BuildMenu() {
    views_ = TableViews();
    std::vector<ToolSceneMenu::Entry> entries;
    for (const std::string& path : views_) {
        // The action holds its own copy of the path, because it runs long after this loop and must
        // not depend on views_ staying unchanged.
        entries.push_back({ViewName(path), ViewName(path), [path] { PostView(path); }});
    }
    menu_ = ToolSceneMenu::Build(EditorUiRoot::CurrentParent(), "Loading editor", kMenuDepth, entries);
    ShowStatus(views_.empty() ? "The loading table names no view" : "");
}

void LoadingEditorFramework::ShowStatus(const std::string& text) {
    engine::Node* menu = menu_.Get();
    if (engine::ui::UILabel* status = menu != nullptr ? ToolSceneMenu::Status(*menu) : nullptr) {
        status->SetText(text);
    }
}

void LoadingEditorFramework::OnUpdate() {
    // The switch into this scene hides the loading screen once the scene is ready: the first view waits
    // for that, or it would be hidden at once.
    const auto* manager = SingletonHelper<KXSceneFrameworkManager>::Instance();
    // A missing manager counts as not loading, so the first view is then held back only by the
    // other three conditions.
    if (firstViewPosted_ || !IsReady() || views_.empty() || (manager != nullptr && manager->IsLoading())) {
        return;
    }
    // Set before posting, so the request goes out once even if the message is handled while Post
    // is still running.
    firstViewPosted_ = true;
    PostView(views_.front());
}

void LoadingEditorFramework::OnMessageProc(const BusMessagePtr& message) {
    // The kind is compared before the cast, since static_cast does not check the message's real
    // type.
    const auto* simulate =
        message == nullptr || message->Kind() != static_cast<int32_t>(SceneMessageKind::LoadingSimulateData)
            ? nullptr
            : static_cast<const LoadingSimulateDataMessage*>(message.get());
    ILoadingScreen* screen = ILoadingScreen::Current();
    if (simulate == nullptr || screen == nullptr) {
        return;
    }
    // When the load fails the screen is not touched: the earlier view stays up while the status
    // line names the path that gave nothing.
    if (const auto view = ResourceCache::Load<engine::Node>(simulate->TemplatePath)) {
        screen->ShowSimulatedView(*view);
        ShowStatus(simulate->TemplatePath);
    } else {
        ShowStatus("No view at " + simulate->TemplatePath);
    }
}

void LoadingEditorFramework::OnRelease() {
    UnregistReceiver(static_cast<int32_t>(SceneMessageKind::LoadingSimulateData));
    // The menu hangs under the UI root's parent and may have gone with it, so the reference is
    // checked before the node is destroyed.
    if (engine::Node* menu = menu_.Get()) {
        engine::Destroy(menu);
    }
    menu_.Reset();
}

}  // namespace kx

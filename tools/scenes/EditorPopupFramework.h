#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/core/scenes/SceneFramework.h"
#include "engine/Ref.h"
#include "popups/core/framework/KXPopupObject.h"
#include "popups/core/framework/PopupManager.h"
#include "tools/scenes/ToolSceneMenu.h"

namespace kx {

// A tool scene with a UI root and a popup manager of its own, made by its first two load steps; the third
// reads the player's account, which it signs in to when it starts (its menu says where a save that did
// not read was kept). Its menu opens the popups it is there to show, through its own popup manager; the
// first one opens once the scene has loaded. The shop and achievement editors differ only by their scene
// name and their popups.
class EditorPopupFramework : public SceneFramework {
public:
    // Below the popups it opens.
    static constexpr int kMenuDepth = 50;

    EditorPopupFramework(std::string sceneName, std::string title, std::vector<ToolSceneMenu::Entry> entries)
        : sceneName_(std::move(sceneName)), title_(std::move(title)), entries_(std::move(entries)) {}

    engine::Node* UiRoot() const { return uiRoot_.Get(); }
    PopupManager* Popups() const { return popups_.get(); }
    engine::Node* Menu() const { return menu_.Get(); }

protected:
    void OnSceneSetup() override {}
    void OnSceneInitialize(const SceneEnterDataPtr& data) override { SetSceneNames(sceneName_); }
    void OnAddLoadFunctions(LoadFunctionList& loads) override;
    engine::Routine OnStartRoutine() override;
    void OnUpdate() override;
    void OnLateUpdate() override {}
    void OnRelease() override;

private:
    engine::Routine CreateUiRoot();
    engine::Routine CreatePopupManager();

    std::string sceneName_;
    std::string title_;
    std::vector<ToolSceneMenu::Entry> entries_;
    engine::Ref<engine::Node> uiRoot_;
    std::unique_ptr<PopupManager> popups_;
    engine::Ref<engine::Node> menu_;
    bool firstOpened_ = false;
};

// The in-app shop, as the field's shop button opens it.
class ShopEditorFramework : public EditorPopupFramework {
public:
    static constexpr const char* kSceneName = "ShopEditor";
    ShopEditorFramework();
};

// The achievement list, as the field's achievement button opens it.
class AchievementEditorFramework : public EditorPopupFramework {
public:
    static constexpr const char* kSceneName = "AchievementEditor";
    AchievementEditorFramework();
};

}  // namespace kx

#pragma once

#include <memory>
#include <string>

#include "app/core/scenes/SceneFramework.h"
#include "engine/Ref.h"
#include "popups/core/framework/KXPopupObject.h"
#include "popups/core/framework/PopupManager.h"

namespace kx {

// A tool scene with a UI root and a popup manager of its own, made by its two load steps; the shop and
// achievement editors differ only by their scene name.
class EditorPopupFramework : public SceneFramework {
public:
    explicit EditorPopupFramework(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    engine::Node* UiRoot() const { return uiRoot_.Get(); }
    PopupManager* Popups() const { return popups_.get(); }

protected:
    void OnSceneSetup() override {}
    void OnSceneInitialize(const SceneEnterDataPtr& data) override { SetSceneNames(sceneName_); }
    void OnAddLoadFunctions(LoadFunctionList& loads) override;
    engine::Routine OnStartRoutine() override;
    void OnUpdate() override {}
    void OnLateUpdate() override {}
    void OnRelease() override;

private:
    engine::Routine CreateUiRoot();
    engine::Routine CreatePopupManager();

    std::string sceneName_;
    engine::Ref<engine::Node> uiRoot_;
    std::unique_ptr<PopupManager> popups_;
};

class ShopEditorFramework : public EditorPopupFramework {
public:
    static constexpr const char* kSceneName = "ShopEditor";
    ShopEditorFramework() : EditorPopupFramework(kSceneName) {}
};

class AchievementEditorFramework : public EditorPopupFramework {
public:
    static constexpr const char* kSceneName = "AchievementEditor";
    AchievementEditorFramework() : EditorPopupFramework(kSceneName) {}
};

}  // namespace kx

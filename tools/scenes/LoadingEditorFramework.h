#pragma once

#include <string>
#include <vector>

#include "app/core/scenes/SceneFramework.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace kx {

// A tool scene that shows one loading view after another: each LoadingSimulateData message shows the
// loading screen with a new copy of the template it names in place of its current view. Its menu, above
// the loading screen, has a button for each view the loading table names and says which one shows; the
// first one shows once the scene has loaded.
class LoadingEditorFramework : public SceneFramework {
public:
    static constexpr const char* kSceneName = "LoadingEditor";
    // Above the loading screen, below the popups.
    static constexpr int kMenuDepth = 96;

    void OnMessageProc(const BusMessagePtr& message) override;
    engine::Node* Menu() const { return menu_.Get(); }
    // The views' template paths, in the table's order, each once.
    const std::vector<std::string>& Views() const { return views_; }

protected:
    void OnSceneSetup() override {}
    void OnSceneInitialize(const SceneEnterDataPtr& data) override;
    engine::Routine OnSceneEnumerator() override;
    void OnAddLoadFunctions(LoadFunctionList& loads) override {}
    engine::Routine OnStartRoutine() override;
    void OnUpdate() override;
    void OnLateUpdate() override {}
    void OnRelease() override;

private:
    void BuildMenu();
    void ShowStatus(const std::string& text);

    std::vector<std::string> views_;
    engine::Ref<engine::Node> menu_;
    bool firstViewPosted_ = false;
};

}  // namespace kx

#pragma once

#include "app/core/scenes/SceneFramework.h"

namespace kx {

// A tool scene that shows one loading view after another: each LoadingSimulateData message shows the
// loading screen with a new copy of the template it names in place of its current view.
class LoadingEditorFramework : public SceneFramework {
public:
    static constexpr const char* kSceneName = "LoadingEditor";
    void OnMessageProc(const BusMessagePtr& message) override;

protected:
    void OnSceneSetup() override {}
    void OnSceneInitialize(const SceneEnterDataPtr& data) override;
    engine::Routine OnSceneEnumerator() override;
    void OnAddLoadFunctions(LoadFunctionList& loads) override {}
    engine::Routine OnStartRoutine() override;
    void OnUpdate() override {}
    void OnLateUpdate() override {}
    void OnRelease() override;
};

}  // namespace kx

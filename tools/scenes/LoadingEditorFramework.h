#pragma once

#include "app/core/scenes/SceneFramework.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace kx {

// A tool scene that shows one loading view after another: each LoadingSimulateData message replaces
// the view under the loading object parent with a new copy of the template it names.
class LoadingEditorFramework : public SceneFramework {
public:
    static constexpr const char* kSceneName = "LoadingEditor";
    static constexpr const char* kParentName = "LoadingObjectParent";

    engine::Node* LoadingObjectParent() const { return parent_.Get(); }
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

private:
    engine::Ref<engine::Node> uiRoot_;
    engine::Ref<engine::Node> parent_;
};

}  // namespace kx

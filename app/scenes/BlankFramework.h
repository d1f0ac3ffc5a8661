#pragma once

#include <string>

#include "app/core/input/InputEventHandler.h"
#include "app/core/scenes/SceneFramework.h"

namespace kx {

// Stands in for a scene whose own framework is not part of the game yet: it loads its engine scene,
// reports ready at once, and answers the back key with the quit question when no popup is open.
class BlankFramework : public SceneFramework, public InputEventHandler {
public:
    explicit BlankFramework(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    void OnSceneSetup() override {}
    void OnSceneInitialize(const SceneEnterDataPtr& data) override { SetSceneNames(sceneName_); }
    void OnAddLoadFunctions(LoadFunctionList& loads) override {}
    engine::Routine OnStartRoutine() override;
    void OnUpdate() override {}
    void OnLateUpdate() override {}
    void OnRelease() override;
    bool OnInputEvent(InputEventKind kind) override;

private:
    std::string sceneName_;
};

}  // namespace kx

#pragma once

#include <memory>

#include "app/core/scenes/SceneFramework.h"

namespace engine {
class Node;
}

namespace kx {

class FieldSceneController;
class IFieldTutorial;
class IIngameSoundSystem;

// The framework of the town map scene (InField): creates the scene controller, the field's tutorial
// manager and sound system, adds the field's load steps, starts the screen when loading is done, drives
// the controller and the tutorial each frame, and turns the bus messages that follow field requests into
// view updates, effects and sounds. It keeps no game state of its own.
class FieldFramework : public SceneFramework {
public:
    static constexpr const char* kSceneName = "30.Scene_InField";
    static constexpr const char* kTutorialBuildingFocus = "TutorialBuildingFocus";
    static constexpr int32_t kNewBuildingPopupLevel = 5;

    FieldFramework();
    ~FieldFramework() override;

    FieldSceneController* GetController() const { return controller_.get(); }
    IFieldTutorial* GetTutorial() const { return tutorial_.get(); }

    void OnMessageProc(const BusMessagePtr& message) override;
    void OnSceneSetup() override {}
    void OnSceneInitialize(const SceneEnterDataPtr& data) override;
    engine::Routine OnSceneEnumerator() override;
    void OnAddLoadFunctions(LoadFunctionList& loads) override;
    engine::Routine OnStartRoutine() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnRelease() override;
    void OnPause(bool paused) override;

private:
    void OnMergeBuildingSuccess(const BusMessage& message);
    void ReleaseSoundSystem();

    std::unique_ptr<FieldSceneController> controller_;
    std::unique_ptr<IFieldTutorial> tutorial_;
    IIngameSoundSystem* soundSystem_ = nullptr;
    engine::Node* soundNode_ = nullptr;
};

}  // namespace kx

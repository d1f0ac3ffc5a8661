#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/core/scenes/LoadFunctionList.h"
#include "app/core/scenes/LoadingShowType.h"
#include "app/core/scenes/SceneEnterData.h"
#include "app/core/scenes/SceneType.h"
#include "engine/Routine.h"
#include "foundation/messaging/MessageReceiver.h"

namespace kx {

class KXSceneFrameworkBaseManager;

// The controller of one scene type. The manager holds one main framework (the current scene) and the
// sub-frameworks that persist across switches; it drives each through this lifecycle:
//   Initialize (OnSceneSetup, OnSceneInitialize) -> CollectLoads (OnAddLoadFunctions) -> the load steps
//   -> RunStartRoutine (OnStartRoutine) -> SetReady(true) by the framework -> Release (OnRelease).
// A main framework object serves one switch; every switch creates a new one.
class SceneFramework : public MessageReceiver {
public:
    SceneFramework() = default;
    ~SceneFramework() override = default;

    // Clears the ready flag, then OnSceneSetup and OnSceneInitialize (data may be none).
    void Initialize(SceneEnterDataPtr data);
    // The main scene is loaded single, the additive ones after it; empty and missing names are dropped.
    void SetSceneNames(std::string mainName, const std::vector<std::string>& additiveNames = {});
    // Appends the scene names (when a name list is given) and then the framework's load steps.
    void CollectLoads(LoadFunctionList& loads, std::vector<std::string>* sceneNames);
    // Marks the framework loaded and hands out its start routine.
    engine::Routine RunStartRoutine();
    void TickAlways() { OnUpdateAlways(); }
    // Runs OnUpdate only once the framework is loaded.
    void Tick();
    void LateTick() { OnLateUpdate(); }
    void Release();

    void SetReady(bool ready);
    // Invoked when the framework becomes ready, or at once when it already is.
    void SetReadyCallback(std::function<void()> callback);
    bool IsReady() const { return ready_; }
    bool IsLoaded() const { return loaded_; }
    SceneType GetSceneType() const { return sceneType_; }
    void SetSceneType(SceneType type) { sceneType_ = type; }
    KXSceneFrameworkBaseManager* GetManager() const { return manager_; }
    void SetManager(KXSceneFrameworkBaseManager* manager) { manager_ = manager; }
    const std::string& GetMainSceneName() const { return mainSceneName_; }
    const std::vector<std::string>& GetAdditiveSceneNames() const { return additiveSceneNames_; }

    // Forwarded to the manager; without one (a sub-framework) nothing happens.
    void NextScene(SceneType type, SceneEnterDataPtr data, bool useDelayLoad, LoadingShowType showType);
    void AddSubFramework(std::unique_ptr<SceneFramework> framework, SceneEnterDataPtr data);
    // Runs the routine on the manager's component for as long as the manager lives; an empty handle
    // without a manager.
    engine::RoutineHandle StartRoutine(engine::Routine routine);
    // Stops the routines started through StartRoutine that still run; the manager calls it when it frees
    // a released framework.
    void StopStartedRoutines();

    // Lifecycle hooks, in the order the manager and the load process reach them.
    virtual void OnPreLoad() {}
    virtual void OnLoadProgress(int total, int done) {}
    virtual void OnLoadComplete() {}
    virtual void OnSceneSetup() = 0;
    virtual void OnSceneInitialize(const SceneEnterDataPtr& data) = 0;
    // Runs when the engine scenes are loaded, before the first load step. The base waits one frame.
    virtual engine::Routine OnSceneEnumerator();
    virtual void OnUpdateAlways() {}
    virtual void OnAddLoadFunctions(LoadFunctionList& loads) = 0;
    virtual engine::Routine OnStartRoutine() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnLateUpdate() = 0;
    virtual void OnRelease() = 0;
    virtual void OnPause(bool paused) {}
    virtual void OnQuit() {}

private:
    SceneType sceneType_ = SceneType::None;
    std::string mainSceneName_;
    std::vector<std::string> additiveSceneNames_;
    bool loaded_ = false;
    bool ready_ = false;
    std::function<void()> readyCallback_;
    KXSceneFrameworkBaseManager* manager_ = nullptr;
    std::vector<engine::RoutineHandle> startedRoutines_;
};

}  // namespace kx

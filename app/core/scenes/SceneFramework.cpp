/*
 * Holds the state behind a framework's lifecycle: the scene names, the loaded and ready flags, and
 * the handles of routines it started. The manager drives the steps and the derived class fills in
 * the hooks. Scene switches and routines go back through the manager pointer, which has to be set
 * before they have any effect.
 */
#include "app/core/scenes/SceneFramework.h"

#include "app/core/scenes/KXSceneFrameworkBaseManager.h"

namespace kx {

void SceneFramework::Initialize(SceneEnterDataPtr data) {
    ready_ = false;
    OnSceneSetup();
    OnSceneInitialize(data);
}

void SceneFramework::SetSceneNames(std::string mainName, const std::vector<std::string>& additiveNames) {
    mainSceneName_ = std::move(mainName);
    additiveSceneNames_.clear();
    for (const std::string& name : additiveNames) {
        if (!name.empty()) {
            additiveSceneNames_.push_back(name);
        }
    }
}

void SceneFramework::CollectLoads(LoadFunctionList& loads, std::vector<std::string>* sceneNames) {
    if (sceneNames != nullptr) {
        if (!mainSceneName_.empty()) {
            sceneNames->push_back(mainSceneName_);
        }
        sceneNames->insert(sceneNames->end(), additiveSceneNames_.begin(), additiveSceneNames_.end());
    }
    OnAddLoadFunctions(loads);
}

// The flag is set before the hook is called, so Tick reaches OnUpdate from here on, even while the
// returned routine is still running.
engine::Routine SceneFramework::RunStartRoutine() {
    loaded_ = true;
    return OnStartRoutine();
}

void SceneFramework::Tick() {
    if (loaded_) {
        OnUpdate();
    }
}

void SceneFramework::Release() {
    OnRelease();
    additiveSceneNames_.clear();
}

// The callback is kept after it runs, so each call with true invokes it again. SetReadyCallback
// covers a flag that was set first, so the two may come in either order.
void SceneFramework::SetReady(bool ready) {
    ready_ = ready;
    if (ready_ && readyCallback_) {
        readyCallback_();
    }
}

void SceneFramework::SetReadyCallback(std::function<void()> callback) {
    readyCallback_ = std::move(callback);
    if (ready_ && readyCallback_) {
        readyCallback_();
    }
}

void SceneFramework::NextScene(SceneType type, SceneEnterDataPtr data, bool useDelayLoad,
                               LoadingShowType showType) {
    if (manager_ != nullptr) {
        manager_->NextScene(type, std::move(data), useDelayLoad, showType);
    }
}

void SceneFramework::AddSubFramework(std::unique_ptr<SceneFramework> framework, SceneEnterDataPtr data) {
    if (manager_ != nullptr) {
        manager_->AddSubFramework(std::move(framework), std::move(data));
    }
}

engine::RoutineHandle SceneFramework::StartRoutine(engine::Routine routine) {
    if (manager_ == nullptr) {
        return {};
    }
    engine::RoutineHandle handle = manager_->StartRoutine(std::move(routine));
    // A routine that finished at once is not recorded, as there is nothing left to stop.
    if (handle.IsRunning()) {
        startedRoutines_.push_back(handle);
    }
    return handle;
}

void SceneFramework::StopStartedRoutines() {
    for (const engine::RoutineHandle& handle : startedRoutines_) {
        if (manager_ != nullptr && handle.IsRunning()) {
            manager_->StopRoutine(handle);
        }
    }
    startedRoutines_.clear();
}

engine::Routine SceneFramework::OnSceneEnumerator() {
    co_await engine::WaitNextFrame{};
}

}  // namespace kx

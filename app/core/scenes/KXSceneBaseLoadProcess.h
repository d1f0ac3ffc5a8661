#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/core/scenes/LoadFunctionList.h"
#include "app/core/scenes/LoadingShowType.h"
#include "engine/Component.h"

namespace kx {

class SceneFramework;

// The loading half of a scene switch: loads the engine scenes the frameworks named (the first single,
// the others additively), runs the load steps one per frame while reporting progress to the new main
// framework, drops expired cache entries, plays the hide animation when asked, waits until the
// framework is ready and hides the loading screen. Subclasses bind the loading-screen operations.
class KXSceneBaseLoadProcess : public engine::Component {
public:
    virtual bool Initialize() { return true; }
    virtual void ShowLoading() {}
    virtual void HideLoading() {}
    virtual bool PlayHideAnimation() { return false; }
    virtual float GetHideAnimationDuration() { return 0.0f; }
    virtual bool PlayShowAnimation() { return false; }
    virtual float GetShowAnimationDuration() { return 0.0f; }
    virtual void OnStartLoad(SceneFramework& framework) = 0;
    // The base runs the scene-load-done handler, when there is one.
    virtual engine::Routine OnScenesLoaded();
    virtual void OnLoadProgress(int total, int done) = 0;

    // Load steps plus scene names, as they stand now.
    int LoadObjectTotalCount() const;
    float LoadingRate() const;
    LoadFunctionList& GetLoadList() { return loadList_; }
    std::vector<std::string>& GetSceneList() { return sceneList_; }
    LoadState GetLoadState() const { return state_; }
    int GetDoneCount() const { return doneCount_; }

    // One handler per event: setting one replaces the previous.
    void SetLoadStartHandler(LoadStartHandler handler) { loadStartHandler_ = std::move(handler); }
    void SetLoadDoneHandler(LoadFunction handler) { loadDoneHandler_ = std::move(handler); }
    void SetSceneLoadDoneHandler(LoadFunction handler) { sceneLoadDoneHandler_ = std::move(handler); }

    // Does nothing while loading; otherwise empties the lists, forgets the handlers and returns to None.
    void Clear();
    // `subCount` entries at the head of the load list belong to sub-frameworks. While a load runs the new
    // one starts two end-of-frame waits later over the same lists. The load follows the framework only
    // while it exists: a framework released by a later switch ends its load routine.
    void StartLoad(const std::shared_ptr<SceneFramework>& framework, int subCount, bool useDelayLoad,
                   LoadingShowType showType);

protected:
    KXSceneBaseLoadProcess() = default;
    // Loads are run-time state: a copy starts idle.
    KXSceneBaseLoadProcess(const KXSceneBaseLoadProcess& other) : Component(other) {}

private:
    engine::Routine LoadRoutine(std::weak_ptr<SceneFramework> framework, int subCount,
                                LoadingShowType showType);
    engine::Routine DeferredLoadRoutine(std::weak_ptr<SceneFramework> framework, int subCount,
                                        LoadingShowType showType);
    void ReportProgress(SceneFramework& framework);

    LoadFunctionList loadList_;
    std::vector<std::string> sceneList_;
    LoadState state_ = LoadState::None;
    int doneCount_ = 0;
    LoadStartHandler loadStartHandler_;
    LoadFunction loadDoneHandler_;
    LoadFunction sceneLoadDoneHandler_;
};

}  // namespace kx

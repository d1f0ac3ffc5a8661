/*
 * Runs one load as a routine spread over many frames: engine scenes first, then the
 * sub-frameworks' steps, the main framework's steps, the start routines and the wait for
 * readiness. The manager fills both lists and sets the handlers before it calls StartLoad, because
 * the routine reads them as it goes. Progress compares doneCount_ with the current size of both
 * lists, so a step that appends work raises the total. The framework is held weakly and locked
 * again after waits, which lets a later switch end the load.
 */
#include "app/core/scenes/KXSceneBaseLoadProcess.h"

#include "app/core/scenes/SceneFramework.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "foundation/resources/ResourceCache.h"

namespace kx {
namespace {

// A load step that hands out no routine still takes its frame.
engine::Routine RunToEnd(engine::Routine routine) {
    if (routine.IsValid()) {
        co_await std::move(routine);
    } else {
        co_await engine::WaitNextFrame{};
    }
}

}  // namespace

engine::Routine KXSceneBaseLoadProcess::OnScenesLoaded() {
    if (sceneLoadDoneHandler_) {
        co_await RunToEnd(sceneLoadDoneHandler_({}));
    }
}

int KXSceneBaseLoadProcess::LoadObjectTotalCount() const {
    return loadList_.Count() + static_cast<int>(sceneList_.size());
}

float KXSceneBaseLoadProcess::LoadingRate() const {
    return static_cast<float>(doneCount_) / static_cast<float>(LoadObjectTotalCount());
}

void KXSceneBaseLoadProcess::Clear() {
    // LoadRoutine walks both lists by index and calls the stored handlers over many frames, so
    // they must stay until state_ leaves Loading.
    if (state_ == LoadState::Loading) {
        return;
    }
    loadList_.Clear();
    sceneList_.clear();
    state_ = LoadState::None;
    doneCount_ = 0;
    loadStartHandler_ = nullptr;
    loadDoneHandler_ = nullptr;
    sceneLoadDoneHandler_ = nullptr;
}

void KXSceneBaseLoadProcess::StartLoad(const std::shared_ptr<SceneFramework>& framework, int subCount,
                                       bool useDelayLoad, LoadingShowType showType) {
    doneCount_ = 0;
    if (state_ == LoadState::Loading) {
        StartRoutine(DeferredLoadRoutine(framework, subCount, showType));
        return;
    }
    state_ = LoadState::Loading;
    StartRoutine(LoadRoutine(framework, subCount, showType));
}

engine::Routine KXSceneBaseLoadProcess::DeferredLoadRoutine(std::weak_ptr<SceneFramework> framework,
                                                            int subCount, LoadingShowType showType) {
    // The manager frees a replaced framework at the start of its next Update, which comes before
    // the second wait ends. The older routine then finds its weak pointer empty at its next lock,
    // unless something else still holds that framework.
    co_await engine::WaitEndOfFrame{};
    co_await engine::WaitEndOfFrame{};
    // Set again because the older load may have reached LoadingDone during the waits.
    state_ = LoadState::Loading;
    co_await LoadRoutine(std::move(framework), subCount, showType);
}

void KXSceneBaseLoadProcess::ReportProgress(SceneFramework& framework) {
    framework.OnLoadProgress(LoadObjectTotalCount(), doneCount_);
    OnLoadProgress(LoadObjectTotalCount(), doneCount_);
}

engine::Routine KXSceneBaseLoadProcess::LoadRoutine(std::weak_ptr<SceneFramework> weakFramework, int subCount,
                                                    LoadingShowType showType) {
    // Each step takes the framework anew: once a later switch has released it, this load is over.
    {
        // The block drops the strong reference before the wait below; holding it there would keep
        // a replaced framework alive and this load running.
        std::shared_ptr<SceneFramework> framework = weakFramework.lock();
        if (!framework) {
            co_return;
        }
        OnStartLoad(*framework);
    }
    co_await engine::WaitEndOfFrame{};
    if (loadStartHandler_) {
        co_await RunToEnd(loadStartHandler_(LoadObjectTotalCount()));
    }
    {
        std::shared_ptr<SceneFramework> framework = weakFramework.lock();
        if (!framework) {
            co_return;
        }
        framework->OnLoadProgress(LoadObjectTotalCount(), 0);
    }
    for (std::size_t i = 0; i < sceneList_.size(); ++i) {
        const std::string name = sceneList_[i];
        const bool first = i == 0;
        // The first scene is not loaded again when it is already active, yet it counts as done.
        // With A active and the list A, B, just B is loaded, additively, and doneCount_ still
        // rises by 2.
        if (!first || engine::SceneManager::GetActiveSceneName() != name) {
            auto load = engine::SceneManager::LoadSceneAsync(
                name, first ? engine::LoadSceneMode::Single : engine::LoadSceneMode::Additive);
            co_await load;
            if (!load->Succeeded()) {
                // A scene that cannot load stops the switch where it stands, as a failing step does.
                engine::Log::Error("scene load failed: " + load->GetError());
                co_return;
            }
        }
        ++doneCount_;
        std::shared_ptr<SceneFramework> framework = weakFramework.lock();
        if (!framework) {
            co_return;
        }
        ReportProgress(*framework);
    }
    if (sceneList_.empty()) {
        std::shared_ptr<SceneFramework> framework = weakFramework.lock();
        if (!framework) {
            co_return;
        }
        ReportProgress(*framework);
    }
    co_await OnScenesLoaded();
    co_await engine::WaitEndOfFrame{};
    for (int i = 0; i < subCount; ++i) {
        co_await engine::WaitEndOfFrame{};
        // An index for which GetAt returns null still takes its frame and counts as done.
        if (const LoadFunctionEntry* entry = loadList_.GetAt(i)) {
            // A copy: a step may add to the list while it runs.
            const LoadFunctionEntry step = *entry;
            co_await RunToEnd(step.Function(step.Arguments));
        }
        ++doneCount_;
        std::shared_ptr<SceneFramework> framework = weakFramework.lock();
        if (!framework) {
            co_return;
        }
        ReportProgress(*framework);
    }
    co_await engine::WaitEndOfFrame{};
    // The count is read again on every pass, so steps appended during the load run here too. With
    // subCount 2 and 5 entries this runs indexes 2, 3 and 4; if the step at 4 appends one, index 5
    // follows.
    for (int i = subCount; i < loadList_.Count(); ++i) {
        if (const LoadFunctionEntry* entry = loadList_.GetAt(i)) {
            // A copy: a step may add to the list while it runs.
            const LoadFunctionEntry step = *entry;
            co_await RunToEnd(step.Function(step.Arguments));
        }
        ++doneCount_;
        {
            std::shared_ptr<SceneFramework> framework = weakFramework.lock();
            if (!framework) {
                co_return;
            }
            ReportProgress(*framework);
        }
        co_await engine::WaitEndOfFrame{};
    }
    // Must come before the lists are emptied, since the total is computed from their sizes.
    doneCount_ = LoadObjectTotalCount();
    loadList_.Clear();
    sceneList_.clear();
    ResourceCache::ReleaseExpired();
    if (showType == LoadingShowType::HideAnimation) {
        PlayHideAnimation();
        co_await engine::WaitSeconds{GetHideAnimationDuration()};
        co_await engine::WaitEndOfFrame{};
    }
    {
        std::shared_ptr<SceneFramework> framework = weakFramework.lock();
        if (!framework) {
            co_return;
        }
        framework->OnLoadComplete();
    }
    co_await engine::WaitEndOfFrame{};
    // The manager's handler runs the start routines, so they finish before IsReady is first asked.
    if (loadDoneHandler_) {
        co_await RunToEnd(loadDoneHandler_({}));
    }
    // Asks once per frame without a time limit: while the framework stays unready, the loading
    // screen remains up.
    while (true) {
        std::shared_ptr<SceneFramework> framework = weakFramework.lock();
        if (!framework) {
            co_return;
        }
        if (framework->IsReady()) {
            break;
        }
        co_await engine::WaitEndOfFrame{};
    }
    if (showType != LoadingShowType::ShowAnimation) {
        HideLoading();
    }
    co_await engine::WaitEndOfFrame{};
    // Set a frame after the screen is hidden, so the manager's IsLoading stays true until then.
    state_ = LoadState::LoadingDone;
}

}  // namespace kx

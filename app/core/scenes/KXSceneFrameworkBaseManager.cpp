/*
 * Owns the scene frameworks and carries out switches between them. NextScene builds the new
 * framework from the registry and starts SwitchRoutine, which shows the loading screen, releases
 * the old framework, initialises the new one and hands the collected load steps to the load
 * process. That process calls back through three handlers set on every switch, for load start,
 * scenes loaded and load done. Sub-frameworks live on across switches and have their steps
 * collected while they are not yet loaded. Replaced frameworks wait in retired_ until the next
 * Update.
 */
#include "app/core/scenes/KXSceneFrameworkBaseManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Transform.h"
#include "foundation/nodes/TransformUtil.h"

namespace kx {

// Release does its work once, so this is a no-op after OnDestroy. Reached from here,
// OnBeforeRelease resolves to the base version, because the derived part is already destroyed; an
// override runs through OnDestroy.
KXSceneFrameworkBaseManager::~KXSceneFrameworkBaseManager() {
    Release();
}

void KXSceneFrameworkBaseManager::Awake() {
    // The load process sits on a child of this node and loads the first scene in single mode, so
    // the node has to outlive the scene being replaced.
    GetNode().SetSurviveSceneLoad(true);
}

void KXSceneFrameworkBaseManager::Initialize(SceneType startType, SceneEnterDataPtr data,
                                             const LoadProcessFactory& makeLoadProcess) {
    if (!initialized_) {
        initialized_ = true;
        engine::Node* node = GetNode().CreateChild("LoadProcess");
        // The factory may return null. loadProcess_ then stays empty, NextScene returns false and
        // IsLoading stays true.
        KXSceneBaseLoadProcess* process = makeLoadProcess(*node);
        loadProcess_ = engine::Ref<KXSceneBaseLoadProcess>(process);
        if (process != nullptr) {
            process->Initialize();
        }
        TransformUtil::ResetLocal(&node->GetTransform());
        RegisterFrameworks();
        OnInitialized();
    }
    NextScene(startType, std::move(data), false,
              startType < FirstUnanimatedSceneType ? LoadingShowType::ShowAnimation : LoadingShowType::None);
}

bool KXSceneFrameworkBaseManager::RegisterFramework(SceneType type, FrameworkFactory factory) {
    // The first registration of a type wins; an empty factory is refused as well.
    if (!factory || registry_.contains(type)) {
        return false;
    }
    registry_.emplace(type, std::move(factory));
    return true;
}

bool KXSceneFrameworkBaseManager::NextScene(SceneType type, SceneEnterDataPtr data, bool useDelayLoad,
                                            LoadingShowType showType, bool force) {
    if (current_ && current_->GetSceneType() == type && !force) {
        return false;
    }
    const auto found = registry_.find(type);
    if (found == registry_.end() || !loadProcess_) {
        return false;
    }
    // Built before anything is torn down, so a factory that yields nothing leaves the current
    // scene running.
    std::shared_ptr<SceneFramework> framework = found->second();
    if (!framework) {
        return false;
    }
    framework->SetSceneType(type);
    StartRoutine(SwitchRoutine(std::move(data), std::move(framework), useDelayLoad, showType));
    return true;
}

void KXSceneFrameworkBaseManager::AddSubFramework(std::unique_ptr<SceneFramework> framework,
                                                  SceneEnterDataPtr data) {
    if (!framework || IsExistSub(framework->GetSceneType())) {
        return;
    }
    // Set before its initialise step, which hands the manager on as the host of routines (the mailer's).
    framework->SetManager(this);
    subFrameworks_.push_back(std::move(framework));
    // Already listed at this point, so IsExistSub finds it while it initialises. Its load steps
    // are not run here: CollectSubFrameworkLoads gathers them during a switch.
    subFrameworks_.back()->Initialize(std::move(data));
}

bool KXSceneFrameworkBaseManager::IsExistSub(SceneType type) const {
    return std::any_of(subFrameworks_.begin(), subFrameworks_.end(),
                       [type](const auto& sub) { return sub->GetSceneType() == type; });
}

void KXSceneFrameworkBaseManager::RemoveSubFramework(SceneType type) {
    const auto found = std::find_if(subFrameworks_.begin(), subFrameworks_.end(),
                                    [type](const auto& sub) { return sub->GetSceneType() == type; });
    if (found == subFrameworks_.end()) {
        return;
    }
    // Keeps the framework alive past the erase, so Release runs on a live object that IsExistSub
    // no longer reports.
    std::shared_ptr<SceneFramework> removed = *found;
    subFrameworks_.erase(found);
    removed->Release();
    Retire(std::move(removed));
}

SceneFramework* KXSceneFrameworkBaseManager::GetSubFramework(int index) const {
    if (index < 0 || index >= GetSubFrameworkCount()) {
        return nullptr;
    }
    return subFrameworks_[static_cast<std::size_t>(index)].get();
}

bool KXSceneFrameworkBaseManager::IsLoading() const {
    return !loadProcess_ || loadProcess_->GetLoadState() != LoadState::LoadingDone;
}

float KXSceneFrameworkBaseManager::LoadingRate() const {
    return loadProcess_ ? loadProcess_->LoadingRate() : 0.0f;
}

engine::Routine KXSceneFrameworkBaseManager::SwitchRoutine(SceneEnterDataPtr data,
                                                           std::shared_ptr<SceneFramework> framework,
                                                           bool useDelayLoad, LoadingShowType showType) {
    KXSceneBaseLoadProcess* process = loadProcess_.Get();
    if (process == nullptr) {
        co_return;
    }
    process->ShowLoading();
    if (showType == LoadingShowType::ShowAnimation) {
        for (int i = 0; i < 5; ++i) {
            co_await engine::WaitEndOfFrame{};
        }
        process->PlayShowAnimation();
        co_await engine::WaitSeconds{process->GetShowAnimationDuration()};
        co_await engine::WaitEndOfFrame{};
    }
    // The outgoing framework stays current, and keeps being ticked, until the show animation has
    // run its duration.
    if (current_) {
        current_->Release();
        Retire(std::move(current_));
        current_.reset();
    }
    engine::Log::Info("scene: entering " + SceneTypeName(framework->GetSceneType()));
    current_ = std::move(framework);
    current_->SetManager(this);
    current_->Initialize(std::move(data));

    process->SetLoadStartHandler([this](int total) { return OnLoadStart(total); });
    process->SetLoadDoneHandler([this](const LoadArguments&) { return RunStartRoutines(); });
    process->SetSceneLoadDoneHandler([this](const LoadArguments&) { return RunSceneEnumerator(); });

    // Sub-framework steps must enter the list before the main framework's, because the load
    // process takes the first subCount entries as theirs. From an empty list, subs adding 3 steps
    // and a main framework adding 4 give subCount 3, with indexes 0 to 2 for the subs and 3 to 6
    // for the main framework.
    const int subCount = CollectSubFrameworkLoads();
    current_->CollectLoads(process->GetLoadList(), &process->GetSceneList());
    process->StartLoad(current_, subCount, useDelayLoad, showType);
}

int KXSceneFrameworkBaseManager::CollectSubFrameworkLoads() {
    KXSceneBaseLoadProcess* process = loadProcess_.Get();
    loadedInThisSwitch_.clear();
    const int before = process->GetLoadList().Count();
    for (const std::shared_ptr<SceneFramework>& sub : subFrameworks_) {
        if (sub->IsLoaded()) {
            continue;
        }
        loadedInThisSwitch_.push_back(sub);
        sub->OnPreLoad();
        sub->CollectLoads(process->GetLoadList(), &process->GetSceneList());
    }
    // Counts the added steps alone; scene names the subs contributed are not part of it.
    return process->GetLoadList().Count() - before;
}

engine::Routine KXSceneFrameworkBaseManager::RunSceneEnumerator() {
    // The local reference keeps the framework alive across the wait even if a switch replaces
    // current_ meanwhile.
    if (std::shared_ptr<SceneFramework> framework = current_) {
        co_await framework->OnSceneEnumerator();
    }
}

engine::Routine KXSceneFrameworkBaseManager::RunStartRoutines() {
    // A copy, because another switch clears and refills the member while these routines are being
    // awaited.
    const std::vector<std::shared_ptr<SceneFramework>> subs = loadedInThisSwitch_;
    for (const std::shared_ptr<SceneFramework>& sub : subs) {
        if (sub) {
            co_await sub->RunStartRoutine();
        }
    }
    if (std::shared_ptr<SceneFramework> framework = current_) {
        co_await framework->RunStartRoutine();
    }
    loadedInThisSwitch_.clear();
    co_await OnLoadFinished();
}

engine::Routine KXSceneFrameworkBaseManager::OnLoadStart(int total) {
    co_await engine::WaitNextFrame{};
}

engine::Routine KXSceneFrameworkBaseManager::OnLoadFinished() {
    co_await engine::WaitNextFrame{};
}

void KXSceneFrameworkBaseManager::Update() {
    FreeRetired();
    if (current_) {
        current_->TickAlways();
        current_->Tick();
    }
    for (const std::shared_ptr<SceneFramework>& sub : subFrameworks_) {
        sub->Tick();
    }
    OnAfterUpdate();
}

void KXSceneFrameworkBaseManager::LateUpdate() {
    if (current_) {
        current_->LateTick();
    }
    for (const std::shared_ptr<SceneFramework>& sub : subFrameworks_) {
        sub->LateTick();
    }
    OnAfterLateUpdate();
}

void KXSceneFrameworkBaseManager::Retire(std::shared_ptr<SceneFramework> framework) {
    if (framework) {
        retired_.push_back(std::move(framework));
    }
}

void KXSceneFrameworkBaseManager::FreeRetired() {
    std::vector<std::shared_ptr<SceneFramework>> freed;
    // Swapping first means a framework retired while routines are being stopped lands in the
    // emptied member and waits for the next frame. The swapped-out references are dropped when the
    // function returns, after the routines have stopped.
    freed.swap(retired_);
    for (const std::shared_ptr<SceneFramework>& framework : freed) {
        framework->StopStartedRoutines();
    }
}

void KXSceneFrameworkBaseManager::OnDestroy() {
    Release();
}

void KXSceneFrameworkBaseManager::Release() {
    if (released_) {
        return;
    }
    released_ = true;
    OnBeforeRelease();
    // With the registry empty, NextScene finds no factory, so a framework asking for a switch
    // during its own release gets false.
    registry_.clear();
    if (current_) {
        current_->Release();
        current_.reset();
    }
    for (const std::shared_ptr<SceneFramework>& sub : subFrameworks_) {
        sub->Release();
    }
    retired_.clear();
    if (KXSceneBaseLoadProcess* process = loadProcess_.Get()) {
        process->Clear();
    }
    loadProcess_.Reset();
}

}  // namespace kx

/*
 * Runs the frame phases and moves components through their lifecycle. An attached component enters
 * the registry, wakes and is enabled once its node is active, waits in the start queue, and joins
 * the per-frame lists after Start. Those lists hold raw pointers, and each component stores its
 * own places in them; leaving writes a null hole, so a loop in progress keeps its indexes, and
 * CompactRegistry closes holes after the frame. Destroyed objects are marked dead at once, but
 * their memory is parked in the dead lists, usually until the destruction phase, because their own
 * code may still be running.
 */
#include "engine/Engine.h"

#include <limits>

#include "engine/AsyncOperation.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace engine {
namespace {

Engine*& CurrentEngine() {
    static Engine* engine = nullptr;
    return engine;
}

// Scene that holds new nodes when nothing was loaded yet.
constexpr const char* kUntitledScene = "Untitled";
constexpr const char* kSurvivorScene = "DontDestroyOnLoad";

// Visits a parent before its children. The child count is read again at each step, so children
// appended by the visit are reached too.
template <class Visit>
void ForEachNode(Node& node, const Visit& visit) {
    visit(node);
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        ForEachNode(*node.GetChild(i), visit);
    }
}

}  // namespace

Engine::Engine() : survivors_(std::make_unique<Scene>(kSurvivorScene)) {
    if (CurrentEngine()) {
        Log::Error("a second Engine replaces the running one");
    }
    CurrentEngine() = this;
    Time::Reset();
    AsyncQueue::Clear();
}

Engine::~Engine() {
    // Runs before the current engine is cleared, so OnDisable and OnDestroy can still reach this
    // one unless a newer engine took its place.
    if (!shutDown_) {
        DestroyAllScenes();
    }
    routines_.StopEverything();
    deadNodes_.clear();
    deadComponents_.clear();
    // A newer engine may be current by now; clearing the pointer then would make that one
    // unreachable.
    if (CurrentEngine() == this) {
        CurrentEngine() = nullptr;
    }
}

Engine* Engine::Current() {
    return CurrentEngine();
}

// ---- frame ----

void Engine::RunFrame(double unscaledDelta) {
    Time::BeginFrame(unscaledDelta);
    phase_ = FramePhase::Input;
    // Comes before the start queue is checked, so a component activated by a finished operation or
    // by the input hook can start and update in this same frame.
    AsyncQueue::RunPending();
    if (inputHook_) {
        inputHook_();
    }
    // A phase with nothing to run is skipped: most headless frames start, update, wait for and destroy
    // nothing, and the calls alone were most of such a frame.
    phase_ = FramePhase::Update;
    if (!startQueue_.empty()) {
        RunStarts();
    }
    if (!updaters_.empty()) {
        RunUpdates();
    }
    phase_ = FramePhase::Routines;
    if (routines_.HasFrameWork()) {
        routines_.RunFrameWaits();
    }
    phase_ = FramePhase::LateUpdate;
    if (!lateUpdaters_.empty()) {
        RunLateUpdates();
    }
    phase_ = FramePhase::Render;
    if (renderHook_) {
        renderHook_();
    }
    phase_ = FramePhase::EndOfFrame;
    if (routines_.HasEndOfFrameWork()) {
        routines_.RunEndOfFrame();
    }
    phase_ = FramePhase::Destruction;
    // The dead lists count as well: DestroyImmediate fills them without queuing an entry, and
    // their memory is released only in RunDestruction.
    if (!pendingDestroy_.empty() || !deadNodes_.empty() || !deadComponents_.empty()) {
        RunDestruction();
    }
    // Compacting changes indexes, so it waits until no loop over the lists is running.
    if (frameCallHoles_ > 0 || registryHoles_ > 0) {
        CompactRegistry();
    }
    phase_ = FramePhase::Idle;
}

void Engine::RunStarts() {
    // The queue trades buffers with the one being run, so starting components allocates nothing once
    // both have grown; starts queued meanwhile wait for the next run.
    startingQueue_.swap(startQueue_);
    if (startingQueue_.empty()) {
        return;
    }
    for (const Ref<Component>& ref : startingQueue_) {
        Component* component = ref.Get();
        if (!component) {
            continue;
        }
        // Cleared even when the component is skipped below: one that was disabled before its turn
        // can then be queued again by its next OnEnable.
        component->startQueued_ = false;
        if (component->enabledCalled_ && !component->started_) {
            // Set before the call, so a Start that disables and enables its own component isn't
            // queued a second time.
            component->started_ = true;
            component->Start();
            // Start may have disabled or destroyed the component, which JoinFrameCalls checks
            // again. One that joins here gets its first Update in this same frame.
            JoinFrameCalls(*component);
        }
    }
    startingQueue_.clear();
}

namespace {

// Calls `call` on every component listed when the loop began; a component whose base version ran (it has
// no per-frame work) leaves the list.
template <class Call>
std::size_t RunFrameCalls(std::vector<Component*>& list, std::int32_t Component::*index,
                          bool Component::*wants, Call call) {
    std::size_t left = 0;
    // The count is fixed here, so a component that joins during the loop waits for the next run.
    // Access goes by index because joining may reallocate the list.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (!component) {
            continue;
        }
        call(*component);
        // The flag is cleared by the base version, so an override that calls the base leaves the
        // list too. If the call already made the component leave, its place is null and
        // LeaveFrameCalls has counted the hole; the second test keeps it from being counted twice.
        if (!(component->*wants) && list[i] == component) {
            list[i] = nullptr;
            component->*index = -1;
            ++left;
        }
    }
    return left;
}

// Closes the holes in place and keeps the order: {A, null, B} becomes {A, B}, and B's stored index
// goes from 2 to 1. Writing never overtakes reading, since `kept` grows by at most one per entry.
template <class Member>
void Compact(std::vector<Component*>& list, Member index) {
    std::size_t kept = 0;
    for (Component* component : list) {
        if (component) {
            component->*index = static_cast<std::int32_t>(kept);
            list[kept++] = component;
        }
    }
    list.resize(kept);
}

}  // namespace

void Engine::RunUpdates() {
    // The right side is evaluated before the total is read, so holes that LeaveFrameCalls adds
    // during the updates stay in the sum.
    frameCallHoles_ += RunFrameCalls(updaters_, &Component::updateIndex_, &Component::wantsUpdate_,
                                     [](Component& component) { component.Update(); });
}

void Engine::RunLateUpdates() {
    frameCallHoles_ +=
        RunFrameCalls(lateUpdaters_, &Component::lateUpdateIndex_, &Component::wantsLateUpdate_,
                      [](Component& component) { component.LateUpdate(); });
}

// Does nothing before Start has run, so on a first activation the joining is left to RunStarts; on
// a later enable ActivateComponent joins directly. An index of -1 means not listed, which makes
// repeated calls harmless.
void Engine::JoinFrameCalls(Component& component) {
    if (!component.started_ || !component.enabledCalled_ || !component.IsAlive()) {
        return;
    }
    if (component.wantsUpdate_ && component.updateIndex_ < 0) {
        component.updateIndex_ = static_cast<std::int32_t>(updaters_.size());
        updaters_.push_back(&component);
    }
    if (component.wantsLateUpdate_ && component.lateUpdateIndex_ < 0) {
        component.lateUpdateIndex_ = static_cast<std::int32_t>(lateUpdaters_.size());
        lateUpdaters_.push_back(&component);
    }
}

// Writes null instead of erasing, because RunFrameCalls may be walking the list, and erasing would
// shift later components and make their stored indexes wrong.
void Engine::LeaveFrameCalls(Component& component) {
    if (component.updateIndex_ >= 0 && static_cast<std::size_t>(component.updateIndex_) < updaters_.size()) {
        updaters_[static_cast<std::size_t>(component.updateIndex_)] = nullptr;
        ++frameCallHoles_;
    }
    if (component.lateUpdateIndex_ >= 0 &&
        static_cast<std::size_t>(component.lateUpdateIndex_) < lateUpdaters_.size()) {
        lateUpdaters_[static_cast<std::size_t>(component.lateUpdateIndex_)] = nullptr;
        ++frameCallHoles_;
    }
    component.updateIndex_ = -1;
    component.lateUpdateIndex_ = -1;
}

void Engine::CompactRegistry() {
    // The frame's calls skip holes; closing the lists up writes the new place into every listed component,
    // so it waits until the holes make a quarter of the lists.
    if (frameCallHoles_ > 0 && frameCallHoles_ * 4 >= updaters_.size() + lateUpdaters_.size()) {
        Compact(updaters_, &Component::updateIndex_);
        Compact(lateUpdaters_, &Component::lateUpdateIndex_);
        frameCallHoles_ = 0;
    }
    // The registry has no such threshold: a single hole closes it up.
    if (registryHoles_ == 0) {
        return;
    }
    std::size_t kept = 0;
    for (Component* component : registry_) {
        if (component) {
            component->updateSlot_ = static_cast<std::int32_t>(kept);
            registry_[kept++] = component;
        }
    }
    registry_.resize(kept);
    registryHoles_ = 0;
}

void Engine::SendApplicationPause(bool paused) {
    // Components attached by a callback lie beyond this count and aren't told; destroyed ones have
    // become null. Disabled components are told as long as they have awoken.
    const std::size_t count = registry_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* component = registry_[i]; component && component->awoken_) {
            component->OnApplicationPause(paused);
        }
    }
}

void Engine::Shutdown() {
    if (shutDown_) {
        return;
    }
    // The quit calls all come before the first destruction, so each component can still find the
    // others unless a quit callback destroyed them.
    const std::size_t count = registry_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* component = registry_[i]; component && component->awoken_) {
            component->OnApplicationQuit();
        }
    }
    DestroyAllScenes();
    shutDown_ = true;
}

// ---- scenes ----

Scene& Engine::SceneForNewNode() {
    // The scene being built wins over the active one, so nodes made in an additive builder land in
    // the new scene although the active scene stays the same.
    if (building_) {
        return *building_;
    }
    if (!active_) {
        active_ = &CreateScene(kUntitledScene);
    }
    return *active_;
}

Scene& Engine::CreateScene(const std::string& name) {
    // Scenes are held by pointer, so references to them stay valid when this vector grows.
    scenes_.push_back(std::make_unique<Scene>(name));
    return *scenes_.back();
}

// Empties and drops the loaded scenes, leaving the survivors alone, then builds the new one. The
// old nodes wait in deadNodes_, so a component can ask for this from its own callback.
void Engine::LoadSingle(const std::string& name, const SceneManager::Builder& builder) {
    for (auto& scene : scenes_) {
        while (scene->GetRootCount() > 0) {
            DestroyNodeNow(*scene->GetRoot(0));
        }
    }
    scenes_.clear();
    active_ = &CreateScene(name);
    Scene* outer = building_;
    building_ = active_;
    builder(*active_);
    building_ = outer;
}

void Engine::LoadAdditive(const std::string& name, const SceneManager::Builder& builder) {
    Scene& scene = CreateScene(name);
    if (!active_) {
        active_ = &scene;
    }
    // Restored after the builder, so a builder that loads another scene additively goes on adding
    // to its own.
    Scene* outer = building_;
    building_ = &scene;
    builder(scene);
    building_ = outer;
}

void Engine::MoveToSurvivors(Node& root) {
    if (root.scene_ == survivors_.get() || !root.scene_) {
        return;
    }
    // Ownership passes from the old scene's root list to the survivors', which LoadSingle doesn't
    // empty. No lifecycle callback is called for the move.
    std::unique_ptr<Node> owned = root.scene_->RemoveRoot(&root);
    survivors_->AddRoot(std::move(owned));
    root.SetSceneRecursive(survivors_.get());
}

void Engine::MoveToActiveScene(Node& root) {
    if (root.scene_ != survivors_.get()) {
        return;
    }
    Scene& target = SceneForNewNode();
    target.AddRoot(survivors_->RemoveRoot(&root));
    root.SetSceneRecursive(&target);
}

// Survivors go last, so callbacks in ordinary scenes can still use them. The lists are cleared
// only after all those callbacks, which may have queued more work. Memory is released here without
// waiting for a destruction phase, so no component's own code may be on the call stack.
void Engine::DestroyAllScenes() {
    for (auto& scene : scenes_) {
        while (scene->GetRootCount() > 0) {
            DestroyNodeNow(*scene->GetRoot(0));
        }
    }
    while (survivors_->GetRootCount() > 0) {
        DestroyNodeNow(*survivors_->GetRoot(0));
    }
    scenes_.clear();
    active_ = nullptr;
    pendingDestroy_.clear();
    deadNodes_.clear();
    deadComponents_.clear();
    registry_.clear();
    registryHoles_ = 0;
    updaters_.clear();
    lateUpdaters_.clear();
    frameCallHoles_ = 0;
    startQueue_.clear();
}

// ---- lifecycle ----

void Engine::OnComponentAttached(Component& component) {
    if (component.updateSlot_ < 0) {
        component.updateSlot_ = static_cast<std::int32_t>(registry_.size());
        registry_.push_back(&component);
    }
    // On an inactive node the component is only registered; PropagateActive wakes it later.
    if (component.node_->IsActiveInHierarchy()) {
        ActivateComponent(component);
    }
}

// Awake runs on an active node even when the component is disabled; only OnEnable depends on
// enabled_. The flags are set before their callbacks, so a nested call can't run either one twice.
void Engine::ActivateComponent(Component& component) {
    if (!component.awoken_) {
        component.awoken_ = true;
        component.Awake();
    }
    // Tested after Awake, which may have destroyed or disabled the component or switched its node
    // off.
    if (component.IsAlive() && component.enabled_ && !component.enabledCalled_ &&
        component.node_->IsActiveInHierarchy()) {
        component.enabledCalled_ = true;
        component.OnEnable();
        QueueStart(component);
        JoinFrameCalls(component);
    }
}

// The flag falls before OnDisable, so each OnEnable is paired with one OnDisable even if the
// callback gets here again. Routines are not stopped here: they go on when only the component is
// disabled, and callers that deactivate or destroy stop them.
void Engine::DeactivateComponent(Component& component) {
    if (component.enabledCalled_) {
        component.enabledCalled_ = false;
        LeaveFrameCalls(component);
        component.OnDisable();
    }
}

void Engine::SetComponentEnabled(Component& component, bool enabled) {
    // On an inactive node the stored enabled_ is enough, as PropagateActive acts on it later. On a
    // node being destroyed, this keeps OnDisable from enabling a component again.
    if (!component.node_->IsActiveInHierarchy() || component.node_->IsDestroying()) {
        return;
    }
    if (enabled) {
        ActivateComponent(component);
    } else {
        DeactivateComponent(component);
    }
}

// Disabling and enabling again before Start leaves one entry. The entry is a weak handle, so
// RunStarts skips a component destroyed meanwhile.
void Engine::QueueStart(Component& component) {
    if (!component.started_ && !component.startQueued_) {
        component.startQueued_ = true;
        startQueue_.emplace_back(&component);
    }
}

void Engine::PropagateActive(Node& node, bool active) {
    if (node.activeInHierarchy_ == active || !node.IsAlive()) {
        return;
    }
    // Set before the callbacks because ActivateComponent tests it. If a callback switches the node
    // back, the nested call handles the whole node, and both loops here stop at their next test.
    node.activeInHierarchy_ = active;
    // Indexes, not iterators: the callbacks may add components or children.
    for (std::size_t i = 0; i < node.components_.size() && node.activeInHierarchy_ == active; ++i) {
        Component& component = *node.components_[i];
        if (!component.IsAlive()) {
            continue;
        }
        if (active) {
            ActivateComponent(component);
        } else {
            DeactivateComponent(component);
            routines_.StopAll(&component);
        }
    }
    for (std::size_t i = 0; i < node.children_.size() && node.activeInHierarchy_ == active; ++i) {
        Node& child = *node.children_[i];
        // A child switched off by itself is already inactive and stays so, whatever its parent
        // does.
        if (child.activeSelf_) {
            PropagateActive(child, active);
        }
    }
}

void Engine::Unregister(Component& component) {
    LeaveFrameCalls(component);
    if (component.updateSlot_ >= 0 && static_cast<std::size_t>(component.updateSlot_) < registry_.size()) {
        registry_[static_cast<std::size_t>(component.updateSlot_)] = nullptr;
        ++registryHoles_;
    }
    // With the index at -1, a second call or the component's destructor finds nothing left to
    // remove and counts no second hole.
    component.updateSlot_ = -1;
}

// ---- destruction ----

void Engine::DestroyNow(Object& object) {
    if (auto* node = dynamic_cast<Node*>(&object)) {
        DestroyNodeNow(*node);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        DestroyComponentNow(*component);
    }
}

void Engine::DestroyNodeNow(Node& node) {
    if (!node.IsAlive()) {
        return;
    }
    if (node.IsPrototype()) {
        Log::Error("template node \"" + node.GetName() + "\" cannot be destroyed");
        return;
    }
    // The subtree is walked once per step, so the OnDisable calls are finished before the first
    // OnDestroy. Marking comes first so that no callback can enable a component again.
    ForEachNode(node, [](Node& n) { n.destroying_ = true; });
    ForEachNode(node, [this](Node& n) {
        for (std::size_t i = 0; i < n.components_.size(); ++i) {
            DeactivateComponent(*n.components_[i]);
        }
    });
    ForEachNode(node, [this](Node& n) {
        for (std::size_t i = 0; i < n.components_.size(); ++i) {
            Component& component = *n.components_[i];
            if (component.awoken_ && component.IsAlive()) {
                // Marked before the call, so weak handles to the component already read none
                // inside OnDestroy. Nodes stay alive until the last walk.
                component.MarkDead();
                component.OnDestroy();
            }
        }
    });
    // Also covers components that never awoke, and stops routines started from OnDisable.
    ForEachNode(node, [this](Node& n) {
        n.activeInHierarchy_ = false;
        for (auto& component : n.components_) {
            component->MarkDead();
            routines_.StopAll(component.get());
            Unregister(*component);
        }
        n.MarkDead();
    });
    if (std::unique_ptr<Node> owned = node.Detach()) {
        deadNodes_.push_back(std::move(owned));
    }
}

void Engine::DestroyComponentNow(Component& component) {
    if (!component.IsAlive()) {
        return;
    }
    if (!component.node_ || component.node_->IsPrototype()) {
        Log::Error("a template's component cannot be destroyed");
        return;
    }
    // OnDisable still sees a living component; OnDestroy, after the marking, does not.
    DeactivateComponent(component);
    component.MarkDead();
    if (component.awoken_) {
        component.OnDestroy();
    }
    routines_.StopAll(&component);
    Unregister(component);
    auto& owned = component.node_->components_;
    for (auto it = owned.begin(); it != owned.end(); ++it) {
        if (it->get() == &component) {
            deadComponents_.push_back(std::move(*it));
            owned.erase(it);
            break;
        }
    }
}

void Engine::QueueDestroy(Object& object, double dueTime) {
    // Only a destruction that is already due marks the node, after which SetComponentEnabled
    // ignores its components. With a delay the node stays fully usable until its time comes.
    if (auto* node = dynamic_cast<Node*>(&object); node && dueTime <= Time::GetTimePrecise()) {
        node->destroying_ = true;
    }
    // The shared lifetime record lets RunDestruction see that the object has died without touching
    // its pointer, which may be dangling by then.
    pendingDestroy_.push_back({&object, object.GetLifetime(), dueTime});
}

void Engine::RunDestruction() {
    // The small margin absorbs rounding: an entry due at 2.0 runs when the clock reads 1.99999995
    // instead of waiting another frame.
    const double now = Time::GetTimePrecise() + 1e-7;
    // Destroying may queue more destruction (an OnDestroy destroying something else): run it too.
    // The lists trade buffers instead of making new ones, so waiting destruction allocates nothing.
    bool destroyed = true;
    while (destroyed) {
        destroyed = false;
        // Callbacks now append to the other, empty list, so the loop below isn't disturbed.
        duePendingDestroy_.swap(pendingDestroy_);
        for (auto& entry : duePendingDestroy_) {
            if (!entry.lifetime->alive) {
                continue;
            }
            if (entry.dueTime <= now) {
                DestroyNow(*entry.object);
                destroyed = true;
            } else {
                laterPendingDestroy_.push_back(entry);
            }
        }
        duePendingDestroy_.clear();
        // Puts back the entries not yet due, followed by those queued during this pass. If A is
        // due, B is due later and A's OnDestroy queues C, the first pass leaves {B, C}, the second
        // destroys C, and the third destroys nothing and ends the loop.
        laterPendingDestroy_.insert(laterPendingDestroy_.end(), pendingDestroy_.begin(),
                                    pendingDestroy_.end());
        pendingDestroy_.swap(laterPendingDestroy_);
        laterPendingDestroy_.clear();
    }
    deadNodes_.clear();
    deadComponents_.clear();
}

// ---- free functions ----

void Destroy(Object* object) {
    Engine* engine = Engine::Current();
    if (object && engine && object->IsAlive()) {
        // Minus infinity lies before every clock value, so the entry is due at the next
        // destruction phase.
        engine->QueueDestroy(*object, -std::numeric_limits<double>::infinity());
    }
}

void Destroy(Object* object, float seconds) {
    Engine* engine = Engine::Current();
    if (object && engine && object->IsAlive()) {
        engine->QueueDestroy(*object, Time::GetTimePrecise() + seconds);
    }
}

void DestroyImmediate(Object* object) {
    Engine* engine = Engine::Current();
    if (object && engine) {
        engine->DestroyNow(*object);
    }
}

}  // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/FramePhase.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneManager.h"

namespace engine {

class Component;
class Node;
class Object;
class Scene;

// The running engine: the loaded scenes, the frame loop with its phases (see FramePhase.h), the
// component lifecycle, routines and destruction. One exists at a time and is reachable through
// `Current`; constructing one resets the frame clock, so each test starts from frame 0.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;

    // The running engine; none when there is none.
    static Engine* Current();

    // One frame that lasted `unscaledDelta` seconds.
    void RunFrame(double unscaledDelta);
    FramePhase GetPhase() const { return phase_; }

    // The backend's share of a frame: reading input in the input phase, drawing in the render phase.
    void SetInputHook(std::function<void()> hook) { inputHook_ = std::move(hook); }
    void SetRenderHook(std::function<void()> hook) { renderHook_ = std::move(hook); }

    void SendApplicationPause(bool paused);
    // OnApplicationQuit to every component, then every scene is destroyed. Also run by the destructor
    // (without the quit calls) when it was not run before.
    void Shutdown();

    RoutineScheduler& GetRoutines() { return routines_; }

private:
    friend class Component;
    friend class Node;
    friend class SceneManager;
    friend void Destroy(Object*);
    friend void Destroy(Object*, float);
    friend void DestroyImmediate(Object*);

    struct PendingDestroy {
        Object* object;
        std::shared_ptr<const Object::Lifetime> lifetime;
        double dueTime;
    };

    // Scenes
    Scene& SceneForNewNode();
    Scene* ActiveScene() const { return active_; }
    Scene& CreateScene(const std::string& name);
    void LoadSingle(const std::string& name, const SceneManager::Builder& builder);
    void LoadAdditive(const std::string& name, const SceneManager::Builder& builder);
    void MoveToSurvivors(Node& root);
    void MoveToActiveScene(Node& root);

    // Lifecycle
    void OnComponentAttached(Component& component);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void SetComponentEnabled(Component& component, bool enabled);
    void PropagateActive(Node& node, bool active);
    void QueueStart(Component& component);
    void Unregister(Component& component);
    void CompactRegistry();
    // The per-frame call lists hold only components that are started, enabled, active and still want
    // the call, so idle components cost nothing per frame.
    void JoinFrameCalls(Component& component);
    void LeaveFrameCalls(Component& component);

    // Destruction
    void DestroyNow(Object& object);
    void DestroyNodeNow(Node& node);
    void DestroyComponentNow(Component& component);
    void QueueDestroy(Object& object, double dueTime);
    void RunDestruction();
    void DestroyAllScenes();

    // Phases. The loops stay out of line: inlined, their registers made every frame pay for saving them,
    // while most headless frames have nothing to update.
    void RunStarts();
    [[gnu::noinline]] void RunUpdates();
    [[gnu::noinline]] void RunLateUpdates();

    FramePhase phase_ = FramePhase::Idle;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> survivors_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    // Every component on a scene node, in attach order; holes (null) are compacted after the frame.
    std::vector<Component*> registry_;
    std::size_t registryHoles_ = 0;
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::size_t frameCallHoles_ = 0;
    std::vector<Ref<Component>> startQueue_;
    // The starts being run while new ones queue up.
    std::vector<Ref<Component>> startingQueue_;
    std::vector<PendingDestroy> pendingDestroy_;
    // Buffers the destruction phase works in, kept with their capacity from one frame to the next.
    std::vector<PendingDestroy> duePendingDestroy_;
    std::vector<PendingDestroy> laterPendingDestroy_;
    std::vector<std::unique_ptr<Node>> deadNodes_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    RoutineScheduler routines_;
    std::function<void()> inputHook_;
    std::function<void()> renderHook_;
    bool shutDown_ = false;
};

}  // namespace engine

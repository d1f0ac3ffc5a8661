#pragma once

#include <cstdint>
#include <memory>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class CloneMap;
class Engine;
class Node;
class Transform;

// A behaviour attached to a node. The engine calls, in this order over its life:
//   Awake          once, when the node is first active in its scene (at once when it already is)
//   OnEnable       each time it becomes enabled on an active node
//   Start          once, at the start of the first Update phase in which it is enabled and active
//   Update         every frame while enabled and active
//   LateUpdate     every frame, after Update and the frame's routines
//   OnDisable      each time it stops being enabled on an active node, also before destruction
//   OnDestroy      once, when destroyed, if Awake ran
// plus OnApplicationPause and OnApplicationQuit. Components on template prototypes get none of these.
// Every component can be cloned (`Cloneable<T>` writes `Clone` from the copy constructor).
class Component : public Object {
public:
    ~Component() override;

    Node& GetNode() const { return *node_; }
    Transform& GetTransform() const;
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    Ref<Component> GetRef() { return Ref<Component>(this); }

    // Runs `routine` up to its first wait before returning. Refused (logged, empty handle) while the node
    // is not active. The routine stops with this component, with its node's deactivation, or when asked.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    virtual std::unique_ptr<Component> Clone() const = 0;
    // After a tree was cloned: point references at parts of the original tree to the copies.
    virtual void RemapReferences(const CloneMap& map) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions tell the engine the type has no per-frame work, so it stops calling them.
    virtual void Update() { wantsUpdate_ = false; }
    virtual void LateUpdate() { wantsLateUpdate_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

protected:
    Component() = default;
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

private:
    friend class Engine;
    friend class Node;
    friend class RoutineScheduler;

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    // Between OnEnable and OnDisable.
    bool enabledCalled_ = false;
    bool wantsUpdate_ = true;
    bool wantsLateUpdate_ = true;
    std::int32_t updateSlot_ = -1;
    // Places in the engine's per-frame call lists while started, enabled and active.
    std::int32_t updateIndex_ = -1;
    std::int32_t lateUpdateIndex_ = -1;
    std::int32_t routineCount_ = 0;
};

// Implements `Clone` for `T` from its copy constructor. Deeper hierarchies name their base:
// `class Special : public Cloneable<Special, Plain>`.
template <class T, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
};

}  // namespace engine

/*
 * Forwards a component's requests to the running engine and its routine scheduler, and does little
 * or nothing when no engine runs.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

// Normally unregistered when destroyed; this covers a component freed with its node without that.
Component::~Component() {
    // A component that was never registered has its indexes at -1 and no routines, so it leaves
    // the engine alone.
    if (Engine* engine = Engine::Current();
        engine && (updateSlot_ >= 0 || updateIndex_ >= 0 || lateUpdateIndex_ >= 0 || routineCount_ > 0)) {
        engine->GetRoutines().StopAll(this);
        engine->Unregister(*this);
    }
}

Transform& Component::GetTransform() const {
    return node_->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // Stored even when the engine isn't told: ActivateComponent reads it once the node becomes
    // active.
    enabled_ = enabled;
    if (Engine* engine = Engine::Current(); engine && node_ && !node_->IsPrototype() && IsAlive()) {
        engine->SetComponentEnabled(*this, enabled);
    }
}

bool Component::IsActiveAndEnabled() const {
    // The engine sets this flag just before OnEnable and clears it just before OnDisable, so it is
    // already false inside OnDisable.
    return enabledCalled_;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    Engine* engine = Engine::Current();
    if (!engine || !node_ || !node_->IsActiveInHierarchy() || !IsAlive()) {
        Log::Error("StartRoutine refused: node \"" + (node_ ? node_->GetName() : std::string()) +
                   "\" is not active in a running scene");
        return {};
    }
    return engine->GetRoutines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    auto state = handle.Lock();
    Engine* engine = Engine::Current();
    // A handle to another component's routine is ignored.
    if (state && engine && state->owner == this) {
        engine->GetRoutines().Stop(*state);
    }
}

void Component::StopAllRoutines() {
    if (Engine* engine = Engine::Current()) {
        engine->GetRoutines().StopAll(this);
    }
}

}  // namespace engine

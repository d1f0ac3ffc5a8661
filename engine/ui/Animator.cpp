/*
 * Runs one state machine per controller layer, with playback kept in `layers_` and one set of
 * triggers shared by all layers. Update passes a delta to Evaluate, which steps the layers in
 * order. Each step takes at most one triggered transition, advances the time, sends the events
 * passed, samples the clip and may move to the follow-up state. Entering a state only records it;
 * events and pose come with the next step that runs it.
 */
#include "engine/ui/Animator.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/ui/AnimationEventReceiver.h"

namespace engine::ui {

const AnimatorLayer* Animator::Layer(int layer) const {
    if (!controller || layer < 0 || layer >= static_cast<int>(controller->layers.size())) {
        return nullptr;
    }
    return &controller->layers[static_cast<std::size_t>(layer)];
}

int Animator::GetLayerCount() const {
    return controller ? static_cast<int>(controller->layers.size()) : 0;
}

void Animator::EnsureLayers() {
    if (!controller || layers_.size() == controller->layers.size()) {
        return;
    }
    // Restarts every layer, since the old entries no longer match the controller's layers.
    layers_.assign(controller->layers.size(), LayerState{});
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const AnimatorLayer& layer = controller->layers[i];
        const AnimatorState* first = layer.FindState(layer.defaultState);
        // Falls back from the named default to the first state, and to none for a layer without
        // states.
        Enter(layers_[i], first ? first : (layer.states.empty() ? nullptr : &layer.states.front()), 0);
    }
}

void Animator::Enter(LayerState& layerState, const AnimatorState* state, float time) {
    layerState.state = state;
    layerState.time = time;
    layerState.fresh = true;
}

bool Animator::HasState(int layer, std::string_view stateName) const {
    const AnimatorLayer* found = Layer(layer);
    return found && found->FindState(stateName);
}

bool Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const AnimatorLayer* found = Layer(layer);
    const AnimatorState* state = found ? found->FindState(stateName) : nullptr;
    if (!state) {
        Log::Warning("Animator on \"" + GetNode().GetName() + "\": no state \"" + std::string(stateName) +
                     "\" on layer " + std::to_string(layer));
        return false;
    }
    // Must come before Enter: it creates the entry indexed below, and building the layers later
    // would overwrite the requested state.
    EnsureLayers();
    const float length = state->clip ? state->clip->length : 0;
    // Half of a two-second clip starts at 1 second; a state without a clip starts at 0.
    Enter(layers_[static_cast<std::size_t>(layer)], state, normalizedTime * length);
    return true;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    // Before the layers are built the list is empty, so the result is a default info.
    if (layer < 0 || layer >= static_cast<int>(layers_.size()) || !layers_[layer].state) {
        return {};
    }
    const LayerState& current = layers_[static_cast<std::size_t>(layer)];
    const ClipPtr& clip = current.state->clip;
    const float length = clip ? clip->length : 0;
    return {current.state->name, length > 0 ? current.time / length : 0, length,
            clip && clip->wrapMode == WrapMode::Loop};
}

void Animator::Evaluate(float deltaTime) {
    EnsureLayers();
    if (!controller) {
        return;
    }
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        // The animator's speed multiplies the state's own: 2 and 0.5 turn a delta of 0.1 into 0.1.
        EvaluateLayer(controller->layers[i], layers_[i], deltaTime * speed);
    }
}

void Animator::EvaluateLayer(const AnimatorLayer& layer, LayerState& current, float deltaTime) {
    for (const AnimatorTransition& transition : layer.transitions) {
        const bool fromHere =
            transition.from.empty() || (current.state && current.state->name == transition.from);
        // Erasing both tests and uses up the trigger, and the order of the test leaves it set when
        // the transition does not start here. As triggers are shared, the first layer with a match
        // takes it from later ones. It is used up even if the target state is not found.
        if (fromHere && triggers_.erase(transition.trigger) > 0) {
            if (const AnimatorState* target = layer.FindState(transition.to)) {
                Enter(current, target, 0);
            }
            break;
        }
    }
    // Read after the transitions, so a state entered above already advances by this delta.
    const AnimatorState* state = current.state;
    if (!state) {
        return;
    }
    Node& node = GetNode();
    // The copied pointer keeps the clip alive while receivers and the sampler run.
    const ClipPtr clip = state->clip;
    const float from = current.fresh ? -1.0f : current.time;
    current.fresh = false;
    float to = current.time + deltaTime * state->speed;
    // Without a clip only the time counts on; there is no end, so `next` is not followed.
    if (!clip) {
        current.time = to;
        return;
    }
    const bool loop = clip->wrapMode == WrapMode::Loop && clip->length > 0;
    if (loop) {
        // Every pass the step went through sends its events; the next pass starts with those at 0.
        const float length = clip->length;
        float start = from;
        // A backward step stops at 0. Going forward with length 2, a time of 1.5 and a step of 3
        // give 4.5: events fire for (1.5, 2], one full pass, then up to 0.5, where the time stays.
        float remaining = std::max(to, 0.0f);
        while (remaining >= length) {
            FireClipEvents(node, *clip, start, length);
            remaining -= length;
            start = -1.0f;
        }
        FireClipEvents(node, *clip, start, remaining);
        current.time = remaining;
        if (clip->sample) {
            clip->sample(node, current.time);
        }
        return;
    }
    const bool ended = to >= clip->length;
    current.time = ended ? clip->length : to;
    FireClipEvents(node, *clip, from, current.time);
    if (clip->sample) {
        clip->sample(node, current.time);
    }
    // The last pose and events are done by now. The next state starts at 0 on the following
    // evaluation, and time beyond the end is dropped. Without a next state the layer holds its
    // last pose.
    if (ended && !state->next.empty()) {
        if (const AnimatorState* next = layer.FindState(state->next)) {
            Enter(current, next, 0);
        }
    }
}

void Animator::Awake() {
    EnsureLayers();
}

void Animator::Update() {
    Evaluate(useUnscaledTime ? Time::GetUnscaledDeltaTime() : Time::GetDeltaTime());
}

}  // namespace engine::ui

#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/AnimatorController.h"

namespace engine::ui {

struct AnimatorStateInfo {
    std::string name;
    // Time in the state divided by the clip length (0 for a clip without length); passes 1 while a
    // looping clip keeps playing.
    float normalizedTime = 0;
    float length = 0;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

// Plays a controller's states on its node, evaluated every frame with the frame's scaled delta (or the
// unscaled one). Each evaluation: a set trigger that has a transition from the current state (or from
// any state) moves to its target and is used up; then time advances, the clip is sampled and the clip's
// events in the time passed are sent; a clip that ends moves on to the state's next state.
class Animator : public Cloneable<Animator> {
public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1;
    bool useUnscaledTime = false;

    void SetTrigger(const std::string& name) { triggers_.insert(name); }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    bool IsTriggerSet(const std::string& name) const { return triggers_.contains(name); }

    bool HasState(int layer, std::string_view stateName) const;
    // Starts a state at a normalized time; false (logged) when the layer has no such state.
    bool Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    int GetLayerCount() const;

    // Evaluates all layers by `deltaTime` seconds (times `speed`); 0 applies the current pose.
    void Evaluate(float deltaTime);

    void Awake() override;
    void Update() override;

private:
    struct LayerState {
        const AnimatorState* state = nullptr;
        float time = 0;
        // Events at the state's start fire on its first evaluation.
        bool fresh = true;
    };

    const AnimatorLayer* Layer(int layer) const;
    void EnsureLayers();
    void Enter(LayerState& layerState, const AnimatorState* state, float time);
    void EvaluateLayer(const AnimatorLayer& layer, LayerState& layerState, float deltaTime);

    std::vector<LayerState> layers_;
    std::set<std::string> triggers_;
};

}  // namespace engine::ui

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/AnimationClip.h"

namespace engine::ui {

// A state machine of named states, each playing one clip. Triggers move from a state (or from any
// state, when `from` is empty) to another; a state can name the state that follows when its clip ends.
struct AnimatorState {
    std::string name;
    ClipPtr clip;
    float speed = 1;
    std::string next;
};

struct AnimatorTransition {
    std::string from;
    std::string trigger;
    std::string to;
};

struct AnimatorLayer {
    std::string name;
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    const AnimatorState* FindState(std::string_view stateName) const;
};

struct AnimatorController {
    std::vector<AnimatorLayer> layers;

    // Every clip of every state, once each.
    std::vector<ClipPtr> GetAnimationClips() const;
};

}  // namespace engine::ui

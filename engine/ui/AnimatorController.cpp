/*
 * Looks up states by name and gathers the clips a controller uses, both by plain scans in list
 * order.
 */
#include "engine/ui/AnimatorController.h"

#include <algorithm>

namespace engine::ui {

// The first of several equal names wins. The pointer leads into `states` and holds only while that
// vector is unchanged.
const AnimatorState* AnimatorLayer::FindState(std::string_view stateName) const {
    auto it = std::find_if(states.begin(), states.end(),
                           [&](const AnimatorState& s) { return s.name == stateName; });
    return it == states.end() ? nullptr : &*it;
}

std::vector<ClipPtr> AnimatorController::GetAnimationClips() const {
    std::vector<ClipPtr> clips;
    for (const AnimatorLayer& layer : layers) {
        for (const AnimatorState& state : layer.states) {
            // Compares pointers, so two clips with the same name both count.
            if (state.clip && std::find(clips.begin(), clips.end(), state.clip) == clips.end()) {
                clips.push_back(state.clip);
            }
        }
    }
    return clips;
}

}  // namespace engine::ui

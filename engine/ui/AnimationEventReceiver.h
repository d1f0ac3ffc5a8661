#pragma once

#include "engine/ui/AnimationClip.h"

namespace engine::ui {

// Implemented by components that take the timed events of the clips played on their node.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

// Sends the events of `clip` whose time lies in (from, to] to the receivers on `node`.
void FireClipEvents(Node& node, const AnimationClip& clip, float from, float to);

}  // namespace engine::ui

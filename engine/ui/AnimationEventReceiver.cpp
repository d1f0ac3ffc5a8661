/*
 * Delivers a clip's events, in list order rather than time order, to the enabled receivers on a
 * node.
 */
#include "engine/ui/AnimationEventReceiver.h"

#include "engine/Node.h"

namespace engine::ui {

void FireClipEvents(Node& node, const AnimationClip& clip, float from, float to) {
    for (const AnimationEvent& event : clip.events) {
        // Excluding the start lets consecutive ranges share a boundary without sending its event
        // twice.
        if (event.time <= from || event.time > to) {
            continue;
        }
        for (Component* component : node.GetComponents<Component>()) {
            if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(component);
                receiver && component->IsEnabled()) {
                receiver->OnAnimationEvent(event);
            }
        }
    }
}

}  // namespace engine::ui

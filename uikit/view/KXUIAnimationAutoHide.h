#pragma once

#include "engine/Component.h"
#include "engine/ui/AnimationEventReceiver.h"

namespace kx {

// Hides its node when an animation clip reaches its "OnEndAnimationEvent" event.
class KXUIAnimationAutoHide : public engine::Cloneable<KXUIAnimationAutoHide>,
                              public engine::ui::AnimationEventReceiver {
public:
    void OnEndAnimationEvent();

    void OnAnimationEvent(const engine::ui::AnimationEvent& event) override;
};

}  // namespace kx

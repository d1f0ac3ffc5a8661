#pragma once

#include <vector>

#include "engine/Component.h"
#include "foundation/nodes/ComponentUtil.h"

namespace kx {

// Puts the tweens of a scrolled list's rows back at rest.
class KXUIScrollViewTween : public engine::Cloneable<KXUIScrollViewTween> {
public:
    // Every tween of kind `Tween` on this node and below is switched off, reset to its beginning and
    // takes the value it now shows as its start value.
    template <class Tween>
    void ResetTweens() {
        std::vector<Tween*> tweens;
        ComponentUtil::CollectInChildren(&GetNode(), tweens);
        for (Tween* tween : tweens) {
            tween->SetEnabled(false);
            tween->ResetToBeginning();
            tween->from = tween->GetValue();
        }
    }
};

}  // namespace kx

#pragma once

#include "engine/Node.h"
#include "ingameui/effects/StageStartEffect.h"
#include "ingameui/main/KXUIIngameMain.h"

namespace kx::testing {

// The stage's opening banner while it shows on the main screen's effect layer; none otherwise.
inline KXUIEffect_StageStartDirect* ShownStageBanner(KXUIIngameMain* screen) {
    engine::Node* layer = screen != nullptr ? screen->GetEffectParent() : nullptr;
    for (std::size_t i = 0; layer != nullptr && i < layer->GetChildCount(); ++i) {
        engine::Node* child = layer->GetChild(i);
        auto* banner = child->GetComponent<KXUIEffect_StageStartDirect>();
        if (banner != nullptr && child->IsActiveSelf()) {
            return banner;
        }
    }
    return nullptr;
}

}  // namespace kx::testing

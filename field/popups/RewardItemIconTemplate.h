#pragma once

#include "engine/Node.h"
#include "engine/ui/Geometry.h"

namespace kx {

class KXUIRewardItemIcon;

// The reward icon's template: the item picture, its count under it and the (hidden) slider group.
class RewardItemIconTemplate {
public:
    static constexpr float kSize = 110;

    // Builds the icon's parts on `root`, sized to `box` around the node's origin.
    static KXUIRewardItemIcon* Build(engine::Node& root, const engine::ui::Rect& box);
    static void Register();
};

}  // namespace kx

#pragma once

#include "engine/Node.h"
#include "engine/Ref.h"

namespace engine::ui {

// One anchored edge: it sits at `relative` of the way between the target's two matching edges (0: the
// left or bottom one, 1: the right or top one), plus `absolute` UI units.
struct AnchorPoint {
    Ref<Node> target;
    float relative = 0;
    float absolute = 0;

    void Set(Node* node, float relativeTo, float offset) {
        target = node;
        relative = relativeTo;
        absolute = offset;
    }
    void Clear() { *this = AnchorPoint{}; }
    bool IsSet() const { return static_cast<bool>(target); }
};

}  // namespace engine::ui

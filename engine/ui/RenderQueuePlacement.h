#pragma once

#include "engine/ui/DrawCall.h"
#include "engine/ui/UIPanel.h"

namespace engine::ui {

// Our renderer orders whole panels, not materials: a render queue asked of a panel becomes a place in
// the panel order. The panel joins the sorting order of the followed draw call and takes a depth as far
// from that draw call's panel as the queue is from the draw call's queue, so queue + 1 draws just in front
// of it, queue - 1 just behind, and the same queue together with it.
struct RenderQueuePlacement {
    // Nothing for a draw call without a panel (a widget not drawn yet).
    static void Place(UIPanel& panel, const DrawCall& followed, int renderQueue);
};

}  // namespace engine::ui

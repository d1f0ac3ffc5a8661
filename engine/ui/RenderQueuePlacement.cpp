/*
 * Turns a queue difference into a depth difference: queue 12 against a draw call's 10 on depth 5
 * gives depth 7.
 */
#include "engine/ui/RenderQueuePlacement.h"

namespace engine::ui {

void RenderQueuePlacement::Place(UIPanel& panel, const DrawCall& followed, int renderQueue) {
    if (followed.panel == nullptr) {
        return;
    }
    panel.SetSortingOrder(followed.sortingOrder);
    panel.SetDepth(followed.panel->GetDepth() + (renderQueue - followed.renderQueue));
}

}  // namespace engine::ui

/*
 * Remembers even a failed panel lookup, so a panel added after the first call is not found.
 */
#include "uikit/grid/UIReuseScrollView.h"

#include "engine/Node.h"

namespace kx {

engine::ui::UIPanel* UIReuseScrollView::GetPanel() {
    if (!panelLookedUp_) {
        panelLookedUp_ = true;
        panel_ = GetNode().GetComponent<engine::ui::UIPanel>();
    }
    return panel_.Get();
}

}  // namespace kx

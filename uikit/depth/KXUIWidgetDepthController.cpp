/*
 * Records the subtree's widget depths as bases and rewrites depths from them whenever offset or
 * extra changes, so repeated shifts do not add up. CalcWidgetList has to run first, or there is
 * nothing to move.
 */
#include "uikit/depth/KXUIWidgetDepthController.h"

#include "engine/Node.h"
#include "foundation/nodes/ComponentUtil.h"

namespace kx {

void KXUIWidgetDepthController::CalcWidgetList() {
    entries_.clear();
    std::vector<engine::ui::UIWidget*> widgets;
    ComponentUtil::CollectInChildren(&GetNode(), widgets);
    for (engine::ui::UIWidget* widget : widgets) {
        if (!m_IgnoreName.empty() && widget->GetNode().GetName() == m_IgnoreName) {
            continue;
        }
        entries_.push_back({widget, widget->GetDepth()});
    }
}

void KXUIWidgetDepthController::ModDepth(int offset) {
    if (offset == offset_) {
        return;
    }
    offset_ = offset;
    Apply();
}

void KXUIWidgetDepthController::SetAddDepth(int extra) {
    if (extra == extra_) {
        return;
    }
    extra_ = extra;
    Apply();
}

// Clears the offset but keeps the extra: base 5 with offset 10 and extra 2 sits at 17, and drops
// to 7 here.
void KXUIWidgetDepthController::ResetDepth() {
    if (offset_ == 0) {
        return;
    }
    offset_ = 0;
    Apply();
}

void KXUIWidgetDepthController::Apply() {
    for (const WidgetDepthEntry& entry : entries_) {
        if (engine::ui::UIWidget* widget = entry.widget.Get()) {
            widget->SetDepth(entry.baseDepth + offset_ + extra_);
        }
    }
}

}  // namespace kx

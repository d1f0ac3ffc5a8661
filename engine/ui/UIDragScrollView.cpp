/*
 * Passes presses and drags on to a scroll view, which is looked up through the parents when the
 * reference is empty and then kept; with none found, the events are dropped.
 */
#include "engine/ui/UIDragScrollView.h"

#include "engine/CloneMap.h"
#include "engine/Node.h"

namespace engine::ui {

UIScrollView* UIDragScrollView::Find() {
    if (!scrollView) {
        scrollView = GetNode().GetComponentInParent<UIScrollView>();
    }
    return scrollView.Get();
}

void UIDragScrollView::OnPress(bool pressed) {
    if (UIScrollView* view = Find()) {
        view->Press(pressed);
    }
}

void UIDragScrollView::OnDrag(Vec2 delta) {
    if (UIScrollView* view = Find()) {
        view->Drag(delta);
    }
}

}  // namespace engine::ui

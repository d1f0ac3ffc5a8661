/*
 * Tracks drags through the scroll view's start and finish events and, while one lasts, looks on
 * each Update for a child near the panel's centre. Awake finds the components it works with and
 * installs the handlers. remembered_ holds the last centred child, so Update sets the centre only
 * when another child takes over.
 */
#include "uikit/grid/UICenterOnChildEx.h"

#include <cmath>
#include <utility>

#include "engine/ui/UIPanel.h"

namespace kx {

void UICenterOnChildEx::Awake() {
    engine::Node& node = GetNode();
    center_ = node.GetComponent<engine::ui::UICenterOnChild>();
    if (auto* center = center_.Get()) {
        engine::Ref<UICenterOnChildEx> self(this);
        // Centring reported by the component itself also lands in remembered_, so Update does not
        // set the same child again. The handler goes through a Ref because it can outlive this
        // object.
        center->onCenter.push_back([self](engine::Node* child) {
            if (UICenterOnChildEx* alive = self.Get()) {
                alive->remembered_ = child;
            }
        });
    }
    grid_ = node.GetComponent<engine::ui::UIGrid>();
    scrollView_ = node.GetComponentInParent<engine::ui::UIScrollView>();
    HookScrollView();
}

// The scroll view has one handler per event: the ones it had keep running before ours.
void UICenterOnChildEx::HookScrollView() {
    engine::ui::UIScrollView* view = scrollView_.Get();
    if (!view) {
        return;
    }
    engine::Ref<UICenterOnChildEx> self(this);
    auto chain = [self](std::function<void()> previous, bool dragging) {
        return [self, previous = std::move(previous), dragging] {
            if (previous) {
                previous();
            }
            if (UICenterOnChildEx* alive = self.Get()) {
                alive->dragging_ = dragging;
            }
        };
    };
    // chain takes its copy of the old handler before the assignment replaces it, so hooking twice
    // nests the handlers instead of dropping one.
    view->onDragStarted = chain(view->onDragStarted, true);
    view->onDragFinished = chain(view->onDragFinished, false);
}

void UICenterOnChildEx::Update() {
    if (!dragging_) {
        return;
    }
    engine::ui::UICenterOnChild* center = center_.Get();
    if (!center) {
        return;
    }
    engine::Node* child = FindCenteredChild();
    // A null child, as in a gap between cells, leaves the last centre in place.
    if (child && child != remembered_.Get()) {
        center->SetCentered(child);
        remembered_ = child;
    }
}

engine::Node* UICenterOnChildEx::FindCenteredChild() const {
    const engine::ui::UIScrollView* view = scrollView_.Get();
    const engine::ui::UIGrid* grid = grid_.Get();
    const engine::ui::UIPanel* panel = view ? view->GetPanel() : nullptr;
    if (!panel || !grid) {
        return nullptr;
    }
    // The box and the children's positions are compared in the panel's own space.
    const engine::Transform& panelSpace = panel->GetNode().GetTransform();
    const engine::ui::Rect world = panel->GetWorldClipRect();
    const engine::Vec3 middle =
        panelSpace.InverseTransformPoint({(world.x0 + world.x1) * 0.5f, (world.y0 + world.y1) * 0.5f, 0});
    const float halfWidth = grid->cellWidth * 0.5f;
    const float halfHeight = grid->cellHeight * 0.5f;
    const engine::Node& node = GetNode();
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        engine::Node* child = node.GetChild(i);
        if (!child->IsActiveInHierarchy()) {
            continue;
        }
        const engine::Vec3 at = panelSpace.InverseTransformPoint(child->GetTransform().GetPosition());
        // Both limits are inclusive: with cellWidth 100 and the middle at x 0, children at -50 and
        // 50 on the same line both match, and the lower child index wins.
        if (std::abs(at.x - middle.x) <= halfWidth && std::abs(at.y - middle.y) <= halfHeight) {
            return child;
        }
    }
    return nullptr;
}

}  // namespace kx

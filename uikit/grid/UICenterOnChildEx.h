#pragma once

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"

namespace kx {

// Reports the child under the centre of a dragged grid at once, instead of when the drag ends: while the
// list is dragged, the first active child inside a cell-sized box around the panel's centre becomes the
// centre-on-child component's centred object.
class UICenterOnChildEx : public engine::Cloneable<UICenterOnChildEx> {
public:
    UICenterOnChildEx() = default;
    // A copy starts unhooked; it finds its own parts when it wakes.
    UICenterOnChildEx(const UICenterOnChildEx& other) : Cloneable(other) {}

    bool IsDragging() const { return dragging_; }

    void Awake() override;
    void Update() override;

private:
    void HookScrollView();
    engine::Node* FindCenteredChild() const;

    engine::Ref<engine::ui::UICenterOnChild> center_;
    engine::Ref<engine::ui::UIGrid> grid_;
    engine::Ref<engine::ui::UIScrollView> scrollView_;
    engine::Ref<engine::Node> remembered_;
    bool dragging_ = false;
};

}  // namespace kx

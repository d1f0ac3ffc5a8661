#include "engine/ui/UIDrawList.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "engine/Node.h"
#include "engine/ui/UIPanel.h"

namespace engine::ui {

int UIDrawList::PanelIndexOf(const UIPanel* panel) {
    for (std::size_t i = panels_.size(); i-- > 0;) {
        if (panels_[i].panel == panel) {
            return static_cast<int>(i);
        }
    }
    PanelInfo& info = panels_.emplace_back();
    info.panel = panel;
    info.firstSeen = static_cast<int>(panels_.size());
    if (panel) {
        info.sortingOrder = panel->GetSortingOrder();
        info.depth = panel->GetDepth();
        info.alpha = panel->GetFinalAlpha();
        info.clipped = panel->GetEffectiveWorldClip(&info.clip);
    } else {
        info.firstSeen = -1;
    }
    return static_cast<int>(panels_.size() - 1);
}

void UIDrawList::Build() {
    panels_.clear();
    entries_.clear();
    const auto& widgets = UIWidget::GetDrawableWidgets();
    // As much room as the widget list has: a few more widgets shown than ever before grow the lists only
    // when the widget list itself grows, which it does by doubling.
    entries_.reserve(widgets.capacity());
    // A drawn widget names at most one panel not seen before.
    panels_.reserve(widgets.capacity());
    panelOrder_.reserve(widgets.capacity());
    for (const UIWidget* widget : widgets) {
        if (!widget->GetNode().IsActiveInHierarchy()) {
            continue;
        }
        const UIPanel* panel = widget->GetPanel();
        const int panelIndex = PanelIndexOf(panel);
        const PanelInfo& info = panels_[static_cast<std::size_t>(panelIndex)];
        Color color = widget->GetColor();
        color.a *= info.alpha;
        // A widget faded out is left before its world box is worked out.
        if (color.a <= 0) {
            continue;
        }
        const DrawItem item{widget, panel, widget->GetWorldCorners(), info.clipped, info.clip, color};
        if (item.clipped && item.world.Intersect(item.clip).IsEmpty()) {
            continue;
        }
        entries_.push_back({item, panelIndex, widget->GetDepth(), widget->GetEnableOrder()});
    }

    // Panels without a panel component (first seen -1) sort before every real panel.
    panelOrder_.resize(panels_.size());
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        panelOrder_[i] = static_cast<int>(i);
    }
    std::sort(panelOrder_.begin(), panelOrder_.end(), [this](int ia, int ib) {
        const PanelInfo& a = panels_[static_cast<std::size_t>(ia)];
        const PanelInfo& b = panels_[static_cast<std::size_t>(ib)];
        const bool aNone = a.panel == nullptr;
        const bool bNone = b.panel == nullptr;
        if (aNone != bNone) {
            return aNone;
        }
        return std::tie(a.sortingOrder, a.depth, a.firstSeen) <
               std::tie(b.sortingOrder, b.depth, b.firstSeen);
    });
    for (std::size_t i = 0; i < panelOrder_.size(); ++i) {
        panels_[static_cast<std::size_t>(panelOrder_[i])].rank = static_cast<int>(i);
    }

    const auto rankOf = [this](const Entry& entry) {
        return panels_[static_cast<std::size_t>(entry.panelIndex)].rank;
    };
    std::sort(entries_.begin(), entries_.end(), [&rankOf](const Entry& a, const Entry& b) {
        return std::make_tuple(rankOf(a), a.depth, a.order) < std::make_tuple(rankOf(b), b.depth, b.order);
    });
    items_.clear();
    items_.reserve(entries_.capacity());
    for (const Entry& entry : entries_) {
        const PanelInfo& info = panels_[static_cast<std::size_t>(entry.panelIndex)];
        const_cast<UIWidget*>(entry.item.widget)
            ->SetDrawCall({entry.item.panel, 3000 + info.rank, info.sortingOrder});
        items_.push_back(entry.item);
    }
}

}  // namespace engine::ui

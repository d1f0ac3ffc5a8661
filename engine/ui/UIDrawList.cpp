#include "engine/ui/UIDrawList.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "engine/Node.h"
#include "engine/ui/UIPanel.h"

namespace engine::ui {

namespace {

struct PanelInfo {
    int rank = 0;
    int sortingOrder = 0;
    int depth = 0;
    int firstSeen = 0;
    float alpha = 1;
    bool clipped = false;
    Rect clip;
};

struct Entry {
    DrawItem item;
    const PanelInfo* panel;
    int depth;
    std::uint64_t order;
};

}  // namespace

void UIDrawList::Build() {
    std::unordered_map<const UIPanel*, PanelInfo> panels;
    std::vector<Entry> entries;
    const auto& widgets = UIWidget::GetEnabledWidgets();
    entries.reserve(widgets.size());
    for (const UIWidget* widget : widgets) {
        if (widget->GetDrawKind() == DrawKind::None || !widget->GetNode().IsActiveInHierarchy()) {
            continue;
        }
        const UIPanel* panel = widget->GetPanel();
        auto [it, added] = panels.try_emplace(panel);
        PanelInfo& info = it->second;
        if (added) {
            info.firstSeen = static_cast<int>(panels.size());
            if (panel) {
                info.sortingOrder = panel->GetSortingOrder();
                info.depth = panel->GetDepth();
                info.alpha = panel->GetFinalAlpha();
                info.clipped = panel->GetEffectiveWorldClip(&info.clip);
            } else {
                info.firstSeen = -1;
            }
        }
        DrawItem item{widget, panel, widget->GetWorldCorners(), info.clipped, info.clip, widget->GetColor()};
        item.color.a *= info.alpha;
        if (item.color.a <= 0 || (item.clipped && item.world.Intersect(item.clip).IsEmpty())) {
            continue;
        }
        entries.push_back({item, &info, widget->GetDepth(), widget->GetEnableOrder()});
    }

    // Panels without a panel component (first seen -1) sort before every real panel.
    std::vector<std::pair<const UIPanel*, PanelInfo*>> order;
    order.reserve(panels.size());
    for (auto& [panel, info] : panels) {
        order.emplace_back(panel, &info);
    }
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        const bool aNone = a.first == nullptr;
        const bool bNone = b.first == nullptr;
        if (aNone != bNone) {
            return aNone;
        }
        return std::tie(a.second->sortingOrder, a.second->depth, a.second->firstSeen) <
               std::tie(b.second->sortingOrder, b.second->depth, b.second->firstSeen);
    });
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i].second->rank = static_cast<int>(i);
    }

    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.panel->rank, a.depth, a.order) < std::tie(b.panel->rank, b.depth, b.order);
    });
    items_.clear();
    items_.reserve(entries.size());
    for (const Entry& entry : entries) {
        const_cast<UIWidget*>(entry.item.widget)
            ->SetDrawCall({entry.item.panel, 3000 + entry.panel->rank, entry.panel->sortingOrder});
        items_.push_back(entry.item);
    }
}

}  // namespace engine::ui

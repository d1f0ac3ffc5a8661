#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Color.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

// One widget as it is to be drawn: its box in world space, the clip rectangle of its panels, and its
// colour with the panels' alpha applied.
struct DrawItem {
    const UIWidget* widget = nullptr;
    const UIPanel* panel = nullptr;
    Rect world;
    bool clipped = false;
    Rect clip;
    Color color;
};

// Collects the enabled widgets in drawing order: panels by sorting order, then depth, then the order in
// which they were first seen; inside a panel, widgets by depth, then enable order. Widgets outside any
// panel draw first. Invisible widgets (zero alpha, fully clipped away, nothing to draw) are left out.
// Each drawn widget learns its draw call.
// Every buffer is kept from one build to the next, so a frame like the last one allocates nothing.
class UIDrawList {
public:
    void Build();
    const std::vector<DrawItem>& GetItems() const { return items_; }

private:
    struct PanelInfo {
        const UIPanel* panel = nullptr;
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
        int panelIndex;
        int depth;
        std::uint64_t order;
    };

    int PanelIndexOf(const UIPanel* panel);

    std::vector<PanelInfo> panels_;
    std::vector<Entry> entries_;
    std::vector<int> panelOrder_;
    std::vector<DrawItem> items_;
};

}  // namespace engine::ui

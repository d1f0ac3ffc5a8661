#pragma once

namespace engine::ui {

class UIPanel;

// Where a widget was drawn in the last built frame: its panel's place in the panel order (render queue
// 3000 upwards) and sorting order. Zero values before the widget was first drawn.
struct DrawCall {
    const UIPanel* panel = nullptr;
    int renderQueue = 0;
    int sortingOrder = 0;
};

}  // namespace engine::ui

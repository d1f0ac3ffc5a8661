#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Geometry.h"

namespace engine {
class Node;
}

namespace engine::ui {

// Lays its children out in a table sized by their widgets: `columns` per row (0: one row), each column
// as wide as its widest child and each row as tall as its tallest, plus `padding` on every side of a
// cell. Rows go down (or up). Repositions when it starts and after `repositionNow` was set.
class UITable : public Cloneable<UITable> {
public:
    enum class Direction { Down, Up };

    int columns = 0;
    Direction direction = Direction::Down;
    Vec2 padding;
    bool hideInactive = true;
    bool repositionNow = false;
    std::function<void()> onReposition;

    std::vector<Node*> GetChildList() const;
    void Reposition();

    void Start() override { Reposition(); }
    void Update() override;
};

}  // namespace engine::ui

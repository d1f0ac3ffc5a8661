#pragma once

namespace engine {
class Node;
}

namespace kx {

class KXUIBoard;

// Registers the templates of the cell, corner and border views and of the cell-type objects, and builds
// the board view's node tree (which the in-game screen's template holds).
class CellViewTemplates {
public:
    static constexpr int kCellSize = 78;
    static void Register();
    // Adds the board view's panels, layers and grids under `root` and its KXUIBoard component.
    static KXUIBoard* BuildBoard(engine::Node& root);
};

}  // namespace kx

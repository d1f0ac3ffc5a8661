#pragma once

#include "board/kinds/CellLayoutKinds.h"
#include "boardview/render/CellTypeObjectType.h"

namespace engine {
class Node;
}

namespace kx {

// The board view as the render manager and the block actions drive it; the board view implements it.
class IUIBoard {
public:
    virtual ~IUIBoard() = default;

    // The node under which every block view of the board hangs (the coordinate mapper's layer).
    virtual engine::Node* GetBlockLayer() = 0;
    // The portal mouth of that kind on the cell view at (x, y) plays its effect; nothing without one.
    virtual void PlayPortalEffect(int x, int y, CellTypeObjectType kind) = 0;
    // The side where the moving-walk line through the cell view at (x, y) ends; None without one.
    virtual MovingWalkFarType GetMovingWalkFarTypeEnd(int x, int y) const = 0;
    // Every indicator arrow runs once along the new fall direction (a gravity skill was used).
    virtual void PlayIndicatorDirect(bool moveGravity) = 0;
};

}  // namespace kx

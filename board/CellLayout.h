#pragma once

#include "board/kinds/BoardPoint.h"
#include "board/kinds/CellLayoutKinds.h"

namespace kx {

// What a board position is, independent of the block standing on it.
class CellLayout {
public:
    BoardPoint Position;
    SupplyType Supply = SupplyType::None;
    CellUsableType Usable = CellUsableType::Unusable;
    FulldownDirType FallDir = FulldownDirType::Top;
    PortalRole Portal = PortalRole::None;
    BoardPoint PortalLink = BoardPoint::None();
    MovingWalkType MovingWalk = MovingWalkType::None;
    BoardPoint MovingWalkPrev = BoardPoint::None();
    BoardPoint MovingWalkNext = BoardPoint::None();
    MovingWalkFarType MovingWalkFar = MovingWalkFarType::None;
    BoardPoint Upstream = BoardPoint::None();
    BoardPoint Downstream = BoardPoint::None();

    // Set-up values; the portal and moving-walk links are rewritten whenever those are set up again.
    bool Init();
    void SetPosition(std::int32_t x, std::int32_t y) { Position = {x, y}; }
    void ResetSupply() { Supply = SupplyType::None; }
    void SetPortal(PortalRole role, BoardPoint link) {
        Portal = role;
        PortalLink = link;
    }
    void SetMovingWalkLinks(BoardPoint prev, BoardPoint next) {
        MovingWalkPrev = prev;
        MovingWalkNext = next;
    }
};

}  // namespace kx

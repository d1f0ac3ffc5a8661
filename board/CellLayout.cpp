/*
 * Resets a layout record for reuse, leaving Position, PortalLink and the moving-walk links as they
 * were.
 */
#include "board/CellLayout.h"

namespace kx {

bool CellLayout::Init() {
    Supply = SupplyType::None;
    // Unusable still counts as taken; None would free the record.
    Usable = CellUsableType::Unusable;
    FallDir = FulldownDirType::Top;
    Portal = PortalRole::None;
    MovingWalk = MovingWalkType::None;
    MovingWalkFar = MovingWalkFarType::None;
    Upstream = BoardPoint::None();
    Downstream = BoardPoint::None();
    return true;
}

}  // namespace kx

#pragma once

#include <cstdint>

namespace kx {

// The small views a cell view can show beside its block: the moving-walk fill, the two portal mouths and the
// gravity indicator. Values are fixed.
enum class CellTypeObjectType : std::int32_t {
    None = 0,
    MovingWalkFill = 1,
    PortalSrc = 2,
    PortalDest = 3,
    Indicator = 4,
};

}  // namespace kx

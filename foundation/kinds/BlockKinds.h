#pragma once

#include <cstdint>

// The board's block and cell kinds come from the board's vocabulary; the building grade is named by the
// display helpers and the item table alike.
#include "board/kinds/BlockKinds.h"
#include "board/kinds/CellLayoutKinds.h"

namespace kx {

// Grade of a building item.
enum class BuildingGradeType : int32_t { Building_001 = 0, Building_020 = 19, MaxCount = 20 };

}  // namespace kx

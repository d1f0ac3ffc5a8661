#pragma once

#include "board/CellLayout.h"
#include "board/MarkedRecordPool.h"

namespace kx {

// Recycles layout records; a record whose Usable is None is free.
using CellLayoutPool =
    MarkedRecordPool<CellLayout, CellUsableType, &CellLayout::Usable, CellUsableType::None>;

}  // namespace kx

#pragma once

#include <cstdint>

namespace kx {

// Spawn role of a position.
enum class SupplyType : std::int32_t { None = 0, Normal = 1 };

// Which spawn table feeds a supply position.
enum class SpawnMode : std::int32_t { Global = 0, Manual = 1 };

// None marks a free record in the layout pool.
enum class CellUsableType : std::int32_t { None = 0, Usable = 1, Unusable = 2 };

// A side of a cell.
enum class FulldownDirType : std::int32_t { Top = 0, Bottom = 1, Left = 2, Right = 3 };

enum class PortalRole : std::int32_t { None = 0, Src = 1, Dest = 2 };

// Blocks of a moving walk stand on Fill positions and pass over NotFill ones.
enum class MovingWalkType : std::int32_t { None = 0, Fill = 1, NotFill = 2 };

// Side of the open end of a moving-walk line.
enum class MovingWalkFarType : std::int32_t { None = 0, Left = 1, Right = 2, Top = 3, Bottom = 4 };

// Role of one move inside a hidden stretch of a fall path.
enum class PipeType : std::int32_t { None = 0, PipeSrc = 1, PipeDest = 2, PipeAll = 3 };

}  // namespace kx

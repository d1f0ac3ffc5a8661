#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/StageCellEntry.h"
#include "board/kinds/CellLayoutKinds.h"

namespace kx {

class KXRoundMissionData;

// A supply position of a round and, for Manual, its own spawn table.
struct StageCellLayerEntry {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    kx::SupplyType SupplyType = kx::SupplyType::None;
    kx::SpawnMode SpawnMode = kx::SpawnMode::Global;
    std::vector<StageBlockEntry> SpawnEntries;
};

struct StageTypedCellEntry {
    kx::MovingWalkType MovingWalkType = kx::MovingWalkType::None;
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

// One moving-walk line, in path order.
struct StageListEntry {
    std::vector<StageTypedCellEntry> Coords;
};

// The rows of one round. MissionRows points into the stage record, which the stage category keeps loaded.
struct StageSetupLists {
    std::int32_t StartY = 0;
    std::int32_t Height = 0;
    std::vector<StageBlockEntry> SpawnEntries;
    std::vector<StageCellLayerEntry> SupplyCells;
    const std::vector<std::unique_ptr<KXRoundMissionData>>* MissionRows = nullptr;
};

}  // namespace kx

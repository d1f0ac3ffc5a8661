#pragma once

#include <cstdint>
#include <vector>

#include "board/StageCellEntry.h"
#include "ingame/setup/StageSetupEntries.h"
#include "tables/records/TableEnums.h"

namespace kx {

// A stage record converted into the plain entries that the board and the session are built from.
struct IngameStageSetup {
    std::uint32_t StageUID = 0;
    std::int32_t SizeX = 8;
    std::int32_t SizeY = 8;
    std::int32_t RandomSeed = 0;
    std::uint32_t LayoutCrc = 0;
    StageDifficulty Difficulty = StageDifficulty::Normal;
    float FinishTimeMatchRate = 0.0f;
    float FinishTimeMatchRateFactor = 0.0f;
    std::vector<StageCellEntry> Cells;
    std::vector<StageBlockEntry> SpawnTable;
    std::vector<StageSetupLists> Rounds;
    std::vector<StageRectEntry> Portals;
    std::vector<StageListEntry> MovingWalks;
};

}  // namespace kx

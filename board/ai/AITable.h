#pragma once

#include <cstdint>
#include <vector>

#include "board/kinds/BlockKinds.h"

namespace kx {

// What a row of the AI table scores: a merge block made, or a gimmick or prop hit.
enum class AIPointKind : std::int32_t { MakeBlock = 0, GimmickHit = 1 };

struct AIBlockPoint {
    std::int32_t Point = 0;
    AIPointKind PointType = AIPointKind::MakeBlock;
    kx::VezidErereBlockType VezidErereBlockType = kx::VezidErereBlockType::VezidErereBlock0;
    GimmickType BlockTypeExt = GimmickType::None;
    PropType BlockPropType = PropType::None;
};

// The AI table's values as the move evaluator reads them; the in-game set-up fills it from the AI table.
struct AITable {
    float MissRate = 0.0f;
    std::int32_t BestYLowPosPoint = 0;
    std::int32_t MissionAddBount = 0;
    // Searched in order; the first matching row wins.
    std::vector<AIBlockPoint> AIBlockPointDataList;

    std::int32_t MakeBlockPoints(std::int32_t level) const;
    std::int32_t GimmickHitPoints(GimmickType gimmick, PropType prop) const;
};

}  // namespace kx

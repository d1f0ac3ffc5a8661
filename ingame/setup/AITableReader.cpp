#include "ingame/setup/AITableReader.h"

#include "tables/records/AIRecords.h"

namespace kx {

AITable AITableReader::FromCategory(const KXAICategory* category) {
    AITable table;
    if (category == nullptr) {
        return table;
    }
    table.MissRate = category->MissRate;
    table.BestYLowPosPoint = category->BestYLowPosPoint;
    table.MissionAddBount = category->MissionAddBount;
    table.AIBlockPointDataList.reserve(category->AIBlockPointDataList.size());
    for (const auto& row : category->AIBlockPointDataList) {
        if (row == nullptr) {
            continue;
        }
        table.AIBlockPointDataList.push_back(
            {row->Point,
             row->PointType == AIPointType::GimmickHit ? AIPointKind::GimmickHit : AIPointKind::MakeBlock,
             row->VezidErereBlockType, row->BlockTypeExt, row->BlockPropType});
    }
    return table;
}

}  // namespace kx

/*
 * Copies a loaded AI category into the plain table that the move evaluator reads. The list is
 * emptied and each number overwritten on both paths, so a reused table carries nothing over from
 * an earlier read.
 */
#include "ingame/setup/AITableReader.h"

#include "tables/records/AIRecords.h"

namespace kx {

AITable AITableReader::FromCategory(const KXAICategory* category) {
    AITable table;
    Read(category, table);
    return table;
}

void AITableReader::Read(const KXAICategory* category, AITable& table) {
    table.AIBlockPointDataList.clear();
    // The numbers are zeroed by hand because a reused table may still hold those of another
    // category.
    if (category == nullptr) {
        table.MissRate = 0.0f;
        table.BestYLowPosPoint = 0;
        table.MissionAddBount = 0;
        return;
    }
    table.MissRate = category->MissRate;
    table.BestYLowPosPoint = category->BestYLowPosPoint;
    table.MissionAddBount = category->MissionAddBount;
    table.AIBlockPointDataList.reserve(category->AIBlockPointDataList.size());
    for (const auto& row : category->AIBlockPointDataList) {
        if (row == nullptr) {
            continue;
        }
        // Every point type other than GimmickHit is taken as MakeBlock.
        table.AIBlockPointDataList.push_back(
            {row->Point,
             row->PointType == AIPointType::GimmickHit ? AIPointKind::GimmickHit : AIPointKind::MakeBlock,
             row->VezidErereBlockType, row->BlockTypeExt, row->BlockPropType});
    }
}

}  // namespace kx

/*
 * Scans the AI table's rows in order for points; a lookup that matches no row gives 0, the same as
 * a row worth nothing.
 */
#include "board/ai/AITable.h"

namespace kx {

std::int32_t AITable::MakeBlockPoints(std::int32_t level) const {
    for (const AIBlockPoint& row : AIBlockPointDataList) {
        if (row.PointType == AIPointKind::MakeBlock &&
            static_cast<std::int32_t>(row.VezidErereBlockType) == level) {
            return row.Point;
        }
    }
    return 0;
}

std::int32_t AITable::GimmickHitPoints(GimmickType gimmick, PropType prop) const {
    for (const AIBlockPoint& row : AIBlockPointDataList) {
        if (row.PointType != AIPointKind::GimmickHit) {
            continue;
        }
        // None on the asking side matches no row, so GimmickHitPoints(None, prop) goes by the prop
        // alone.
        if ((gimmick != GimmickType::None && gimmick == row.BlockTypeExt) ||
            (prop != PropType::None && prop == row.BlockPropType)) {
            return row.Point;
        }
    }
    return 0;
}

}  // namespace kx

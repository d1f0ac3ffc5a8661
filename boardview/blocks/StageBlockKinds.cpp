/*
 * Tallies the cells of a board by the display kind they are drawn as, in one pass, with blocks and
 * props counted apart and then joined into parallel lists. Kinds that play may bring in later are
 * entered first with a count of zero, so they are listed even when no cell holds them.
 */
#include "boardview/blocks/StageBlockKinds.h"

#include <algorithm>

#include "board/BoardCell.h"
#include "board/BoardModel.h"
#include "foundation/display/UIDisplayUtil.h"

namespace kx {
namespace {

// Two parallel lists in first-seen order: kinds[i] belongs to counts[i], so both must grow
// together.
struct KindCounts {
    std::vector<BlockObjectType> kinds;
    std::vector<int> counts;

    void Add(BlockObjectType kind, int count) {
        if (kind == BlockObjectType::None) {
            return;
        }
        const auto found = std::find(kinds.begin(), kinds.end(), kind);
        // A count of 0 still enters the kind: Add(Normal, 0) and then two Add(Normal, 1) leave one
        // entry with 2.
        if (found == kinds.end()) {
            kinds.push_back(kind);
            counts.push_back(count);
        } else {
            counts[static_cast<std::size_t>(found - kinds.begin())] += count;
        }
    }
};

}  // namespace

StageBlockKinds StageBlockKinds::Of(const BoardModel& board) {
    KindCounts blocks;
    KindCounts props;
    blocks.Add(BlockObjectType::Normal, 0);
    for (int kind = static_cast<int>(BlockObjectType::VezidErere01);
         kind <= static_cast<int>(BlockObjectType::VezidErere20); ++kind) {
        blocks.Add(static_cast<BlockObjectType>(kind), 0);
    }
    StageBlockKinds stage;
    for (std::int32_t i = 0; i < board.GetCellCount(); ++i) {
        const BoardCell* cell = board.GetCellByIndex(i);
        if (cell == nullptr) {
            continue;
        }
        blocks.Add(UIDisplayUtil::GetBlockObjectType(cell->BlockType, cell->GimmickType,
                                                     static_cast<VezidErereBlockType>(cell->Level)),
                   1);
        props.Add(UIDisplayUtil::GetBlockObjectType(cell->PropType), 1);
        // Position alone decides here, so a cell in the window counts whatever it holds.
        if (board.IsInActiveAreaWithMargin(cell->Position.X, cell->Position.Y)) {
            ++stage.viewCount;
        }
    }
    stage.kinds = std::move(blocks.kinds);
    stage.kinds.insert(stage.kinds.end(), props.kinds.begin(), props.kinds.end());
    stage.counts = std::move(blocks.counts);
    stage.counts.insert(stage.counts.end(), props.counts.begin(), props.counts.end());
    return stage;
}

int StageBlockKinds::CountOf(BlockObjectType kind) const {
    const auto found = std::find(kinds.begin(), kinds.end(), kind);
    return found != kinds.end() ? counts[static_cast<std::size_t>(found - kinds.begin())] : 0;
}

}  // namespace kx

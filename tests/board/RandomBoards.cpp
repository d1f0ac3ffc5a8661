/*
 * Builds a random board from a single stream of draws: first the size, then every cell, then the
 * layouts, and last the portals and the window. Because all choices come from that one stream in a
 * fixed order, a seed gives the same board again, and a draw added or removed shifts everything
 * after it.
 */
#include "tests/board/RandomBoards.h"

namespace kx::testing {

namespace {

// One roll out of 40 picks the kind of cell: 24 plain colours, 4 merge blocks, 2 colours under a
// prop, 3 obstacles, 2 empty cells, 2 without a usable place and 3 prop-only or dummy cells. The
// colour is drawn even when the kind does not use it, and relies on three consecutive enum values
// from Red on.
void FillCell(BoardCell& cell, Draw& draw) {
    const std::int32_t roll = draw.Below(40);
    const auto colour = static_cast<BlockType>(ToInt(BlockType::Red) + draw.Below(3));
    if (roll < 24) {
        cell.SetBlock(colour, GimmickType::Normal, PropType::None, 0, 0, 0, 0, 0);
    } else if (roll < 28) {
        // Merge blocks, level 20 among them (it lends itself to lines but never moves into one).
        const std::int32_t level = draw.OneIn(4) ? kMaxMergeLevel : 1 + draw.Below(2);
        cell.SetBlock(BlockType::Gimmick, GimmickType::G_VezidErere, PropType::None, 1, 0, level, 0, 0);
    } else if (roll < 30) {
        cell.SetBlock(colour, GimmickType::Normal, draw.OneIn(2) ? PropType::Ice : PropType::Bubble, 0, 1, 0,
                      0, 0);
    } else if (roll < 33) {
        static constexpr GimmickType kObstacles[] = {GimmickType::G_Brick, GimmickType::G_RoundWall,
                                                     GimmickType::G_PresentBox, GimmickType::G_Powerplant,
                                                     GimmickType::G_TransmissionTower};
        cell.SetBlock(BlockType::Gimmick, kObstacles[draw.Below(5)], PropType::None, 2, 0, 0, 0, 0);
    } else if (roll < 35) {
        cell.SetBlock(BlockType::Empty, GimmickType::Normal, PropType::None, 0, 0, 0, 0, 0);
    } else if (roll < 37) {
        cell.SetBlock(draw.OneIn(2) ? BlockType::None : BlockType::Unusable, GimmickType::None,
                      PropType::None, 0, 0, 0, 0, 0);
    } else {
        cell.SetBlock(draw.OneIn(2) ? BlockType::OnlyProp : BlockType::Dummy, GimmickType::None,
                      PropType::None, 0, 0, 0, 0, 0);
    }
    // Drawn for every kind of cell, so obstacles and empty cells can carry these flags too.
    cell.SetMatched(draw.OneIn(15));
    cell.SetPropBroken(draw.OneIn(20));
}

}  // namespace

void FillAnyBoard(BoardModel& board, Draw& draw) {
    const std::int32_t sizeX = 3 + draw.Below(8);
    const std::int32_t sizeY = 3 + draw.Below(10);
    board.Setup(sizeX, sizeY, draw.OneIn(3));
    for (BoardCell* cell : board.Cells) {
        FillCell(*cell, draw);
    }
    for (CellLayout* layout : board.Layouts) {
        layout->Usable = draw.OneIn(10) ? CellUsableType::Unusable : CellUsableType::Usable;
        if (draw.OneIn(12)) {
            // Sets only the type on the layout; no line is added to the board's walks.
            layout->MovingWalk = draw.OneIn(2) ? MovingWalkType::NotFill : MovingWalkType::Fill;
        }
    }
    if (board.HasPortals) {
        // A braced list evaluates its draws from left to right, which keeps the stream in a fixed
        // order.
        board.SetupPortals({{draw.Below(sizeX), draw.Below(sizeY), draw.Below(sizeX), draw.Below(sizeY)}});
    }
    if (draw.OneIn(3)) {
        // A round's window of rows, which may reach past the board's bottom.
        const std::int32_t start = draw.Below(sizeY);
        // With 5 rows and start 4 the height is 1 to 3, so the window ends at row 5, 6 or 7. The
        // bound is at least 3, as start stays below sizeY.
        board.SetActiveWindow(0, 0, start, 1 + draw.Below(sizeY + 2 - start));
    }
}

}  // namespace kx::testing

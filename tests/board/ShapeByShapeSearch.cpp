/*
 * Finds the movers in a first pass over the searching shapes only, then asks all shapes, in the
 * finder's order, for their groups at those positions.
 */
#include "tests/board/ShapeByShapeSearch.h"

#include <vector>

namespace kx::testing {

void GroupEveryShapeAtMovers(BoardModel& board, MatchFinder& finder, std::int32_t x0, std::int32_t x1,
                             std::int32_t y0, std::int32_t y1) {
    std::vector<BoardPoint> movers;
    for (std::int32_t i = 0; i < finder.ShapeCount(); ++i) {
        const MatchShape& shape = *finder.GetShape(i);
        for (std::int32_t y = y0; y < y1 && shape.UsedInMoveSearch(); ++y) {
            for (std::int32_t x = x0; x < x1; ++x) {
                if (finder.CheckCell(shape, x, y, x0, x1, y0, y1, true)) {
                    movers.push_back({x, y});
                }
            }
        }
    }
    // The first pass must leave neither flags nor groups behind, or the second would not start
    // from a fresh board.
    board.ClearMatchFlags();
    finder.ReleaseGroups();
    for (std::int32_t i = 0; i < finder.ShapeCount(); ++i) {
        for (const BoardPoint p : movers) {
            finder.CheckCell(*finder.GetShape(i), p.X, p.Y, x0, x1, y0, y1, false);
        }
    }
}

}  // namespace kx::testing

/*
 * Compares two ways of finding matches on thousands of random boards: asking each shape cell by
 * cell, and asking it through bit windows read from colour rows. The slow way is written out in
 * the helpers and gives the expected result; the shapes' window calls and the finder's region
 * searches have to agree with it, down to the order of the results and the address of the pattern.
 * Some of the searches depend on match flags, so these are saved and put back between runs. Every
 * failure names its seed, from which the board can be built again.
 */
#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <vector>

#include "board/MatchColourRows.h"
#include "board/MatchFinder.h"
#include "board/MatchShapeFactory.h"
#include "tests/board/RandomBoards.h"

namespace kx {
namespace {

using testing::Draw;
using testing::FillAnyBoard;

// The window search rests on these limits: an offset beyond the window's reach could not be looked
// up, and a shape's fitting patterns are held in one 32-bit word.
TEST(ShapeWindowSearchTest, EveryPatternOfEveryShapeFitsItsWindow) {
    MatchShapeFactory factory;
    factory.Init();
    for (std::int32_t kind = 0; kind < static_cast<std::int32_t>(MatchShapeType::MaxCount); ++kind) {
        const auto shape = factory.Create(static_cast<MatchShapeType>(kind));
        EXPECT_LE(shape->Patterns().size(), 32u) << "shape " << kind << ": one bit per pattern";
        for (const MatchPattern& pattern : shape->Patterns()) {
            for (const BoardPoint offset : pattern) {
                EXPECT_TRUE(MatchWindow::Reaches(offset))
                    << "shape " << kind << " offset " << offset.ToString();
            }
            const MatchWindow window = MatchWindow::Of(pattern);
            // As many bits as offsets means that no offset was dropped and no two share a square.
            EXPECT_EQ(std::popcount(window.Low) + std::popcount(window.High),
                      static_cast<int>(pattern.size()))
                << "shape " << kind;
        }
    }
}

// The match flags of every cell, to start each search from the same board.
struct Flags {
    explicit Flags(const BoardModel& board) : board(board) {
        for (const BoardCell* cell : board.Cells) {
            // Packs both flags into one value: 1 for matched, 2 for a broken prop, 3 for both.
            saved.push_back(static_cast<char>(cell->Matched + 2 * cell->PropBroken));
        }
    }
    // Can be const because the board holds pointers to its cells, and it is the cells that change.
    // Values go back by index, so the cell list must be the same as when the flags were saved.
    void Restore() const {
        for (std::size_t i = 0; i < saved.size(); ++i) {
            board.Cells[i]->SetMatched((saved[i] & 1) != 0);
            board.Cells[i]->SetPropBroken((saved[i] & 2) != 0);
        }
    }
    // Reads the flags as they stand now, not the saved ones, so that a test can compare before and
    // after a search.
    std::vector<bool> Matched() const {
        std::vector<bool> matched;
        for (const BoardCell* cell : board.Cells) {
            matched.push_back(cell->Matched);
        }
        return matched;
    }

    const BoardModel& board;
    std::vector<char> saved;
};

// What the rows hold of each position: its matchable colour and whether its window shows it.
std::vector<BlockType> MatchableColours(const BoardModel& board, const MatchColourRows& rows) {
    std::vector<BlockType> colours;
    for (std::int32_t y = 0; y < board.SizeY; ++y) {
        for (std::int32_t x = 0; x < board.SizeX; ++x) {
            const BlockType colour = rows.MatchableColourAt({x, y});
            // A window holding only the offset (0,0) asks whether the position sees itself. The
            // window is requested only for a real colour.
            const bool shown = colour != BlockType::None &&
                               rows.MatchableWindow({x, y}, colour).Holds(MatchWindow::Of({{0, 0}}));
            colours.push_back(shown ? colour : BlockType::None);
        }
    }
    return colours;
}

// The standing patterns the long way: every searching shape's FindPatternAt, position by position, marking
// as it goes when `mark` is set.
template <typename Keep>
std::vector<BoardPoint> StandingTheLongWay(const BoardModel& board, const MatchFinder& finder,
                                           std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1,
                                           Keep keep, bool mark) {
    std::vector<BoardPoint> points;
    for (std::int32_t i = 0; i < finder.ShapeCount(); ++i) {
        const MatchShape& shape = *finder.GetShape(i);
        for (std::int32_t y = y0; y < y1 && shape.UsedInMoveSearch(); ++y) {
            for (std::int32_t x = x0; x < x1; ++x) {
                BoardCell* cell = board.GetCell(x, y);
                // The region may reach past the board, so null cells are skipped first; the
                // pattern is then sought for the cell's own match type.
                if (cell != nullptr && keep(*cell) && shape.FindPatternAt({x, y}, cell->GetMatchType())) {
                    // Without `mark` the flag keeps its value. With it, the cell is flagged before
                    // the next one is tested, so a find can affect later shapes and positions; the
                    // order of the loops is part of the result.
                    cell->SetMatched(cell->Matched || mark);
                    points.push_back({x, y});
                }
            }
        }
    }
    return points;
}

// Both ends of a swap must lie in the active area and must not be NotFill positions; a position
// without a layout passes the second test.
bool IsSwapEnd(const BoardModel& board, BoardPoint p) {
    const CellLayout* layout = board.GetCellLayout(p.X, p.Y);
    return board.IsInActiveArea(p.X, p.Y) &&
           (layout == nullptr || layout->MovingWalk != MovingWalkType::NotFill);
}

// What two swap results must share to count as the same.
struct GroupKey {
    MatchShapeType shape;
    BoardPoint from;
    BoardPoint to;
    // Compared by address: it has to be the same entry of the shape's table, not merely one with
    // equal offsets.
    const MatchPattern* offsets;
    // The block the group makes, if any.
    std::optional<BlockCreateSpec> created;
    friend bool operator==(const GroupKey& a, const GroupKey& b) {
        return a.shape == b.shape && a.from == b.from && a.to == b.to && a.offsets == b.offsets &&
               a.created.has_value() == b.created.has_value() &&
               (!a.created.has_value() || a.created->Level == b.created->Level);
    }
};

// Each key is copied before its group is released, and the list is then emptied of the moved-out
// pointers, because the next SwapTest appends to it.
std::vector<GroupKey> TakeKeys(MatchGroupList& groups) {
    std::vector<GroupKey> keys;
    for (auto& group : groups) {
        keys.push_back({group->Shape, group->From, group->To, group->Offsets, group->CreateSpec});
        MatchGroup::Release(std::move(group));
    }
    groups.clear();
    return keys;
}

std::vector<GroupKey> KeysOf(const SwapCandidateList& candidates) {
    std::vector<GroupKey> keys;
    for (const SwapCandidate& c : candidates) {
        std::optional<BlockCreateSpec> created;
        if (c.MadeLevel) {
            // A candidate carries only the level it would make, so a spec is built from it to give
            // both sides the same form. Only the presence and level of the spec are compared.
            created = MatchShape::MakeMergeBlockSpec(*c.MadeLevel, 0);
        }
        keys.push_back({c.Shape, c.From, c.To, c.Offsets, created});
    }
    return keys;
}

// Each shape asked position by position and swap by swap, once from the cells and once from the windows.
void ExpectWindowsAnswerAsTheCells(const BoardModel& board, const MatchFinder& finder, std::uint32_t seed,
                                   std::map<MatchShapeType, std::int32_t>& found) {
    MatchColourRows rows;
    // One reading serves all shapes and swaps below, as nothing in these loops changes a cell.
    rows.Read(board);
    MatchGroupList groups;
    for (std::int32_t i = 0; i < finder.ShapeCount(); ++i) {
        const MatchShape& shape = *finder.GetShape(i);
        for (std::int32_t y = 0; y < board.SizeY; ++y) {
            for (std::int32_t x = 0; x < board.SizeX; ++x) {
                const BoardPoint at{x, y};
                const BoardCell* cell = board.GetCell(x, y);
                const MatchPattern* expected = shape.FindPatternAt(at, cell->GetMatchType());
                const BlockType colour = rows.MatchableColourAt(at);
                // Without a matchable colour there is no window to ask, and the cell-by-cell
                // answer must then be null as well.
                const MatchPattern* actual = colour == BlockType::None
                                                 ? nullptr
                                                 : shape.FindPatternIn(rows.MatchableWindow(at, colour));
                // Compares pointers, so where several patterns fit, both ways must choose the same
                // one.
                ASSERT_EQ(actual, expected) << "seed " << seed << " shape " << i << " at " << at.ToString();
                found[shape.GetShapeType()] += expected != nullptr ? 1 : 0;

                for (const BoardPoint to : {BoardPoint{x + 1, y}, BoardPoint{x - 1, y}, BoardPoint{x, y + 1},
                                            BoardPoint{x, y - 1}}) {
                    const BoardCell* target = board.GetCell(to.X, to.Y);
                    // Skips neighbours off the board, blocks that cannot match and ends that
                    // refuse a swap, because the window call is given only moves that passed these
                    // checks.
                    if (target == nullptr || !cell->IsMatchable() || !IsSwapEnd(board, at) ||
                        !IsSwapEnd(board, to)) {
                        continue;
                    }
                    shape.SwapTest(to, at, target, cell, groups);
                    const std::vector<GroupKey> expectedGroups = TakeKeys(groups);
                    MatchWindow line = rows.LineWindow(to, cell->GetMatchType());
                    // The window is centred on the target and still shows the mover at its old
                    // place. Moving from (2,0) to (3,0), that is offset (-1,0), and it must not
                    // count towards the line.
                    line.Clear(BoardPoint::Subtract(at, to));
                    // The keys are taken after the clearing above; taken earlier, they could still
                    // hold the bit of the old place.
                    const SwapMove move{at,
                                        to,
                                        cell->Level,
                                        static_cast<std::uint32_t>(SwapIndexOf(at, to, board.SizeX)),
                                        line,
                                        line.AxialKey(),
                                        line.OuterKey()};
                    SwapCandidateList candidates;
                    shape.SwapTestIn(std::span(&move, 1), candidates);
                    // Compares whole lists, so a missing group, an extra one or a different order
                    // fails.
                    ASSERT_TRUE(KeysOf(candidates) == expectedGroups)
                        << "seed " << seed << " shape " << i << " swap " << at.ToString() << " "
                        << to.ToString();
                }
            }
        }
    }
}

TEST(ShapeWindowSearchTest, AgreesWithEachShapeCellByCellOnRandomBoards) {
    BoardModel board;
    MatchFinder finder;
    std::map<MatchShapeType, std::int32_t> found;
    std::int32_t boardsWithPatterns = 0;
    constexpr std::uint32_t kBoards = 3000;
    for (std::uint32_t seed = 1; seed <= kBoards; ++seed) {
        Draw draw(seed);
        FillAnyBoard(board, draw);
        for (BoardCell* cell : board.Cells) {
            // Drawn from the same stream after the board is filled, so the seed fixes these marks
            // too.
            cell->IsNewBlock = draw.OneIn(2);
        }
        // One finder serves all boards, so it lets go of the previous board's state before it is
        // bound again.
        finder.Release();
        finder.Init(&board, nullptr);
        ExpectWindowsAnswerAsTheCells(board, finder, seed, found);
        // An ASSERT in a helper leaves only that helper, so the test has to stop itself here.
        if (::testing::Test::HasFatalFailure()) {
            return;
        }

        // HasShapeAt asks the line of three alone, for every shape but the pair.
        for (std::int32_t y = 0; y < board.SizeY; ++y) {
            for (std::int32_t x = 0; x < board.SizeX; ++x) {
                const BoardCell* cell = board.GetCell(x, y);
                bool any = false;
                // For a cell that cannot match the loop never runs, and the expected answer stays
                // false.
                for (std::int32_t i = 0; i < finder.ShapeCount() && cell->IsMatchable(); ++i) {
                    const MatchShape& shape = *finder.GetShape(i);
                    any = any || (shape.GetShapeType() != MatchShapeType::Line2 &&
                                  shape.FindPatternAt({x, y}, cell->GetMatchType()) != nullptr);
                }
                ASSERT_EQ(finder.HasShapeAt(cell, {x, y}), any) << "seed " << seed << " at " << x << "," << y;
            }
        }

        // A match is pending only where a new, matchable block inside the active area stands in a
        // shape; old blocks do not count.
        bool pending = false;
        for (std::int32_t y = board.ActiveY0; y < board.ActiveY1; ++y) {
            for (std::int32_t x = board.ActiveX0; x < board.ActiveX1; ++x) {
                const BoardCell* cell = board.GetCell(x, y);
                pending = pending || (cell != nullptr && cell->IsMatchable() && cell->IsNewBlock &&
                                      finder.HasShapeAt(cell, {x, y}));
            }
        }
        ASSERT_EQ(finder.HasPendingMatch(), pending) << "seed " << seed;

        // On a board 3 wide this start lies between -1 and 3 and the width between 0 and 4, so the
        // third region can be empty, begin before the edge or run past it.
        const std::int32_t rx0 = draw.Below(board.SizeX + 2) - 1;
        const std::int32_t ry0 = draw.Below(board.SizeY + 2) - 1;
        const std::int32_t regions[][4] = {
            {0, board.SizeX, 0, board.SizeY},
            {board.ActiveX0, board.ActiveX1, board.ActiveY0, board.ActiveY1},
            {rx0, rx0 + draw.Below(board.SizeX + 2), ry0, ry0 + draw.Below(board.SizeY + 2)},
        };
        // Saved once per board, before any search marks a cell.
        const Flags flags(board);
        const auto any = [](const BoardCell&) { return true; };
        for (const auto& r : regions) {
            const std::string where = "seed " + std::to_string(seed) + " region " + std::to_string(r[0]) +
                                      ".." + std::to_string(r[1]) + " x " + std::to_string(r[2]) + ".." +
                                      std::to_string(r[3]);
            const std::vector<BoardPoint> standing =
                StandingTheLongWay(board, finder, r[0], r[1], r[2], r[3], any, false);
            // Adds one per region, so a single board can count up to three times towards the total
            // checked at the end.
            boardsWithPatterns += standing.empty() ? 0 : 1;
            ASSERT_EQ(finder.HasAnyPattern(r[0], r[1], r[2], r[3]), !standing.empty()) << where;

            const auto isNew = [](const BoardCell& cell) { return cell.IsNewBlock; };
            std::vector<BoardPoint> points;
            MatchColourRows rows;
            rows.Read(board);
            finder.CollectNewPatternCells(rows, r[0], r[1], r[2], r[3], points);
            // Nothing is marked here, so a position is expected once for each shape that finds it,
            // in the finder's shape order.
            ASSERT_EQ(points, StandingTheLongWay(board, finder, r[0], r[1], r[2], r[3], isNew, false))
                << where;

            const auto isMatchable = [](const BoardCell& cell) { return cell.IsMatchable(); };
            const std::vector<BoardPoint> marked =
                StandingTheLongWay(board, finder, r[0], r[1], r[2], r[3], isMatchable, true);
            // The slow search has just flagged its finds. The finder must start from the flags
            // that stood when `rows` was read, or the two would be answering for different boards.
            flags.Restore();
            const std::vector<bool> unmarked = flags.Matched();
            // Taken before the call, as the checks below expect the search to leave both the
            // cells' flags and the rows as it found them.
            const std::vector<BlockType> colours = MatchableColours(board, rows);
            // The list still holds the new cells from the search above.
            points.clear();
            finder.CollectPatternOrigins(rows, r[0], r[1], r[2], r[3], points);
            ASSERT_EQ(points, marked) << where;
            ASSERT_EQ(flags.Matched(), unmarked) << where;
            ASSERT_EQ(MatchableColours(board, rows), colours) << where;
        }
    }
    // The comparison means something only where patterns stand, of every shape that makes them.
    EXPECT_GT(boardsWithPatterns, static_cast<std::int32_t>(kBoards / 2));
    // The pair and the square are not in this list, so no number of standing patterns is asked of
    // them; each shape listed needs at least 21.
    for (const MatchShapeType shape :
         {MatchShapeType::Line5, MatchShapeType::Cross5, MatchShapeType::Tree5, MatchShapeType::RightAngle5,
          MatchShapeType::Line4, MatchShapeType::Line3}) {
        EXPECT_GT(found[shape], 20) << "shape " << static_cast<int>(shape);
    }
}

}  // namespace
}  // namespace kx

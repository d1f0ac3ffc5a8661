#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/MatchFinder.h"
#include "tests/board/BoardBuilder.h"
#include "tests/board/RandomBoards.h"
#include "tests/board/ShapeByShapeSearch.h"

namespace kx {
namespace {

using testing::Draw;
using testing::FillAnyBoard;

using Offsets = std::set<std::pair<std::int32_t, std::int32_t>>;

// The six ways a moved block completes a line of three, as offsets from where it lands.
const std::set<Offsets> kLinePairs = {
    {{1, 0}, {2, 0}},   {{-1, 0}, {-2, 0}}, {{0, 1}, {0, 2}},
    {{0, -1}, {0, -2}}, {{-1, 0}, {1, 0}},  {{0, -1}, {0, 1}},
};

Offsets ToOffsets(const MatchPattern& pattern) {
    Offsets offsets;
    for (const BoardPoint p : pattern) {
        offsets.insert({p.X, p.Y});
    }
    return offsets;
}

TEST(LineMoveSearchTest, EveryShapeHoldsALineOfThreeThroughTheMovedBlock) {
    BoardModel board;
    board.Setup(1, 1, false);
    MatchFinder finder;
    finder.Init(&board, nullptr);
    for (std::int32_t i = 0; i < finder.ShapeCount(); ++i) {
        const MatchShape& shape = *finder.GetShape(i);
        if (shape.GetShapeType() == MatchShapeType::Line3) {
            std::set<Offsets> patterns;
            for (const MatchPattern& pattern : shape.Patterns()) {
                patterns.insert(ToOffsets(pattern));
            }
            EXPECT_EQ(patterns, kLinePairs);
        }
        if (shape.GetShapeType() == MatchShapeType::Line2) {
            continue;  // takes part in the search but never yields a group
        }
        for (const MatchPattern& pattern : shape.Patterns()) {
            const Offsets offsets = ToOffsets(pattern);
            bool holdsLine = false;
            for (const Offsets& pair : kLinePairs) {
                holdsLine =
                    holdsLine || std::includes(offsets.begin(), offsets.end(), pair.begin(), pair.end());
            }
            EXPECT_TRUE(holdsLine) << "shape " << static_cast<int>(shape.GetShapeType());
        }
    }
}

// The rules' own search, shape by shape and cell by cell.
bool ShapeSearchHasMove(MatchFinder& finder, std::int32_t x0, std::int32_t x1, std::int32_t y0,
                        std::int32_t y1) {
    bool found = false;
    for (std::int32_t i = 0; i < finder.ShapeCount() && !found; ++i) {
        const MatchShape& shape = *finder.GetShape(i);
        for (std::int32_t y = y0; y < y1 && shape.UsedInMoveSearch() && !found; ++y) {
            for (std::int32_t x = x0; x < x1 && !found; ++x) {
                found = finder.CheckCell(shape, x, y, x0, x1, y0, y1, true);
            }
        }
    }
    finder.ReleaseGroups();
    return found;
}

struct GroupKey {
    MatchShapeType shape;
    BoardPoint from;
    BoardPoint to;
    const MatchPattern* offsets;
    friend bool operator==(const GroupKey&, const GroupKey&) = default;
};

// A possible swap as a list of text, with its pattern by its offsets: two finders hold their own patterns.
std::vector<std::string> SwapTexts(const SwapCandidateList& swaps) {
    std::vector<std::string> texts;
    for (const SwapCandidate& c : swaps) {
        std::string text = std::to_string(static_cast<int>(c.Shape)) + " " + c.From.ToString() + ">" +
                           c.To.ToString() + " level " + (c.MadeLevel ? std::to_string(*c.MadeLevel) : "-") +
                           " merges " + std::to_string(c.MergeCount);
        for (const BoardPoint offset : *c.Offsets) {
            text += " " + offset.ToString();
        }
        texts.push_back(text);
    }
    return texts;
}

std::vector<GroupKey> Keys(const MatchGroupList& groups) {
    std::vector<GroupKey> keys;
    for (const auto& group : groups) {
        keys.push_back({group->Shape, group->From, group->To, group->Offsets});
    }
    return keys;
}

// The candidate list the long way: the blocks with any move by every searching shape, then every shape's
// groups at those blocks once the flags are cleared.
std::vector<GroupKey> ShapeSearchCandidates(BoardModel& board, MatchFinder& finder, std::int32_t x0,
                                            std::int32_t x1, std::int32_t y0, std::int32_t y1) {
    testing::GroupEveryShapeAtMovers(board, finder, x0, x1, y0, y1);
    board.ClearMatchFlags();
    std::vector<GroupKey> keys = Keys(finder.Groups());
    finder.ReleaseGroups();
    return keys;
}

bool ShapeSearchCanSwap(const BoardModel& board, const MatchFinder& finder, BoardPoint a, BoardPoint b) {
    const BoardCell* cellA = board.GetCell(a.X, a.Y);
    const BoardCell* cellB = board.GetCell(b.X, b.Y);
    if (cellA == nullptr || !cellA->IsEmptyOrMovable() || cellB == nullptr || !cellB->IsEmptyOrMovable()) {
        return false;
    }
    MatchGroupList groups;
    for (std::int32_t i = 0; i < finder.ShapeCount(); ++i) {
        finder.GetShape(i)->SwapTest(b, a, cellB, cellA, groups);
        finder.GetShape(i)->SwapTest(a, b, cellA, cellB, groups);
    }
    const bool any = !groups.empty();
    for (auto& group : groups) {
        MatchGroup::Release(std::move(group));
    }
    return any;
}

// Boards whose one move reaches farthest from the moved block: three rows down, three rows up, three
// columns across, so that the search must read every row such a move needs before it answers.
TEST(LineMoveSearchTest, FindsTheMovesThatReachThreeRowsOrColumnsAway) {
    struct Case {
        std::vector<std::string> rows;
        std::vector<BoardPoint> movers;
    };
    const Case cases[] = {
        {{"R", "G", "R", "R"}, {{0, 0}}},
        {{"R", "R", "G", "R"}, {{0, 3}}},
        {{"RGRR"}, {{0, 0}}},
        {{"RRGR"}, {{3, 0}}},
        {{"G", "R", "G", "R", "R"}, {{0, 1}}},
        {{"R", "G", "Y", "G"}, {}},
    };
    for (const Case& c : cases) {
        BoardModel board;
        testing::FillBoard(board, c.rows);
        MatchFinder finder;
        finder.Init(&board, nullptr);
        EXPECT_EQ(finder.HasPossibleMove(0, board.SizeX, 0, board.SizeY), !c.movers.empty()) << c.rows[0];
        LineMoveSearch search;
        std::vector<BoardPoint> movers;
        search.CollectMovers(board, 0, board.SizeX, 0, board.SizeY, movers);
        EXPECT_EQ(movers, c.movers) << c.rows[0];
    }
}

TEST(LineMoveSearchTest, AgreesWithTheShapeSearchOnRandomBoards) {
    BoardModel board;
    MatchFinder finder;
    std::int32_t boardsWithMoves = 0;
    constexpr std::uint32_t kBoards = 3000;
    for (std::uint32_t seed = 1; seed <= kBoards; ++seed) {
        Draw draw(seed);
        FillAnyBoard(board, draw);
        finder.Release();
        finder.Init(&board, nullptr);

        // Every neighbour pair, a few far pairs and pairs off the board, both ways round.
        for (std::int32_t y = -1; y <= board.SizeY; ++y) {
            for (std::int32_t x = -1; x <= board.SizeX; ++x) {
                for (const BoardPoint b : {BoardPoint{x + 1, y}, BoardPoint{x, y + 1},
                                           BoardPoint{draw.Below(board.SizeX), draw.Below(board.SizeY)}}) {
                    const BoardPoint a{x, y};
                    ASSERT_EQ(finder.CanSwapMatch(a, b), ShapeSearchCanSwap(board, finder, a, b))
                        << "seed " << seed << " swap " << a.ToString() << " " << b.ToString();
                    ASSERT_EQ(finder.CanSwapMatch(b, a), ShapeSearchCanSwap(board, finder, b, a))
                        << "seed " << seed << " swap " << b.ToString() << " " << a.ToString();
                }
            }
        }

        // The whole board, the active window and a random region, which may stick out of the board.
        const std::int32_t rx0 = draw.Below(board.SizeX + 2) - 1;
        const std::int32_t ry0 = draw.Below(board.SizeY + 2) - 1;
        const std::int32_t regions[][4] = {
            {0, board.SizeX, 0, board.SizeY},
            {board.ActiveX0, board.ActiveX1, board.ActiveY0, board.GetActiveBottom()},
            {rx0, rx0 + draw.Below(board.SizeX + 2), ry0, ry0 + draw.Below(board.SizeY + 2)},
        };
        for (const auto& r : regions) {
            std::vector<char> flags;
            for (const BoardCell* cell : board.Cells) {
                flags.push_back(static_cast<char>(cell->Matched + 2 * cell->PropBroken));
            }
            const bool expected = ShapeSearchHasMove(finder, r[0], r[1], r[2], r[3]);
            boardsWithMoves += expected ? 1 : 0;
            ASSERT_EQ(finder.HasPossibleMove(r[0], r[1], r[2], r[3]), expected)
                << "seed " << seed << " region " << r[0] << ".." << r[1] << " x " << r[2] << ".." << r[3];
            for (const BoardCell* cell : board.Cells) {
                ASSERT_FALSE(cell->Matched || cell->PropBroken) << "seed " << seed;
            }
            // Put the flags back so that each search starts from the same board.
            const auto restoreFlags = [&] {
                for (std::size_t i = 0; i < flags.size(); ++i) {
                    board.Cells[i]->SetMatched((flags[i] & 1) != 0);
                    board.Cells[i]->SetPropBroken((flags[i] & 2) != 0);
                }
            };
            restoreFlags();
            // The possible swaps answer the same, and asked again of the board as that search left it, the
            // swaps the finder kept are those a finder that never searched this board finds.
            const std::vector<std::string> swaps =
                SwapTexts(finder.FindPossibleSwaps(r[0], r[1], r[2], r[3]));
            ASSERT_EQ(!swaps.empty(), expected) << "seed " << seed;
            const std::vector<std::string> askedAgain =
                SwapTexts(finder.FindPossibleSwaps(r[0], r[1], r[2], r[3]));
            MatchFinder fresh;
            fresh.Init(&board, nullptr);
            ASSERT_EQ(askedAgain, SwapTexts(fresh.FindPossibleSwaps(r[0], r[1], r[2], r[3])))
                << "seed " << seed;
            fresh.Release();
            restoreFlags();
            const std::vector<GroupKey> candidates =
                ShapeSearchCandidates(board, finder, r[0], r[1], r[2], r[3]);
            restoreFlags();
            ASSERT_TRUE(Keys(finder.CollectSwapCandidates(r[0], r[1], r[2], r[3])) == candidates)
                << "seed " << seed;
            finder.ReleaseGroups();
            restoreFlags();
        }
    }
    // Both answers must be common for the comparison to mean anything.
    EXPECT_GT(boardsWithMoves, static_cast<std::int32_t>(kBoards));
    EXPECT_LT(boardsWithMoves, static_cast<std::int32_t>(2 * kBoards));
}

}  // namespace
}  // namespace kx

/*
 * Compares MatchFinder::CollectSwapCandidates with a slow reference search on 3000 seeded boards.
 * CandidatesTheLongWay builds the expected list and the finder then builds the actual one, for two
 * regions and two flag states of a board. Both results are copied into Candidate values, because
 * the finder's groups are released between the runs. The runs share one board, so a Flags snapshot
 * is put back after each of them to give the next the same starting state.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "board/MatchFinder.h"
#include "tests/board/RandomBoards.h"
#include "tests/board/ShapeByShapeSearch.h"

namespace kx {
namespace {

// A value copy of a group that outlives ReleaseGroups. The defaulted equality compares offsets by
// address, so two candidates match only when they name the same pattern object, not merely equal
// contents.
struct Candidate {
    MatchShapeType shape;
    BoardPoint from;
    BoardPoint to;
    const MatchPattern* offsets;
    std::optional<std::int32_t> madeLevel;
    std::int32_t mergeCount;
    friend bool operator==(const Candidate&, const Candidate&) = default;
};

std::vector<Candidate> Copy(const MatchGroupList& groups) {
    std::vector<Candidate> copy;
    for (const auto& group : groups) {
        // An empty optional keeps a group that has no CreateSpec distinct from one whose spec asks
        // for level 0.
        const std::optional<std::int32_t> level =
            group->CreateSpec ? std::optional<std::int32_t>(group->CreateSpec->Level) : std::nullopt;
        copy.push_back({group->Shape, group->From, group->To, group->Offsets, level, group->MergeCount});
    }
    return copy;
}

// The two cells of the greatest gimmick kind, earliest of equals, counted when they are gimmicks.
std::int32_t MergeCountTheLongWay(const BoardModel& board, const MatchGroup& group) {
    // The swapped block's own cell goes in first, so it wins ties against the pattern's cells. A
    // null cell may enter the list and is skipped below.
    std::vector<const BoardCell*> cells{board.GetCell(group.From.X, group.From.Y)};
    for (const BoardPoint offset : *group.Offsets) {
        const BoardPoint p = BoardPoint::Add(group.Anchor, offset);
        cells.push_back(board.GetCell(p.X, p.Y));
    }
    const BoardCell* first = nullptr;
    const BoardCell* second = nullptr;
    for (const BoardCell* cell : cells) {
        if (cell == nullptr) {
            continue;
        }
        // The strict comparison leaves the earlier of two equal kinds in place. With kinds 5, 7, 7
        // the first 7 pushes the 5 down to second, then the other 7 replaces that 5.
        if (first == nullptr || ToInt(cell->GimmickType) > ToInt(first->GimmickType)) {
            second = first;
            first = cell;
        } else if (second == nullptr || ToInt(cell->GimmickType) > ToInt(second->GimmickType)) {
            second = cell;
        }
    }
    // Just the two leading cells are tested, so the result stays between 0 and 2 however many
    // gimmicks the pattern covers.
    return (first != nullptr && first->IsGimmick() ? 1 : 0) +
           (second != nullptr && second->IsGimmick() ? 1 : 0);
}

// The unranked swap list the long way: the blocks with a move found by the searching shapes cell by cell,
// the match flags cleared, then every shape's CheckCell at each of those blocks.
std::vector<Candidate> CandidatesTheLongWay(BoardModel& board, MatchFinder& finder, std::int32_t x0,
                                            std::int32_t x1, std::int32_t y0, std::int32_t y1) {
    testing::GroupEveryShapeAtMovers(board, finder, x0, x1, y0, y1);
    std::vector<Candidate> candidates = Copy(finder.Groups());
    // Copy i belongs to group i, so the groups must stay held until this loop has read them.
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        candidates[i].mergeCount = MergeCountTheLongWay(board, *finder.Groups()[i]);
    }
    finder.ReleaseGroups();
    return candidates;
}

// Packs both flags of a cell into one char: Matched is bit 0 and PropBroken bit 1, so a cell with
// both saves 3. Entries follow the order of board.Cells, which must not change before Restore.
struct Flags {
    explicit Flags(const BoardModel& board) {
        for (const BoardCell* cell : board.Cells) {
            saved.push_back(static_cast<char>(cell->Matched + 2 * cell->PropBroken));
        }
    }
    void Restore(BoardModel& board) const {
        for (std::size_t i = 0; i < saved.size(); ++i) {
            board.Cells[i]->SetMatched((saved[i] & 1) != 0);
            board.Cells[i]->SetPropBroken((saved[i] & 2) != 0);
        }
    }
    std::vector<char> saved;
};

// Each board as drawn, with stale match flags, and once more with every flag cleared beforehand.
TEST(SwapCandidatesTest, CollectsWhatEveryShapeFindsCellByCellOnRandomBoards) {
    BoardModel board;
    MatchFinder finder;
    std::int32_t withGroups = 0;
    std::int32_t withMerges = 0;
    for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
        testing::Draw draw(seed);
        testing::FillAnyBoard(board, draw);
        finder.Release();
        finder.Init(&board, nullptr);
        // Subtracting 1 lets the region start at -1 when the draw is 0, so bounds lying off the
        // board are compared too.
        const std::int32_t rx0 = draw.Below(board.SizeX + 2) - 1;
        const std::int32_t ry0 = draw.Below(board.SizeY + 2) - 1;
        const std::int32_t regions[][4] = {
            {board.ActiveX0, board.ActiveX1, board.ActiveY0, board.GetActiveBottom()},
            {rx0, rx0 + draw.Below(board.SizeX + 2), ry0, ry0 + draw.Below(board.SizeY + 2)},
        };
        // Stale flags have to come first, since clearing them loses what was drawn.
        for (const bool staleFlags : {true, false}) {
            if (!staleFlags) {
                board.ClearMatchFlags();
            }
            const Flags flags(board);
            for (const auto& r : regions) {
                const std::vector<Candidate> expected =
                    CandidatesTheLongWay(board, finder, r[0], r[1], r[2], r[3]);
                flags.Restore(board);
                const std::vector<Candidate> actual =
                    Copy(finder.CollectSwapCandidates(r[0], r[1], r[2], r[3]));
                finder.ReleaseGroups();
                ASSERT_EQ(actual, expected)
                    << "seed " << seed << (staleFlags ? " with stale flags" : "") << " region " << r[0]
                    << ".." << r[1] << " x " << r[2] << ".." << r[3];
                // The collector must leave the flags cleared even if it started with stale ones.
                // This is checked before Restore brings the old flags back for the next region.
                for (const BoardCell* cell : board.Cells) {
                    ASSERT_FALSE(cell->Matched || cell->PropBroken) << "seed " << seed << ": flags left set";
                }
                flags.Restore(board);
                withGroups += expected.empty() ? 0 : 1;
                for (const Candidate& candidate : expected) {
                    withMerges += candidate.mergeCount > 0 ? 1 : 0;
                }
            }
        }
    }
    // There are 3000 x 2 x 2 = 12000 comparisons, and these floors stop the test from passing on
    // mostly empty lists.
    EXPECT_GT(withGroups, 3000);
    EXPECT_GT(withMerges, 100);
}

}  // namespace
}  // namespace kx

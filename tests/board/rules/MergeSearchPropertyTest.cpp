/*
 * Checks the resolver's merge searches against slow ones that ask the shapes position by position,
 * on 2000 seeded boards. The slow search works out the expected positions first and leaves the
 * match flags in order, because the resolver then runs on the same board. Its answer is read back
 * from the records pending in the render manager. The reroll test instead builds two equal boards
 * from one seed and compares their blocks and random draw counts afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RulesFixture.h"
#include "board/directs/SnapshotDirectData.h"
#include "tests/board/RandomBoards.h"

namespace kx::testing {
namespace {

constexpr std::uint32_t kBoards = 2000;

// The rules wired to one random board of every kind of cell (RandomBoards), with the directs kept.
struct RandomRules {
    // The board is drawn from its own generator, so filling it does not touch `random`, whose
    // Draws counts what the rules take. Two fixtures with the same seed start out equal.
    explicit RandomRules(std::uint32_t seed) : random(seed) {
        Draw draw(seed);
        FillAnyBoard(board, draw);
        for (BoardCell* cell : board.Cells) {
            // The new flag and the fall path are drawn apart, so cells can have both, one or
            // neither. The reroll search wants both, and a segment from a position to itself is
            // enough to make FallPath non-empty.
            cell->IsNewBlock = draw.OneIn(2);
            if (draw.OneIn(2)) {
                cell->AddFallPathSegment(1, cell->Position, cell->Position, FulldownDirType::Top,
                                         FulldownDirType::Top, false, 0, false, PipeType::None);
            }
        }
        board.RefreshTransmissionTowers();
        render.Init(&board);
        render.SetHeadless(false);
        finder.Init(&board, nullptr);
        gravity.Init(&board, &random, &session, &settings, &log);
        gravity.LinkDefaultFall();
        BlockSpawnRule* rule = gravity.AddSpawnRule(SpawnMode::Global, 0, 0);
        for (std::int32_t c = 0; c < 3; ++c) {
            rule->AddEntry(SpawnMode::Global, static_cast<BlockType>(ToInt(BlockType::Red) + c),
                           GimmickType::Normal, PropType::None, 0, 0, 0, 0, 0, 1.0f);
        }
        gravity.ResetSpawnRules();
        resolver.Init(&board, &session, &gravity, &render, &finder, &random, &settings);
    }
    ~RandomRules() {
        render.FlushDirects();
        resolver.Release();
        finder.Release();
    }

    // The positions of the matched blocks of the pass, in the order the merges took them.
    std::vector<BoardPoint> Destroyed() const {
        std::vector<BoardPoint> points;
        for (const auto& record : render.Pending()) {
            if (record->Kind() == DirectKind::MatchedBlockDestroyList) {
                for (const auto& block :
                     static_cast<const DirectMatchedBlockDestroyListData&>(*record).Blocks) {
                    points.push_back(block->Position);
                }
            }
        }
        return points;
    }

    BoardModel board;
    TestRandom random;
    TestSession session;
    TestEventLog log;
    BoardRulesSettings settings;
    HeadlessRenderManager render;
    MatchFinder finder;
    BoardGravity gravity;
    MatchResolver resolver;
};

// Takes the pattern of the shape at `at` the long way, cell by cell, marking its blocks as matched.
bool TakePattern(BoardModel& board, const MatchShape& shape, BoardPoint at, std::vector<BoardPoint>& taken) {
    // A position off the board or an unmatchable cell counts as no pattern. The marks of a
    // successful take stay on the board, so calls must come in merge order: a later one meets the
    // flags of those before it.
    BoardCell* cell = board.GetCell(at.X, at.Y);
    const MatchPattern* offsets =
        cell != nullptr && cell->IsMatchable() ? shape.FindPatternAt(at, cell->GetMatchType()) : nullptr;
    if (offsets == nullptr) {
        return false;
    }
    cell->SetMatched(true);
    taken.push_back(at);
    // Offsets are relative to `at`, which was added first: with `at` (3, 2), an offset of (1, 0)
    // takes (4, 2). The cell is used without a null test, so a pattern must lie wholly on the
    // board.
    for (const BoardPoint offset : *offsets) {
        const BoardPoint p = BoardPoint::Add(at, offset);
        board.GetCell(p.X, p.Y)->SetMatched(true);
        taken.push_back(p);
    }
    return true;
}

// The merges of the blocks moved by gravity, found the long way: every searching shape's pattern marked
// position by position, then every shape tried at each marked position.
std::vector<BoardPoint> MovedMergesTheLongWay(RandomRules& r) {
    BoardModel& board = r.board;
    board.ClearMatchFlags();
    std::vector<BoardPoint> origins;
    for (std::int32_t i = 0; i < r.finder.ShapeCount(); ++i) {
        const MatchShape& shape = *r.finder.GetShape(i);
        // The shape test sits in the row loop, so a shape outside the move search adds no origin.
        // The second phase still tries it at the origins found by the others.
        for (std::int32_t y = board.ActiveY0; y < board.ActiveY1 && shape.UsedInMoveSearch(); ++y) {
            for (std::int32_t x = board.ActiveX0; x < board.ActiveX1; ++x) {
                BoardCell* cell = board.GetCell(x, y);
                if (cell != nullptr && cell->IsMatchable() &&
                    shape.FindPatternAt({x, y}, cell->GetMatchType())) {
                    cell->SetMatched(true);
                    origins.push_back({x, y});
                }
            }
        }
    }
    // The flags set while collecting must go, or the takes would start with the origins already
    // marked.
    board.ClearMatchFlags();
    std::vector<BoardPoint> taken;
    // Shape is the outer loop: an earlier shape is tried at all origins before the next one gets
    // its first. The origins keep the order they were found in.
    for (std::int32_t i = 0; i < r.finder.ShapeCount(); ++i) {
        for (const BoardPoint p : origins) {
            TakePattern(board, *r.finder.GetShape(i), p, taken);
        }
    }
    board.ClearMatchFlags();
    return taken;
}

// The merges of a swap the long way: each shape at both ends, from the board with its flags as they stand.
std::vector<BoardPoint> SwapMergesTheLongWay(RandomRules& r, BoardPoint a, BoardPoint b) {
    BoardModel& board = r.board;
    // Saved rather than cleared, because the swap is judged with the flags the board already has,
    // and the resolver must then meet the same ones.
    std::vector<char> flags;
    for (const BoardCell* cell : board.Cells) {
        flags.push_back(static_cast<char>(cell->Matched));
    }
    std::vector<BoardPoint> taken;
    for (std::int32_t i = 0; i < r.finder.ShapeCount(); ++i) {
        TakePattern(board, *r.finder.GetShape(i), a, taken);
        TakePattern(board, *r.finder.GetShape(i), b, taken);
    }
    for (std::size_t i = 0; i < flags.size(); ++i) {
        board.Cells[i]->SetMatched(flags[i] != 0);
    }
    return taken;
}

// Flattens the board to three values per cell, so an index in a failed comparison leads back to
// its cell: index 7 is the gimmick type of cell 2, as 7 / 3 = 2 with 1 left over.
std::vector<std::int32_t> Blocks(const BoardModel& board) {
    std::vector<std::int32_t> values;
    for (const BoardCell* cell : board.Cells) {
        values.push_back(ToInt(cell->BlockType));
        values.push_back(ToInt(cell->GimmickType));
        values.push_back(cell->Level);
    }
    return values;
}

// The resolver finds its merges from the board read once as colour rows; the answers and their order must
// be those of every shape asked cell by cell.
TEST(MergeSearchProperty, MovedAndSwapMergesAgreeWithEveryShapeCellByCell) {
    std::int32_t boardsWithMerges = 0;
    for (std::uint32_t seed = 1; seed <= kBoards; ++seed) {
        {
            RandomRules r(seed);
            const std::vector<BoardPoint> expected = MovedMergesTheLongWay(r);
            EXPECT_EQ(r.resolver.ResolveMovedMerges(), !expected.empty()) << "seed " << seed;
            ASSERT_EQ(r.Destroyed(), expected) << "seed " << seed;
            boardsWithMerges += expected.empty() ? 0 : 1;
        }
        {
            RandomRules r(seed);
            Draw draw(seed * 31 + 7);
            const BoardPoint a{draw.Below(r.board.SizeX), draw.Below(r.board.SizeY)};
            const BoardPoint b = draw.OneIn(2) ? BoardPoint{a.X + 1, a.Y} : BoardPoint{a.X, a.Y + 1};
            // b is the right or lower neighbour of a and may be off the board, in which case this
            // seed has no swap check. The contents are not exchanged first: both searches judge
            // the board as it stands.
            if (r.board.GetCell(b.X, b.Y) == nullptr) {
                continue;
            }
            const std::vector<BoardPoint> expected = SwapMergesTheLongWay(r, a, b);
            EXPECT_EQ(r.resolver.ResolveSwapMerge(a, b), !expected.empty()) << "seed " << seed;
            ASSERT_EQ(r.Destroyed(), expected) << "seed " << seed << " swap " << a.ToString() << b.ToString();
        }
    }
    // Two empty lists agree as well, so the test also demands more than 666 boards with a merge.
    EXPECT_GT(boardsWithMerges, static_cast<std::int32_t>(kBoards / 3));
}

// New blocks standing in a pattern are drawn again; the patterns come from the colour rows, and the
// rerolled board must be the one that every shape asked cell by cell gives, draw for draw.
TEST(MergeSearchProperty, NewBlockMergesRerollAsEveryShapeCellByCellWould) {
    std::int32_t rerolled = 0;
    for (std::uint32_t seed = 1; seed <= kBoards; ++seed) {
        RandomRules fast(seed);
        RandomRules slow(seed);
        for (RandomRules* r : {&fast, &slow}) {
            r->session.FinishTime = true;
            r->session.SpawnMatchChance = 1.0f;
        }
        const std::vector<std::int32_t> before = Blocks(fast.board);

        slow.board.ClearMatchFlags();
        std::vector<MatchShapeResult> results;
        for (std::int32_t i = 0; i < slow.finder.ShapeCount(); ++i) {
            const MatchShape& shape = *slow.finder.GetShape(i);
            // Searching shapes find the cell, and `shape` supplies the pattern. No flags are set
            // in these loops, so a cell found by two searching shapes enters the results twice for
            // the same `shape`. The nesting of the loops fixes the order handed to the reroll.
            for (std::int32_t s = 0; s < slow.finder.ShapeCount(); ++s) {
                const MatchShape& searching = *slow.finder.GetShape(s);
                for (std::int32_t y = slow.board.ActiveY0;
                     y < slow.board.ActiveY1 && searching.UsedInMoveSearch(); ++y) {
                    for (std::int32_t x = slow.board.ActiveX0; x < slow.board.ActiveX1; ++x) {
                        const BoardCell* cell = slow.board.GetCell(x, y);
                        if (cell == nullptr || !cell->IsNewBlock || !cell->IsMatchable() ||
                            searching.FindPatternAt({x, y}, cell->GetMatchType()) == nullptr ||
                            !cell->IsMatchCandidate() || cell->FallPath.empty()) {
                            continue;
                        }
                        const MatchPattern* offsets = shape.FindPatternAt({x, y}, cell->GetMatchType());
                        if (offsets == nullptr) {
                            continue;
                        }
                        MatchShapeResult& result = results.emplace_back();
                        result.SetShape(shape.GetShapeType());
                        result.Add({x, y});
                        for (const BoardPoint offset : *offsets) {
                            result.Add(BoardPoint::Add({x, y}, offset));
                        }
                    }
                }
            }
        }
        if (!results.empty()) {
            slow.gravity.RerollNewBlockMatches(results, slow.finder);
        }

        EXPECT_TRUE(fast.resolver.FindBoardMerges());
        ASSERT_EQ(Blocks(fast.board), Blocks(slow.board)) << "seed " << seed;
        // Equal blocks are not enough: a redraw can give the old colour back, and the count shows
        // whether both sides drew equally often.
        ASSERT_EQ(fast.random.Draws, slow.random.Draws) << "seed " << seed;
        rerolled += Blocks(fast.board) != before ? 1 : 0;
    }
    EXPECT_GT(rerolled, static_cast<std::int32_t>(kBoards / 10));
}

}  // namespace
}  // namespace kx::testing

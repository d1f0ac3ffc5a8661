/*
 * Plays long random games on random boards and checks that every settle ends in a stable board.
 * Play builds a board from a seed, settles it, then repeats: shuffle if no move is left, pick one
 * of the possible swaps, settle, and store a Snapshot. With check set it also looks for left-over
 * matches, zero or repeated block ids, and blocks that could still fall. The test plays each seed
 * twice and compares the two histories, so all randomness has to come from the seeded generators.
 */
#include <gtest/gtest.h>

#include <set>

#include "RulesFixture.h"

namespace kx::testing {
namespace {

constexpr std::int32_t kSwapsPerBoard = 1000;
constexpr std::uint32_t kBoards = 10;

// A random 9 x 9 board: the five colours with a few holes and bricks, settled as a stage start does.
std::vector<std::string> RandomRows(TestRandom& random) {
    const char pieces[] = "RGPYS";
    std::vector<std::string> rows(9, std::string(9, 'R'));
    for (std::int32_t y = 0; y < 9; ++y) {
        for (std::int32_t x = 0; x < 9; ++x) {
            // Both draws are made for every cell, even when the roll replaces the colour, so each
            // cell uses up the same number of draws. Rolls 0 to 3 give an unusable cell and 4 to 6
            // a brick. Row 0 is left out of both because it supplies the new blocks.
            const std::int32_t roll = random.Range(0, 100);
            char c = pieces[random.Range(0, 5)];
            if (y > 0 && roll < 4) {
                c = 'X';
            } else if (y > 0 && roll < 7) {
                c = '#';
            }
            rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = c;
        }
    }
    return rows;
}

std::vector<std::uint32_t> Snapshot(const BoardModel& board) {
    std::vector<std::uint32_t> values;
    for (const BoardCell* cell : board.Cells) {
        values.push_back(cell->BlockId);
        values.push_back(static_cast<std::uint32_t>(cell->BlockType));
        values.push_back(static_cast<std::uint32_t>(cell->GimmickType));
        values.push_back(static_cast<std::uint32_t>(cell->Level));
    }
    return values;
}

// Plays the board of one seed and records the board after every settle.
std::vector<std::vector<std::uint32_t>> Play(std::uint32_t seed, bool check) {
    TestRandom layout(seed);
    RulesFixture f(RandomRows(layout), seed);
    f.render.SetHeadless(true);
    f.AddColourRule();
    f.gravity.SettleInitialBoard();
    std::vector<std::vector<std::uint32_t>> history;
    // The swaps are chosen from their own generator, so picking a move takes no draws from the one
    // the board rules use. Seed 1 gives 7920 here.
    TestRandom moves(seed * 7919u + 1u);
    for (std::int32_t n = 0; n < kSwapsPerBoard; ++n) {
        if (!f.resolver.HasPossibleMove()) {
            f.resolver.ShuffleAll(0, 9, 0, 9, true);
        }
        // A random one of the swaps that make a match, as a player would choose.
        const MatchGroupList& swaps = f.finder.GetPossibleSwaps(0, 9, 0, 9);
        if (swaps.empty()) {
            ADD_FAILURE() << "no move after the shuffle, seed " << seed;
            break;
        }
        const MatchGroup& chosen =
            *swaps[static_cast<std::size_t>(moves.Range(0, static_cast<std::int32_t>(swaps.size())))];
        // The points are copied before ReleaseGroups, because chosen refers into the finder's list
        // of groups.
        const BoardPoint a = chosen.From;
        const BoardPoint b = chosen.To;
        f.finder.ReleaseGroups();
        f.SettleAfterSwap(a, b);
        history.push_back(Snapshot(f.board));
        if (!check) {
            continue;
        }
        EXPECT_FALSE(f.finder.HasAnyPattern(0, 9, 0, 9)) << "seed " << seed << " swap " << n;
        std::set<std::uint32_t> ids;
        for (const BoardCell* cell : f.board.Cells) {
            EXPECT_NE(cell->BlockId, 0u);
            ids.insert(cell->BlockId);
        }
        EXPECT_EQ(ids.size(), f.board.Cells.size()) << "seed " << seed << " swap " << n;
        const auto before = Snapshot(f.board);
        // A settled board has nothing left to drop, so one more step must report no movement and
        // leave the snapshot as it was.
        EXPECT_FALSE(f.gravity.FullStepDown()) << "seed " << seed << " swap " << n;
        EXPECT_EQ(Snapshot(f.board), before);
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
    return history;
}

TEST(SettleProperty, RandomSwapsAlwaysSettleIntoAStableBoardThatReplays) {
    std::size_t settled = 0;
    for (std::uint32_t seed = 1; seed <= kBoards && !::testing::Test::HasFailure(); ++seed) {
        const auto first = Play(seed, true);
        // The second run skips the checks, so equal histories also show that the extra searches
        // and the extra step of the first run did not influence later play.
        EXPECT_EQ(Play(seed, false), first) << "seed " << seed;
        settled += first.size();
    }
    // A run that breaks off early returns a shorter history, so the total falls below 10 * 1000 =
    // 10000.
    EXPECT_EQ(settled, kBoards * kSwapsPerBoard);
}

}  // namespace
}  // namespace kx::testing

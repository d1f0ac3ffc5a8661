/*
 * Checks that searching a board for moves takes no new memory once the pool and work lists have
 * grown. The same eight boards are searched twice: the first round lets everything reach its size,
 * the second is counted and must add up to zero.
 */
#include <gtest/gtest.h>

#include "BruteForce.h"
#include "board/MatchFinder.h"
#include "tests/support/AllocationCounter.h"

namespace kx {
namespace {

TEST(Allocation, SwapChecksAndMoveSearchesReusePooledRecords) {
    BoardModel board;
    board.Init();
    MatchFinder finder;
    finder.Init(&board, nullptr);
    for (int i = 0; i < 128; ++i) {
        MatchGroup::Release(std::make_unique<MatchGroup>());
    }
    // Warm up on every board once, so the work lists and the pool reach the size they need.
    constexpr std::uint32_t kSeeds = 8;
    for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
        testing::FillRandomBoard(board, 9, 5, seed, seed % 2 == 0);
        finder.GetPossibleSwaps(0, 9, 0, 9);
        finder.ReleaseGroups();
    }
    long total = 0;
    for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
        testing::FillRandomBoard(board, 9, 5, seed, seed % 2 == 0);
        // Read after the board is filled and again before the EXPECT, so that only the searches
        // are counted.
        const long before = testsupport::AllocationCount();
        const bool any = finder.HasPossibleMove(0, 9, 0, 9);
        const std::size_t swaps = finder.GetPossibleSwaps(0, 9, 0, 9).size();
        finder.ReleaseGroups();
        const bool check = finder.CanSwapMatch({0, 0}, {1, 0});
        total += testsupport::AllocationCount() - before;
        // The quick yes-or-no search must agree with the full list of swaps.
        EXPECT_EQ(any, swaps > 0);
        (void)check;
    }
    EXPECT_EQ(total, 0);
}

}  // namespace
}  // namespace kx

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "BruteForce.h"
#include "board/MatchFinder.h"

// Counts every allocation of this test program while a test has armed it.
namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) {
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
// The replaced operator new allocates with malloc, so free is the matching release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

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
        g_allocations = 0;
        g_counting = true;
        const bool any = finder.HasPossibleMove(0, 9, 0, 9);
        const std::size_t swaps = finder.GetPossibleSwaps(0, 9, 0, 9).size();
        finder.ReleaseGroups();
        const bool check = finder.CanSwapMatch({0, 0}, {1, 0});
        g_counting = false;
        total += g_allocations;
        EXPECT_EQ(any, swaps > 0);
        (void)check;
    }
    EXPECT_EQ(total, 0);
}

}  // namespace
}  // namespace kx

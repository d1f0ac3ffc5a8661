/*
 * Checks the two ranked swap lists of MatchFinder, GetPossibleSwaps and FindPossibleSwaps, against
 * a plain pairwise ranking. A test collects the unranked candidates, copies them, restores the
 * board's flags and lets RankEveryPair filter the copy. It then asks the finder for its own ranked
 * list from the same starting state. The Copy overloads turn groups and plain records into Ranked,
 * so one comparison serves both, and list order counts in it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/MatchFinder.h"
#include "tests/board/RandomBoards.h"

namespace kx {
namespace {

// The discarded mark is working state for RankEveryPair, so equality leaves it out. Offsets are
// compared by address.
struct Ranked {
    MatchShapeType shape;
    BoardPoint from;
    BoardPoint to;
    const MatchPattern* offsets;
    std::int32_t mergeCount;
    bool discarded = false;
    friend bool operator==(const Ranked& a, const Ranked& b) {
        return a.shape == b.shape && a.from == b.from && a.to == b.to && a.offsets == b.offsets &&
               a.mergeCount == b.mergeCount;
    }
};

std::vector<Ranked> Copy(const MatchGroupList& groups) {
    std::vector<Ranked> copy;
    for (const auto& group : groups) {
        copy.push_back({group->Shape, group->From, group->To, group->Offsets, group->MergeCount});
    }
    return copy;
}

std::vector<Ranked> Copy(const SwapCandidateList& candidates) {
    std::vector<Ranked> copy;
    for (const SwapCandidate& c : candidates) {
        copy.push_back({c.Shape, c.From, c.To, c.Offsets, c.MergeCount});
    }
    return copy;
}

// Every record against every later one of the same swap, in list order: the most merge blocks win, then
// the lower shape.
std::vector<Ranked> RankEveryPair(std::vector<Ranked> groups) {
    // Direction does not matter: (3, 0) to (2, 0) and (2, 0) to (3, 0) are one swap.
    const auto sameSwap = [](const Ranked& a, const Ranked& b) {
        return (a.from == b.from && a.to == b.to) || (a.from == b.to && b.from == a.to);
    };
    for (std::size_t j = 0; j < groups.size(); ++j) {
        Ranked& first = groups[j];
        if (first.discarded) {
            continue;
        }
        // Starting at j compares the record with itself, which is harmless because equal count and
        // shape satisfy no branch. A record that has just lost goes on comparing: with counts 1,
        // 2, 0 the first loses to the second and still drops the third. That does not alter the
        // result, as whatever it beats also loses to the record that beat it.
        for (std::size_t k = j; k < groups.size(); ++k) {
            Ranked& other = groups[k];
            if (other.discarded || !sameSwap(first, other)) {
                continue;
            }
            // Merge count decides before shape, so a count of 1 beats 0 even with a higher shape.
            // Two records equal in both stay in the list together.
            if (first.mergeCount < other.mergeCount) {
                first.discarded = true;
            } else if (other.mergeCount < first.mergeCount ||
                       (other.mergeCount == first.mergeCount && first.shape < other.shape)) {
                other.discarded = true;
            } else if (other.shape < first.shape) {
                first.discarded = true;
            }
        }
    }
    // Erasing keeps the survivors in their original order, which the comparison with the finder's
    // list depends on.
    std::erase_if(groups, [](const Ranked& group) { return group.discarded; });
    return groups;
}

TEST(SwapRankingTest, KeepsWhatComparingEveryPairKeepsOnRandomBoards) {
    BoardModel board;
    MatchFinder finder;
    std::int32_t dropped = 0;
    for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
        testing::Draw draw(seed);
        testing::FillAnyBoard(board, draw);
        finder.Release();
        finder.Init(&board, nullptr);
        std::vector<char> flags;
        // Collecting changes the match flags, so they are saved here, Matched in bit 0 and
        // PropBroken in bit 1, and restored before the ranked call.
        for (const BoardCell* cell : board.Cells) {
            flags.push_back(static_cast<char>(cell->Matched + 2 * cell->PropBroken));
        }
        // This test spans the whole board, while the plain-record test below keeps to the active
        // window.
        const std::vector<Ranked> candidates =
            Copy(finder.CollectSwapCandidates(0, board.SizeX, 0, board.SizeY));
        finder.ReleaseGroups();
        for (std::size_t i = 0; i < flags.size(); ++i) {
            board.Cells[i]->SetMatched((flags[i] & 1) != 0);
            board.Cells[i]->SetPropBroken((flags[i] & 2) != 0);
        }
        const std::vector<Ranked> expected = RankEveryPair(candidates);
        // Ranking can only remove records, so the difference is never negative.
        dropped += static_cast<std::int32_t>(candidates.size() - expected.size());
        ASSERT_TRUE(Copy(finder.GetPossibleSwaps(0, board.SizeX, 0, board.SizeY)) == expected)
            << "seed " << seed;
        finder.ReleaseGroups();
    }
    // Swaps claimed by several shapes must be common for the comparison to mean anything.
    EXPECT_GT(dropped, 1000);
}

// The plain records the auto-play takes, with stale match flags as drawn and once more without.
TEST(SwapRankingTest, PlainRecordsKeepWhatComparingEveryPairKeepsOnRandomBoards) {
    BoardModel board;
    MatchFinder finder;
    std::int32_t dropped = 0;
    for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
        testing::Draw draw(seed);
        testing::FillAnyBoard(board, draw);
        finder.Release();
        finder.Init(&board, nullptr);
        // The drawn flags are used first because ClearMatchFlags destroys them. The snapshot
        // inside the loop then holds the cleared state on the second pass.
        for (const bool staleFlags : {true, false}) {
            if (!staleFlags) {
                board.ClearMatchFlags();
            }
            std::vector<char> flags;
            for (const BoardCell* cell : board.Cells) {
                flags.push_back(static_cast<char>(cell->Matched + 2 * cell->PropBroken));
            }
            const std::vector<Ranked> candidates = Copy(finder.CollectSwapCandidates(
                board.ActiveX0, board.ActiveX1, board.ActiveY0, board.GetActiveBottom()));
            finder.ReleaseGroups();
            for (std::size_t i = 0; i < flags.size(); ++i) {
                board.Cells[i]->SetMatched((flags[i] & 1) != 0);
                board.Cells[i]->SetPropBroken((flags[i] & 2) != 0);
            }
            const std::vector<Ranked> expected = RankEveryPair(candidates);
            dropped += static_cast<std::int32_t>(candidates.size() - expected.size());
            ASSERT_TRUE(Copy(finder.FindPossibleSwaps(board.ActiveX0, board.ActiveX1, board.ActiveY0,
                                                      board.GetActiveBottom())) == expected)
                << "seed " << seed << (staleFlags ? " with stale flags" : "");
            // The plain records must leave no groups held in the finder, which is why no
            // ReleaseGroups follows this call.
            ASSERT_TRUE(finder.Groups().empty()) << "seed " << seed;
        }
    }
    // The total covers both flag passes, 4000 comparisons in all, and shows that the ranking
    // really had records to remove.
    EXPECT_GT(dropped, 1000);
}

}  // namespace
}  // namespace kx

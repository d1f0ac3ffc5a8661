/*
 * Compares BoardGravity::RemoveInitialMatches with PlainRemoveLines, a direct version that looks
 * at the board afresh for each check, on 10000 random boards. Two equal boards are filled from the
 * same seed; the gravity of one gets a spawn rule built from the candidate colours, while the
 * plain version takes the candidates themselves. Blocks, answer and number of draws must agree, so
 * the order in which PlainRemoveLines visits cells and draws numbers is part of what is checked.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "RulesFixture.h"
#include "board/rules/BoardGravity.h"
#include "tests/board/RandomBoards.h"

namespace kx::testing {
namespace {

constexpr std::uint32_t kLineBoards = 10000;

struct Candidate {
    BlockType Block;
    GimmickType Gimmick;
    std::int32_t Level;
};

// The stage start's line removal written plainly: every check reads the board itself.
bool PlainRemoveLines(BoardModel& board, const BoardGravity& gravity, IRandomSource& random,
                      const std::vector<Candidate>& candidates, std::int32_t exchanges) {
    const auto count = static_cast<std::int32_t>(candidates.size());
    for (std::int32_t y = board.ActiveY0; y < board.ActiveY1; ++y) {
        // Goes on to SizeX and not to ActiveX1, so blocks right of a narrowed window are checked
        // and replaced as well.
        for (std::int32_t x = board.ActiveX0; x < board.SizeX; ++x) {
            BoardCell* cell = board.GetCell(x, y);
            if (cell == nullptr || !gravity.IsInLineOfThree(x, y) || cell->IsGimmick() ||
                !cell->IsMatchable() || !cell->IsMatchCandidate()) {
                continue;
            }
            std::vector<std::int32_t> order(candidates.size());
            std::iota(order.begin(), order.end(), 0);
            for (std::int32_t n = 0; n < exchanges; ++n) {
                // Each exchange costs two draws, even when i and j turn out equal, so the draw
                // count depends only on how many cells are handled: 3 exchanges mean 6 draws for
                // each cell.
                const std::int32_t i = random.Range(0, count);
                const std::int32_t j = random.Range(0, count);
                std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
            }
            // Tries the candidates in the mixed order and stops at the first that breaks the line;
            // if none does, the last one tried stays in the cell.
            for (std::size_t i = 0; i < order.size() && gravity.IsInLineOfThree(x, y); ++i) {
                const Candidate& c = candidates[static_cast<std::size_t>(order[i])];
                cell->SetBlock(c.Block, c.Gimmick, PropType::None, 0, 0, c.Level, 0, 0);
            }
        }
    }
    // A second full scan is needed because skipped cells, and cells for which no candidate fitted,
    // can still stand in a line.
    for (std::int32_t y = board.ActiveY0; y < board.ActiveY1; ++y) {
        for (std::int32_t x = board.ActiveX0; x < board.SizeX; ++x) {
            if (gravity.IsInLineOfThree(x, y)) {
                return false;
            }
        }
    }
    return true;
}

std::string DescribeBlocks(const BoardModel& board) {
    std::string text;
    for (const BoardCell* cell : board.Cells) {
        text += std::to_string(static_cast<int>(cell->BlockType)) + "/" +
                std::to_string(static_cast<int>(cell->GimmickType)) + "/" + std::to_string(cell->Level) + " ";
    }
    return text;
}

// On boards of every kind of cell, sometimes with a window narrower than the board (so that a block right
// of it still lines up with two inside), the line removal leaves the same blocks, answers the same and
// draws as often as the plain one.
TEST(InitialLinesProperty, RemovesLinesAsThePlainRemovalOnRandomBoards) {
    const std::vector<Candidate> colours = {{BlockType::Red, GimmickType::Normal, 0},
                                            {BlockType::Green, GimmickType::Normal, 0},
                                            {BlockType::Purple, GimmickType::Normal, 0},
                                            {BlockType::Yellow, GimmickType::Normal, 0}};
    std::uint32_t unresolved = 0;
    for (std::uint32_t seed = 1; seed <= kLineBoards; ++seed) {
        BoardModel fast;
        BoardModel plain;
        for (BoardModel* board : {&fast, &plain}) {
            Draw draw(seed);
            FillAnyBoard(*board, draw);
            // On about half the boards ActiveX1 becomes SizeX - 1 or SizeX - 2, which leaves one
            // or two columns to the right of the window.
            if (draw.OneIn(2)) {
                board->ActiveX0 = draw.Below(2);
                board->ActiveX1 = board->SizeX - 1 - draw.Below(2);
            }
        }
        Draw pick(seed + 7919);
        // Few candidates and few exchanges leave some lines standing.
        const std::size_t count = 1 + static_cast<std::size_t>(pick.Below(4));
        const std::vector<Candidate> candidates(colours.begin(), colours.begin() + static_cast<long>(count));
        BoardRulesSettings settings;
        // About half the boards mix with 0 to 3 exchanges, the others with 50; at 0 the candidates
        // are tried in the order listed.
        settings.MaxRefulldownCheckCount = pick.OneIn(2) ? pick.Below(4) : 50;

        TestRandom fastRandom(seed);
        BoardGravity gravity;
        ASSERT_TRUE(gravity.Init(&fast, &fastRandom, nullptr, &settings));
        BlockSpawnRule* rule = gravity.AddSpawnRule(SpawnMode::Global, 0, 0);
        // Entries go in with equal weight and in candidate order, so that the same drawn index can
        // stand for the same colour on both sides.
        for (const Candidate& c : candidates) {
            rule->AddEntry(SpawnMode::Global, c.Block, c.Gimmick, PropType::None, 0, 0, c.Level, 0, 0, 1.0f);
        }
        const bool fastClear = gravity.RemoveInitialMatches();

        TestRandom plainRandom(seed);
        BoardGravity reader;
        // This gravity only answers IsInLineOfThree for the plain board, so it gets no random
        // source; the plain removal draws from plainRandom.
        ASSERT_TRUE(reader.Init(&plain, nullptr, nullptr));
        const bool plainClear = PlainRemoveLines(plain, reader, plainRandom, candidates,
                                                 std::max(settings.MaxRefulldownCheckCount, 0));

        ASSERT_EQ(fastClear, plainClear) << "seed " << seed;
        ASSERT_EQ(DescribeBlocks(fast), DescribeBlocks(plain)) << "seed " << seed;
        ASSERT_EQ(fastRandom.Draws, plainRandom.Draws) << "seed " << seed;
        unresolved += fastClear ? 0 : 1;
    }
    // Some boards keep a line the candidates cannot break, and most do not.
    EXPECT_GT(unresolved, 0u);
    // At most 4999 boards may stay unresolved. Together with the check above, this keeps both
    // answers of the removal covered by the random boards.
    EXPECT_LT(unresolved, kLineBoards / 2);
}

}  // namespace
}  // namespace kx::testing

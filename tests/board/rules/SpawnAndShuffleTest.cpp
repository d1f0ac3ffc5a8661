/*
 * Checks how new blocks are chosen, how the first fill and the finish-time reroll treat lines of
 * three, and how shuffles and hints behave. Each test writes a small board as character rows, adds
 * spawn rules where it needs them, and calls gravity or the resolver directly. Randomness is
 * controlled in two ways: scripted floats fix a weighted pick, and the Draws counter shows how
 * many numbers a step used. The draw counts matter because a step that takes one more or one fewer
 * shifts every later random result for the same seed.
 */
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "board/directs/NoticeDirectData.h"

namespace kx::testing {
namespace {

TEST(SpawnRules, WeightedPickFollowsTheDraw) {
    struct Case {
        float draw;
        BlockType expected;
    };
    // The weights 1 and 3 split the range up to 4: a draw up to and including 1.0 picks Red, and
    // anything above it, up to 4.0, picks Green. The cases sit on both sides of that border and on
    // the upper end.
    for (const Case c : {Case{0.5f, BlockType::Red}, Case{1.0f, BlockType::Red},
                         Case{1.01f, BlockType::Green}, Case{4.0f, BlockType::Green}}) {
        RulesFixture f({"."});
        BlockSpawnRule* rule = f.gravity.AddSpawnRule(SpawnMode::Global, 0, 0);
        rule->AddEntry(SpawnMode::Global, BlockType::Red, GimmickType::Normal, PropType::None, 0, 0, 0, 0, 0,
                       1.0f);
        rule->AddEntry(SpawnMode::Global, BlockType::Green, GimmickType::Normal, PropType::None, 0, 0, 0, 0,
                       0, 3.0f);
        // An entry of weight 0 is refused, so it takes no part in the pick.
        EXPECT_FALSE(rule->AddEntry(SpawnMode::Global, BlockType::Sky, GimmickType::Normal, PropType::None, 0,
                                    0, 0, 0, 0, 0.0f));
        f.random.ScriptedFloats = {c.draw};
        EXPECT_EQ(f.gravity.PickSpawnEntry(0, 0, true)->BlockType, c.expected) << c.draw;
    }
}

TEST(SpawnRules, ManualRuleServesNormalPlayAndGlobalTheFinishTime) {
    RulesFixture f({"."});
    f.gravity.AddSpawnRule(SpawnMode::Global, 0, 0)
        ->AddEntry(SpawnMode::Global, BlockType::Red, GimmickType::Normal, PropType::None, 0, 0, 0, 0, 0,
                   1.0f);
    f.gravity.AddSpawnRule(SpawnMode::Manual, 0, 0)
        ->AddEntry(SpawnMode::Manual, BlockType::Sky, GimmickType::Normal, PropType::None, 0, 0, 0, 0, 0,
                   1.0f);
    EXPECT_EQ(f.gravity.PickSpawnEntry(0, 0, true)->BlockType, BlockType::Sky);
    // The rules and the board stay the same; the session flag alone moves the pick from the Manual
    // rule to the Global one.
    f.session.FinishTime = true;
    EXPECT_EQ(f.gravity.PickSpawnEntry(0, 0, true)->BlockType, BlockType::Red);
}

TEST(SpawnRules, QueuedStartBlocksFillFirstAndAreNeverNew) {
    RulesFixture f({"..", ".."});
    f.AddColourRule();
    // The two entries differ only in their level, 4 and 6, so the levels found in the top row show
    // that the queue is served in order from left to right.
    f.gravity.QueueSpawnEntry(BlockType::Gimmick, GimmickType::G_VezidErere, PropType::None, 1, 0, 4, 0, 0);
    f.gravity.QueueSpawnEntry(BlockType::Gimmick, GimmickType::G_VezidErere, PropType::None, 1, 0, 6, 0, 0);
    f.gravity.SettleInitialBoard();
    EXPECT_EQ(f.At(0, 0).Level, 4);
    EXPECT_EQ(f.At(1, 0).Level, 6);
    EXPECT_EQ(f.gravity.QueuedEntryCount(), 0u);
}

// Positions the initial fill leaves empty (here the rows below the active round) hold no level values
// afterwards; a row whose empty positions held none is not stamped as changed, so no search reads it again.
TEST(SpawnRules, InitialSettleClearsLeftOverValuesOfEmptyPositionsAndStampsOnlyTheirRows) {
    RulesFixture f({"RGP", "...", "..."});
    f.board.SetActiveWindow(0, 0, 0, 1);
    f.At(1, 1).SetLevelValues(3, 2, 1);
    f.At(2, 1).SetShownLevel(4);
    // The stamps are read after the values above were written, so those writes cannot be mistaken
    // for a change made by the settle.
    const std::uint64_t leftOverRow = f.board.Changes().RowStamp(1);
    const std::uint64_t cleanRow = f.board.Changes().RowStamp(2);
    f.gravity.SettleInitialBoard();
    for (std::int32_t x = 0; x < 3; ++x) {
        for (std::int32_t y = 1; y < 3; ++y) {
            const BoardCell& cell = f.At(x, y);
            EXPECT_EQ(cell.BlockType, BlockType::Empty) << x << "," << y;
            // The bitwise or is 0 only when all six values are 0.
            EXPECT_EQ(cell.Level | cell.ShownLevel | cell.Value2 | cell.ShownValue2 | cell.Value3 |
                          cell.ShownValue3,
                      0)
                << x << "," << y;
        }
    }
    EXPECT_GT(f.board.Changes().RowStamp(1), leftOverRow);
    EXPECT_EQ(f.board.Changes().RowStamp(2), cleanRow);
    EXPECT_EQ(f.Rows()[0], "RGP");
}

TEST(SpawnRules, InitialFillBreaksLinesWhereCandidatesAllow) {
    RulesFixture f({"....", "...."});
    f.AddColourRule();
    f.gravity.SettleInitialBoard();
    for (std::int32_t y = 0; y < 2; ++y) {
        for (std::int32_t x = 0; x < 4; ++x) {
            EXPECT_FALSE(f.gravity.IsInLineOfThree(x, y));
        }
    }
    // With Red as the single candidate no other colour can be tried, so the fill has to accept the
    // line and still come to an end.
    RulesFixture single({"...."});
    single.gravity.AddSpawnRule(SpawnMode::Global, 0, 0)
        ->AddEntry(SpawnMode::Global, BlockType::Red, GimmickType::Normal, PropType::None, 0, 0, 0, 0, 0,
                   1.0f);
    single.gravity.SettleInitialBoard();
    EXPECT_EQ(single.Rows()[0], "RRRR") << "one entry cannot break the line";
}

TEST(SpawnRules, NoRerollOutsideTheFinishTime) {
    RulesFixture f({"RRR"});
    // A new block with a non-empty fall path stands for one that has just dropped in, the kind the
    // reroll works on.
    for (std::int32_t x = 0; x < 3; ++x) {
        f.At(x, 0).IsNewBlock = true;
        f.At(x, 0).FallPath.push_back({});
    }
    f.AddColourRule();
    const std::int32_t draws = f.random.Draws;
    EXPECT_TRUE(f.resolver.FindBoardMerges());
    // Outside the finish time the session answers a chance of 0, and then not even the draw for
    // the chance may be taken.
    EXPECT_EQ(f.random.Draws, draws);
    f.session.FinishTime = true;
    // A chance of 1 makes the reroll certain. FindBoardMerges still answers true, although no
    // pattern is left on the board afterwards.
    f.session.SpawnMatchChance = 1.0f;
    EXPECT_TRUE(f.resolver.FindBoardMerges());
    EXPECT_FALSE(f.finder.HasAnyPattern(0, 3, 0, 1));
}

// Every new cell of a line draws its exchanges, also once an earlier reroll has broken the line, so the
// draws after a reroll do not depend on which cell broke it.
TEST(SpawnRules, RerollDrawsTheExchangesOfEveryNewCellOfTheLine) {
    RulesFixture f({"RRR"});
    for (std::int32_t x = 0; x < 3; ++x) {
        f.At(x, 0).IsNewBlock = true;
        f.At(x, 0).FallPath.push_back({});
    }
    f.AddColourRule();
    f.session.FinishTime = true;
    f.session.SpawnMatchChance = 1.0f;
    const std::int32_t draws = f.random.Draws;
    EXPECT_TRUE(f.resolver.FindBoardMerges());
    EXPECT_FALSE(f.finder.HasAnyPattern(0, 3, 0, 1));
    // One exchange takes two draws. If the check count were 5, a cell would use 10 draws, a
    // finding 1 + 3 * 10 = 31, and the three findings 93.
    const std::int32_t exchangeDraws = 2 * BoardRulesSettings{}.MaxRefulldownCheckCount;
    // The line is found from each of its three cells: each finding draws its chance, then each cell's
    // exchanges.
    EXPECT_EQ(f.random.Draws - draws, 3 * (1 + 3 * exchangeDraws));
}

TEST(Shuffle, PassUsesTwoDrawsPerCellOfTheBoard) {
    RulesFixture f(std::vector<std::string>(9, "RGPYSRGPY"));
    // The pass is called directly and not through Shuffle, so the test makes the cells selectable
    // itself.
    f.board.SetAllSelectable(true);
    const std::int32_t draws = f.random.Draws;
    ASSERT_TRUE(f.resolver.ShufflePass());
    // The 9 * 9 board has 81 cells, so the expected 324 draws are 162 pairs, two pairs for each
    // cell.
    EXPECT_EQ(f.random.Draws - draws, 2 * 162);
}

TEST(Shuffle, IcedBlocksAndBricksStayWhileTheOthersMove) {
    RulesFixture f({"RGPY", "SI#G", "PYRS", "GSPY"});
    // The blocks are followed by id and not by colour, since another red block in the same place
    // would look the same in the rows.
    const std::uint32_t ice = f.At(1, 1).BlockId;
    const std::uint32_t brick = f.At(2, 1).BlockId;
    f.resolver.Shuffle(0, 4, 0, 4, false);
    EXPECT_EQ(f.At(1, 1).BlockId, ice);
    EXPECT_EQ(f.At(2, 1).BlockId, brick);
    EXPECT_EQ(f.QueuedKinds().back(), DirectKind::Shuffle);
    EXPECT_FALSE(f.finder.HasAnyPattern(0, 4, 0, 4));
}

TEST(Shuffle, TooFewBlocksMoveNothingButStillQueueTheDirect) {
    RulesFixture f({"R#R"});
    // Only the two red blocks could change places, as the brick between them stays. The call
    // answers false, yet the view still gets its one Shuffle direct.
    EXPECT_FALSE(f.resolver.Shuffle(0, 3, 0, 1, false));
    EXPECT_EQ(f.Rows()[0], "R#R");
    EXPECT_EQ(f.QueuedKinds(), std::vector<DirectKind>{DirectKind::Shuffle});
}

TEST(Hints, CycleThroughThePossibleSwapsStartingWithTheSecond) {
    RulesFixture f({"RRGR", "PYSP", "SSYS", "YPPG"});
    const std::int32_t count = static_cast<std::int32_t>(f.finder.GetPossibleSwaps(0, 4, 0, 4).size());
    f.finder.ReleaseGroups();
    // With a single swap the index could not start at 1, so the test needs at least two.
    ASSERT_GE(count, 2);
    std::vector<std::int32_t> shown;
    // The index after call i is (i + 1) % count. With three swaps the calls show 1, 2, 0 and then
    // 1 again, which is why the loop runs count + 1 times.
    for (std::int32_t i = 0; i <= count; ++i) {
        f.resolver.ShowPossibleMatches(0, 4, 0, 4);
        shown.push_back(f.resolver.HintIndex());
    }
    EXPECT_EQ(shown.front(), 1);
    EXPECT_EQ(shown[static_cast<std::size_t>(count - 1)], 0);
    EXPECT_EQ(shown.back(), 1);
    EXPECT_EQ(f.QueuedKinds().size(), static_cast<std::size_t>(count + 1));
}

}  // namespace
}  // namespace kx::testing

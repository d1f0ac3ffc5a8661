/*
 * Pins the scoring and choosing rules of MoveEvaluator on small boards written as text, mostly
 * with candidates built by hand. A test fills the board, adds groups, and calls Pick, which runs
 * Init, Evaluate and PickBest in that order. The point table gives every kind of hit and made
 * block its own value, so a total tells where it came from. A scripted random source supplies
 * chosen draws and counts them, since the number of draws is part of the behaviour. The tallies
 * point into the fixture's groups, which therefore stay alive until the test ends.
 */
#include "board/ai/MoveEvaluator.h"

#include <gtest/gtest.h>

#include <list>
#include <optional>

#include "AutoPlayFixture.h"
#include "board/MatchFinder.h"

namespace kx {
namespace {

constexpr std::int32_t kMissionBonus = 5;

// A row for hitting a prop passes GimmickType::None, as the reader of the table looks for the
// gimmick and the prop together.
AIBlockPoint HitRow(std::int32_t points, GimmickType gimmick, PropType prop = PropType::None) {
    return {points, AIPointKind::GimmickHit, VezidErereBlockType::VezidErereBlock0, gimmick, prop};
}

// The level travels in the block type field, so level 2 is stored as the enum value 2.
AIBlockPoint MakeRow(std::int32_t points, std::int32_t level) {
    return {points, AIPointKind::MakeBlock, static_cast<VezidErereBlockType>(level), GimmickType::None,
            PropType::None};
}

class MoveEvaluatorTest : public ::testing::Test {
protected:
    // Hits run from 10 to 70 and made blocks from 100 to 300, all different. The round wall has a
    // row worth 50 although hitting it is expected to score nothing.
    MoveEvaluatorTest() {
        table.MissionAddBount = kMissionBonus;
        table.AIBlockPointDataList = {
            HitRow(10, GimmickType::G_Brick),
            HitRow(20, GimmickType::G_PresentBox),
            HitRow(30, GimmickType::G_Powerplant),
            HitRow(40, GimmickType::G_TransmissionTower),
            HitRow(50, GimmickType::G_RoundWall),
            HitRow(60, GimmickType::None, PropType::Ice),
            HitRow(70, GimmickType::None, PropType::Bubble),
            MakeRow(100, 1),
            MakeRow(200, 2),
            MakeRow(300, 3),
        };
    }
    // The groups came from MatchGroup::Take, so they are handed back through Release instead of
    // being destroyed with the list.
    ~MoveEvaluatorTest() override {
        for (auto& group : groups) {
            MatchGroup::Release(std::move(group));
        }
    }

    void AddGroup(BoardPoint from, BoardPoint to, MatchPattern offsets,
                  std::optional<std::int32_t> madeLevel = std::nullopt) {
        // The group keeps a pointer to its pattern. A std::list leaves its elements in place as it
        // grows, whereas a vector could move them and leave earlier groups pointing at freed
        // memory.
        patterns.push_back(std::move(offsets));
        std::optional<BlockCreateSpec> createSpec;
        if (madeLevel) {
            createSpec = MatchShape::MakeMergeBlockSpec(*madeLevel, 0);
        }
        std::unique_ptr<MatchGroup> group = MatchGroup::Take();
        group->Set(MatchShapeType::Line3, createSpec, 0, from, to, &patterns.back());
        groups.push_back(std::move(group));
    }
    // Three reds in row 0 once the red at (3, 0) moves left onto (2, 0).
    void AddRowThreeGroup(std::optional<std::int32_t> madeLevel = std::nullopt) {
        // The offsets count from the landing cell (2, 0) and name (1, 0) and (0, 0).
        AddGroup({3, 0}, {2, 0}, {{-1, 0}, {-2, 0}}, madeLevel);
    }

    // Runs Init every time, so a test may change the table, session, board or source between two
    // calls.
    std::optional<MoveTally> Pick(IRandomSource& source) {
        evaluator.Init(&session, &board, &source, &table);
        evaluator.Evaluate(groups);
        return evaluator.PickBest();
    }
    std::optional<MoveTally> Pick() { return Pick(random); }

    BoardModel board;
    testing::FakeSession session;
    testing::ScriptedRandom random;
    AITable table;
    MoveEvaluator evaluator;
    std::list<MatchPattern> patterns;
    MatchGroupList groups;
};

TEST_F(MoveEvaluatorTest, ScoresWhatTheMatchWouldHit) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::int64_t total;
        std::int32_t activeRows = 2;
    };
    // The group is the same for all rows. The cell under test mostly sits at (1, 1), below the
    // matched cell (1, 0) and touching no other, so it is hit once. In the swapped case the box
    // starts at (2, 0) and ends at (3, 0), beside the landing cell. The last case has one active
    // row, which puts the brick outside.
    const Case cases[] = {
        {"brick", {"RRGR", "S#PY"}, 10},
        {"present box", {"RRGR", "SBPY"}, 20},
        {"uncharged power plant", {"RRGR", "SOPY"}, 30},
        {"charged power plant", {"RRGR", "SoPY"}, 0},
        {"powered tower", {"RRGR", "STPY"}, 40},
        {"unpowered tower", {"RRGR", "StPY"}, 0},
        {"round wall", {"RRGR", "SWPY"}, 0},
        {"ice", {"RRGR", "SIPY"}, 60},
        {"bubble", {"RRGR", "SbPY"}, 70},
        {"nothing", {"RRGR", "SYPY"}, 0},
        {"present box swapped to the match's side", {"RRBR", "SYPY"}, 20},
        {"brick outside the active window", {"RRGR", "S#PY"}, 0, 1},
    };
    // Added once before the loop: the group names its cells by coordinates, so it still fits after
    // the board is refilled.
    AddRowThreeGroup();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::FillBoard(board, c.rows);
        board.SetActiveWindow(0, 0, 0, c.activeRows);
        const std::optional<MoveTally> tally = Pick();
        ASSERT_TRUE(tally);
        EXPECT_EQ(tally->GetTotal(), c.total);
    }
}

TEST_F(MoveEvaluatorTest, ABoardAfterOneWithHitValuesScoresAsReadAfresh) {
    // The red at (0, 1) moves up into row 0, the only active one of the second board, and lines up with
    // the two reds beside it; no cell of that row adds anything when hit.
    AddGroup({0, 1}, {0, 0}, {{1, 0}, {2, 0}});
    // Scores a board through the one shared evaluator and reads the candidate's total without
    // picking, so no draw or low-row bonus is involved.
    const auto total = [this](const std::vector<std::string>& rows, std::int32_t activeRows) {
        testing::FillBoard(board, rows);
        board.SetActiveWindow(0, 0, 0, activeRows);
        evaluator.Init(&session, &board, &random, &table);
        evaluator.Evaluate(groups);
        return evaluator.Total(0);
    };
    const std::int64_t fresh = total({"GRR", "RYP"}, 1);
    EXPECT_EQ(fresh, 0);
    // Bricks at the move's landing cell and below the match's far end.
    EXPECT_NE(total({"#RR", "RY#"}, 2), 0);
    // The first board again, straight after one whose two bricks are each hit once; hit values
    // kept from that board would make this total differ.
    EXPECT_EQ(total({"GRR", "RYP"}, 1), fresh);
}

TEST_F(MoveEvaluatorTest, GimmickNextToTwoMatchedCellsScoresTwice) {
    // The red at (0, 0) moves down and makes an L whose inner corner touches the brick twice.
    testing::FillBoard(board, {"RPSY", "GRRS", "R#YP", "RSPY"});
    // The red lands on (0, 1) and matches (1, 1), (2, 1), (0, 2) and (0, 3). The brick at (1, 2)
    // lies below (1, 1) and right of (0, 2), so it pays 10 twice.
    AddGroup({0, 0}, {0, 1}, {{1, 0}, {2, 0}, {0, 1}, {0, 2}});
    const std::optional<MoveTally> tally = Pick();
    ASSERT_TRUE(tally);
    EXPECT_EQ(tally->BrickPoints, 20);
}

TEST_F(MoveEvaluatorTest, PaysTheBonusForEveryIncompleteMissionServed) {
    struct Case {
        const char* name;
        std::vector<testing::FakeMission> missions;
        std::optional<std::int32_t> madeLevel;
        std::int32_t missionPoints;
        std::int32_t madeLevel2Points;
    };
    // The three reds pay 3 * 5 = 15, the moved one included. The green swap partner moves but is
    // not matched, so its mission gets nothing. A merge mission pays only for its own level, while
    // the 200 points for making a level-2 block come with or without a mission.
    const Case cases[] = {
        {"no missions", {}, 2, 0, 200},
        {"incomplete red mission, once per red",
         {{BlockType::Red, GimmickType::Normal}},
         std::nullopt,
         3 * kMissionBonus,
         0},
        {"complete red mission",
         {{BlockType::Red, GimmickType::Normal, PropType::None, 0, true}},
         std::nullopt,
         0,
         0},
        {"mission for the swap partner's colour",
         {{BlockType::Green, GimmickType::Normal}},
         std::nullopt,
         0,
         0},
        {"incomplete level-2 merge mission",
         {{BlockType::None, GimmickType::None, PropType::None, 2}},
         2,
         kMissionBonus,
         200},
        {"merge mission of another level",
         {{BlockType::None, GimmickType::None, PropType::None, 3}},
         2,
         0,
         200},
        {"incomplete brick mission",
         {{BlockType::None, GimmickType::G_Brick}},
         std::nullopt,
         kMissionBonus,
         0},
    };
    testing::FillBoard(board, {"RRGR", "S#PY"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The made level is fixed when a group is built, so each case needs a new one. Release
        // leaves empty pointers behind, which clear then removes.
        for (auto& group : groups) {
            MatchGroup::Release(std::move(group));
        }
        groups.clear();
        AddRowThreeGroup(c.madeLevel);
        session.Missions = c.missions;
        const std::optional<MoveTally> tally = Pick();
        ASSERT_TRUE(tally);
        EXPECT_EQ(tally->MissionPoints, c.missionPoints);
        EXPECT_EQ(tally->MadeLevelPoints[2], c.madeLevel2Points);
    }
}

TEST_F(MoveEvaluatorTest, SingleCandidateSkipsBonusSortAndMissButDrawsOnce) {
    table.BestYLowPosPoint = 7;
    // The bonus and a certain miss are both switched on, so either would show if it were applied
    // to a lone candidate.
    table.MissRate = 1.0f;
    testing::FillBoard(board, {"RRGR", "SYPY"});
    AddRowThreeGroup();
    const std::optional<MoveTally> tally = Pick();
    ASSERT_TRUE(tally);
    EXPECT_EQ(tally->LowRowPoints, 0);
    // The choosing draw is made even with one candidate; skipping it would shift every later value
    // taken from the same source.
    EXPECT_EQ(random.NextDraws, 1);
    EXPECT_EQ(random.RangeDraws, 0);
    EXPECT_EQ(random.FloatDraws, 0);
}

TEST_F(MoveEvaluatorTest, NothingToChooseFromDrawsNothing) {
    testing::FillBoard(board, {"RRGR", "SYPY"});
    EXPECT_FALSE(Pick());
    EXPECT_EQ(random.NextDraws, 0);
}

TEST_F(MoveEvaluatorTest, LowestLandingRowGetsTheBonus) {
    table.BestYLowPosPoint = 7;
    testing::FillBoard(board, std::vector<std::string>(8, "SSS"));

    // With no offsets the match is the moved cell alone, and nothing on this board scores, so the
    // bonus is the only difference. The landing rows are 5 and 7, and the group landing in 7 wins
    // with 7 points to 0.
    AddGroup({0, 4}, {0, 5}, {});
    AddGroup({1, 6}, {1, 7}, {});
    std::optional<MoveTally> tally = Pick();
    ASSERT_TRUE(tally);
    EXPECT_EQ(tally->Group->To.Y, 7);
    EXPECT_EQ(tally->LowRowPoints, 7);

    // Both land in row 7: whichever is drawn has the bonus.
    groups.front()->To = {0, 7};
    groups.front()->From = {0, 6};
    for (const std::int32_t draw : {0, 1}) {
        // Both groups now total 7 and stay in the choice, so draw 0 must name the first and draw 1
        // the second. This also needs equals to keep their list order.
        random.Nexts = {draw};
        tally = Pick();
        ASSERT_TRUE(tally);
        EXPECT_EQ(tally->Group, groups[static_cast<std::size_t>(draw)].get());
        EXPECT_EQ(tally->LowRowPoints, 7);
    }
}

TEST_F(MoveEvaluatorTest, MissRateDropsBestRankedCandidates) {
    struct Case {
        const char* name;
        float missRate;
        std::vector<float> floats;
        std::int32_t chosenLevel;
        std::int32_t floatDraws;
    };
    // The candidates rank as levels 3, 2, 1 with totals of 300, 200 and 100. At rate 0.5 the draw
    // 0.5 is not above the rate and drops level 3, then 0.9 is above it and level 2 stays, after
    // two draws. At rate 1 there is no third draw, because the last candidate is not put at risk.
    const Case cases[] = {
        {"rate 0 never drops", 0.0f, {0.0f}, 3, 0},
        {"rate 1 keeps only the last-ranked", 1.0f, {1.0f, 1.0f}, 1, 2},
        {"rate above 1 keeps only the last-ranked", 2.0f, {1.0f, 1.0f}, 1, 2},
        {"draw above the rate keeps the best", 0.5f, {0.7f}, 3, 1},
        {"draw at the rate drops", 0.5f, {0.5f, 0.9f}, 2, 2},
    };
    testing::FillBoard(board, std::vector<std::string>(4, "SSSS"));
    for (const std::int32_t level : {1, 2, 3}) {
        AddGroup({level, 0}, {level, 1}, {}, level);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table.MissRate = c.missRate;
        // Replacing the whole object also sets the draw counters back for the next case.
        random = testing::ScriptedRandom{};
        random.Floats = c.floats;
        const std::optional<MoveTally> tally = Pick();
        ASSERT_TRUE(tally);
        EXPECT_EQ(tally->Group->CreateSpec->Level, c.chosenLevel);
        EXPECT_EQ(random.FloatDraws, c.floatDraws);
    }
}

TEST_F(MoveEvaluatorTest, ChoosesOnlyAmongTheBestTotals) {
    testing::FillBoard(board, std::vector<std::string>(4, "SSSS"));
    AddGroup({0, 0}, {0, 1}, {}, 1);
    AddGroup({1, 0}, {1, 1}, {}, 3);
    AddGroup({2, 0}, {2, 1}, {}, 3);
    // The level-1 group with 100 points is gone before the choice, so the draw is taken modulo 2:
    // 2 gives index 0 and 5 gives index 1.
    for (const std::int32_t draw : {0, 1, 2, 5}) {
        random.Nexts = {draw};
        const std::optional<MoveTally> tally = Pick();
        ASSERT_TRUE(tally);
        EXPECT_EQ(tally->GetTotal(), 300);
    }
}

// With two candidates the draws are: two tie-breaks, one miss draw, one choice.
TEST_F(MoveEvaluatorTest, MissRateFollowsASeededGeneratorForFixedSeeds) {
    table.MissRate = 0.3f;
    testing::FillBoard(board, std::vector<std::string>(4, "SSSS"));
    AddGroup({0, 0}, {0, 1}, {}, 1);
    AddGroup({1, 0}, {1, 1}, {}, 3);
    constexpr int kDecisions = 200;
    int misses = 0;
    for (const std::int32_t seed : {1, 42, 1234}) {
        SCOPED_TRACE(seed);
        // stage feeds the evaluator while replay repeats the expected draws by hand from the same
        // seed. If the evaluator drew once more or less, the two would part and later decisions
        // would stop matching.
        testing::SeededRandom stage;
        testing::SeededRandom replay;
        stage.Init(seed);
        replay.Init(seed);
        for (int i = 0; i < kDecisions; ++i) {
            replay.Range(0, 256);
            replay.Range(0, 256);
            // The same comparison as in the evaluator, where a draw equal to the rate counts as a
            // miss. One miss is enough to drop level 3 and leave level 1.
            const bool missed = !(replay.NextFloat(1.0f) > table.MissRate);
            replay.Next();
            const std::optional<MoveTally> tally = Pick(stage);
            ASSERT_TRUE(tally);
            EXPECT_EQ(tally->Group->CreateSpec->Level, missed ? 1 : 3);
            misses += missed ? 1 : 0;
        }
    }
    // A rate of 0.3 over 600 decisions gives about 180 misses; the bounds are 120 and 240.
    EXPECT_GT(misses, 3 * kDecisions * 2 / 10);
    EXPECT_LT(misses, 3 * kDecisions * 4 / 10);
}

TEST_F(MoveEvaluatorTest, LeavesTheBoardAsItWas) {
    testing::FillBoard(board, {"RRGRB", "GP#YS", "RIRGO", "YSbPT", "GGYGG"});
    MatchFinder finder;
    finder.Init(&board, nullptr);
    const std::vector<BoardCell*> before = board.Cells;
    std::vector<BoardPoint> positions;
    for (const BoardCell* cell : before) {
        positions.push_back(cell->Position);
    }
    // A reference to the finder's own list, so ReleaseGroups has to wait until the pick is done.
    const MatchGroupList& swaps =
        finder.GetPossibleSwaps(board.ActiveX0, board.ActiveX1, board.ActiveY0, board.GetActiveBottom());
    // With a single candidate, ranking would be skipped and less of the evaluator would run.
    ASSERT_GT(swaps.size(), 1u);
    evaluator.Init(&session, &board, &random, &table);
    evaluator.Evaluate(swaps);
    ASSERT_TRUE(evaluator.PickBest());
    finder.ReleaseGroups();
    EXPECT_EQ(board.Cells, before);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(before[i]->Position, positions[i]);
        // The ids count up from 1 in cell order, so this also catches contents exchanged between
        // cells whose pointers and positions look right.
        EXPECT_EQ(before[i]->BlockId, i + 1);
    }
}

}  // namespace
}  // namespace kx

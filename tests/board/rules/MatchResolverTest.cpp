/*
 * Draws small boards from strings, runs the resolver on them, and checks what it leaves in the
 * cells, in the session's counters and in the queue of the render manager. A swap is resolved from
 * the two cells it names, on a board that already stands as after the swap; a step-down's merges
 * are resolved with no cells named. Queued records are read back by type while they are still
 * pending. The later tests refuse directs, by a headless or a skipping render manager, and watch
 * the idle counts of the record and snapshot pools. Two of them empty a pool first and hand back
 * what they held at the end.
 */
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "board/directs/MakeSpecialBlockDirectData.h"
#include "board/directs/NoticeDirectData.h"
#include "board/directs/SnapshotDirectData.h"

namespace kx::testing {
namespace {

// Picks the pending records of one type, in queue order, by a dynamic cast that gives null for
// other types. The pointers are borrowed from the queue, so they hold only as long as the records
// stay pending there.
template <typename T>
std::vector<const T*> RecordsOf(const HeadlessRenderManager& render) {
    std::vector<const T*> found;
    for (const auto& record : render.Pending()) {
        if (const auto* typed = dynamic_cast<const T*>(record.get())) {
            found.push_back(typed);
        }
    }
    return found;
}

TEST(MatchResolver, SwapLineOfThreeMakesALevelOneBuildingOnTheSwappedCell) {
    // The middle row is drawn complete because ResolveSwapMerge does not swap the cells itself; a
    // test that draws the board before the swap calls SwapCells first.
    RulesFixture f({"GPS", "RRR", "PSY"});
    const std::uint32_t id = f.At(1, 1).BlockId;

    ASSERT_TRUE(f.resolver.ResolveSwapMerge({1, 1}, {1, 0}));

    EXPECT_EQ(f.At(0, 1).BlockType, BlockType::Empty);
    EXPECT_EQ(f.At(2, 1).BlockType, BlockType::Empty);
    const BoardCell& made = f.At(1, 1);
    EXPECT_EQ(made.GimmickType, GimmickType::G_VezidErere);
    EXPECT_EQ(made.Level, 1);
    EXPECT_EQ(made.GimmickHp, 1);
    // The building keeps the id of the block that stood there: the cell is changed in place, while
    // the other two of the line are emptied.
    EXPECT_EQ(made.BlockId, id);
    EXPECT_EQ(f.session.ChainStep, 0);
    const std::vector<DirectKind> kinds = f.QueuedKinds();
    // An assertion, not an expectation, because the next lines index the list and would read past
    // a shorter one.
    ASSERT_GE(kinds.size(), 3u);
    EXPECT_EQ(kinds.front(), DirectKind::IngameMakeBuidling);
    EXPECT_EQ(kinds[1], DirectKind::MatchedBlockDestroyList);
    EXPECT_EQ(kinds.back(), DirectKind::MakeSpecialBlock);
    const auto destroyed = RecordsOf<DirectMatchedBlockDestroyListData>(f.render);
    ASSERT_EQ(destroyed.size(), 1u);
    // Three blocks are listed although only two cells end up empty: the block that turns into the
    // building is in the list too.
    EXPECT_EQ(destroyed[0]->Blocks.size(), 3u);
    const auto makes = RecordsOf<DirectMakeSpecialBlockData>(f.render);
    ASSERT_EQ(makes[0]->RequestCount(), 1u);
    EXPECT_EQ(makes[0]->GetRequest(0).GetPoints().size(), 3u);
}

struct MergeCase {
    std::string row;
    std::int32_t expectedLevel;
};

class MergeLevels : public ::testing::TestWithParam<MergeCase> {};

// Each merge block is raised to level 19 first, so a line of three, four or five would reach or
// pass 20, and the result must be 20 in each case. The first swapped cell, (0, 0), is the one that
// keeps the merged block.
TEST_P(MergeLevels, MergeBlocksRiseByTheirCountAndStopAtTwenty) {
    const MergeCase& c = GetParam();
    RulesFixture f({c.row, std::string(c.row.size(), 'G')});
    for (std::int32_t x = 0; x < static_cast<std::int32_t>(c.row.size()); ++x) {
        f.At(x, 0).SetLevel(19);
        f.At(x, 1).SetBlock(BlockType::Green, GimmickType::Normal, PropType::None, 0, 0, 0, 0, 0);
    }
    // Purple at 0 and 2 breaks up the green row, giving P G P G G at the widest, so the row of
    // merge blocks is the one line on the board.
    f.At(0, 1).SetBlock(BlockType::Purple, GimmickType::Normal, PropType::None, 0, 0, 0, 0, 0);
    f.At(2, 1).SetBlock(BlockType::Purple, GimmickType::Normal, PropType::None, 0, 0, 0, 0, 0);
    ASSERT_TRUE(f.resolver.ResolveSwapMerge({0, 0}, {0, 1}));
    EXPECT_EQ(f.At(0, 0).Level, c.expectedLevel);
}

INSTANTIATE_TEST_SUITE_P(Cases, MergeLevels,
                         ::testing::Values(MergeCase{"111", 20}, MergeCase{"1111", 20},
                                           MergeCase{"11111", 20}));

TEST(MatchResolver, LineOfFourAfterAStepDownGoesToTheLastArrivalAndCountsAChain) {
    RulesFixture f({"PGPG", "RRRR", "GPGP"});
    // With no swapped cell to choose, the fall path marks (2, 1) as the block that has just
    // arrived, and the building is made there. Four blocks give level 2, where three give level 1.
    f.At(2, 1).FallPath.push_back({3, 3, {2, 0}, {2, 1}});
    ASSERT_TRUE(f.resolver.ResolveMovedMerges());
    EXPECT_EQ(f.At(2, 1).GimmickType, GimmickType::G_VezidErere);
    EXPECT_EQ(f.At(2, 1).Level, 2);
    EXPECT_EQ(f.At(0, 1).BlockType, BlockType::Empty);
    // Merges after a step-down raise the chain step to 1; the swap in the first test leaves it at
    // 0.
    EXPECT_EQ(f.session.ChainStep, 1);
}

TEST(MatchResolver, PatternsAtBothSwappedCellsMakeTwoBlocksInOnePass) {
    // After the swap of (0,0) and (0,1) both rows stand complete.
    RulesFixture g({"RRR", "GGG", "PSY"});
    ASSERT_TRUE(g.resolver.ResolveSwapMerge({0, 0}, {0, 1}));
    const auto made = RecordsOf<DirectMakeSpecialBlockData>(g.render);
    // Both new blocks travel as two requests in a single record, so a reader of the queue must go
    // through the requests and not count records.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->RequestCount(), 2u);
    EXPECT_EQ(g.At(0, 0).Level, 1);
    EXPECT_EQ(g.At(0, 1).Level, 1);
}

TEST(MatchResolver, MergeMissionFromLevelTwoToFiveWaitsTwoSteps) {
    RulesFixture f({"GPG"});
    f.session.Missions.push_back({BlockType::None, GimmickType::None, PropType::None, 5});
    f.At(1, 0).SetBlock(BlockType::Gimmick, GimmickType::G_VezidErere, PropType::None, 1, 0, 5, 0, 0);
    f.resolver.CountMissionBlock(&f.At(1, 0), 0.4f, true, 2);
    const auto flights = RecordsOf<DirectMoveTargetMissionBlockData>(f.render);
    ASSERT_EQ(flights.size(), 1u);
    // The flight starts at 0.4 + 0.5 * 2 = 1.4: the delay passed in, then two waits of 0.5.
    EXPECT_FLOAT_EQ(flights[0]->StartDelay, 0.4f + 0.5f * 2);
    EXPECT_EQ(f.session.Missions[0].Count, 1);
    // The same call on the same block again must leave the count at 1, so a block met twice does
    // not advance the mission twice.
    f.resolver.CountMissionBlock(&f.At(1, 0), 0.4f, true, 2);
    EXPECT_EQ(f.session.Missions[0].Count, 1) << "counted once";
}

TEST(MatchResolver, FinishTimeTurnsBuildingsIntoRewardsHighestFirst) {
    RulesFixture f({"3771"});
    f.session.FinishTime = true;
    // The list is indexed by level, with 0 in the place of level 0. The board 3771 therefore pays
    // 70, 70, 30 and 10, which is 180 in total, with 0.2 between one reward and the next.
    f.settings.EndBuildingRewardList = {0, 10, 20, 30, 40, 50, 60, 70};
    ASSERT_TRUE(f.resolver.ProcessFinishDirectSpecialBlockAll());
    const auto rewards = RecordsOf<DirectMakeRewardMaterialData>(f.render);
    ASSERT_EQ(rewards.size(), 4u);
    const float delays[] = {0.0f, 0.2f, 0.4f, 0.6f};
    const std::int32_t amounts[] = {70, 70, 30, 10};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(rewards[i]->Delay, delays[i]);
        EXPECT_EQ(rewards[i]->Amount, amounts[i]);
    }
    EXPECT_EQ(f.session.RewardMaterial, 180);
    EXPECT_EQ(f.Rows()[0], "....");
    // The first pass emptied the board, so a second finds nothing to turn and returns false.
    EXPECT_FALSE(f.resolver.ProcessFinishDirectSpecialBlockAll());
}

TEST(MatchResolver, FinishTimeBuildingWithoutHitPointsGivesNoEndlessReward) {
    RulesFixture f({"5G"});
    f.session.FinishTime = true;
    f.settings.EndBuildingRewardList = {0, 1, 2, 3, 4, 5};
    f.At(0, 0).SetGimmickHp(0);
    // Several passes show that the refusal lasts: a building with 0 hit points returns false each
    // time, pays nothing and keeps its level, so a caller repeating until false comes to an end.
    for (int pass = 0; pass < 3; ++pass) {
        EXPECT_FALSE(f.resolver.ProcessFinishDirectSpecialBlockAll());
    }
    EXPECT_EQ(f.session.RewardMaterial, 0);
    EXPECT_EQ(f.At(0, 0).Level, 5);
}

TEST(MatchResolver, RewardMaterialOutsideTheFinishTimeQueuesNothing) {
    RulesFixture f({"R"});
    f.resolver.OfferRewardMaterial(5, 0, 0, 0.0f);
    EXPECT_TRUE(f.render.Pending().empty());
}

TEST(MatchResolver, GradePointsCarryTheNewScore) {
    RulesFixture f({"R"});
    f.resolver.AddGradePoint(3, 0.5f);
    const auto points = RecordsOf<DirectGradePointPlusData>(f.render);
    ASSERT_EQ(points.size(), 1u);
    // The record carries the score after the addition, 13 here, and not the 3 points added.
    EXPECT_EQ(points[0]->GradePoints, 13);
    EXPECT_FLOAT_EQ(points[0]->Delay, 0.5f);
}

TEST(MatchResolver, HeadlessResolutionLeaksNoSnapshot) {
    RulesFixture f({"GPS", "RRG", "PSR"});
    f.render.SetHeadless(true);
    const std::size_t idle = BlockSnapshot::PoolCount();
    f.board.SwapCells(2, 1, 2, 2);
    ASSERT_TRUE(f.resolver.ResolveSwapMerge({2, 1}, {2, 2}));
    // The count may rise, since a snapshot newly made during the pass joins the pool when it is
    // released.
    EXPECT_GE(BlockSnapshot::PoolCount(), idle);
    EXPECT_TRUE(f.render.Pending().empty());
    EXPECT_FALSE(f.render.IsBusy());
}

// Headless or skipping, every queued record would go straight back to its pool, so the rules take none. The
// pool's own records are held first: a record taken during the swap would be a new one, put back idle.
TEST(MatchResolver, NoRecordIsTakenWhileEveryRecordWouldBeRefused) {
    for (const bool headless : {true, false}) {
        RulesFixture f({"GPS", "RRG", "PSR"});
        f.render.SetHeadless(headless);
        // Exactly one of the two switches is on in each round, so each must refuse records by
        // itself.
        f.render.SetSkipDirects(!headless);
        const DirectKind kinds[] = {DirectKind::IngameMakeBuidling, DirectKind::MatchedBlockDestroyList,
                                    DirectKind::MakeSpecialBlock};
        std::vector<std::unique_ptr<DirectData>> held;
        for (const DirectKind kind : kinds) {
            while (f.render.Pool().IdleCount(kind) > 0) {
                held.push_back(f.render.TakeDirectData(kind));
            }
        }
        f.board.SwapCells(2, 1, 2, 2);
        ASSERT_TRUE(f.resolver.ResolveSwapMerge({2, 1}, {2, 2})) << "headless " << headless;
        // The building shows that the pass did its work, so an idle count of 0 below does not come
        // from a pass that matched nothing.
        EXPECT_EQ(f.At(2, 1).GimmickType, GimmickType::G_VezidErere) << "headless " << headless;
        for (const DirectKind kind : kinds) {
            EXPECT_EQ(f.render.Pool().IdleCount(kind), 0u) << "headless " << headless;
        }
        EXPECT_TRUE(f.render.Pending().empty());
        // While directs are refused, enqueueing a record puts it back in its pool, which is how
        // the held ones are returned.
        for (auto& record : held) {
            f.render.EnqueueDirect(std::move(record));
        }
    }
}

// One pass destroys blocks of several kinds, next to each other and in turns: each counts for its own mission
// only.
TEST(MatchResolver, BlocksOfOnePassCountForTheirOwnMissions) {
    struct Case {
        const char* Name;
        std::vector<std::string> Rows;
        std::vector<std::int32_t> Counts;  // for the Red, Green and iced Red missions
    };
    // In the second case the iced block lies under the middle of the line: it counts once for the
    // ice mission and leaves the plain Red count at 3. In the third, the purple line is destroyed
    // with the others but has no mission to count for.
    const Case cases[] = {
        {"two lines", {"RRR", "GGG", "PSY"}, {3, 3, 0}},
        {"a line beside ice", {"RRR", "PIS"}, {3, 0, 1}},
        {"lines of three kinds", {"RRRS", "GGGY", "PPPS"}, {3, 3, 0}},
        {"one line only", {"GGG", "PSY"}, {0, 3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RulesFixture f(c.Rows);
        f.session.Missions.push_back({BlockType::Red, GimmickType::Normal, PropType::None});
        f.session.Missions.push_back({BlockType::Green, GimmickType::Normal, PropType::None});
        f.session.Missions.push_back({BlockType::Red, GimmickType::Normal, PropType::Ice});
        ASSERT_TRUE(f.resolver.ResolveMovedMerges());
        f.resolver.EndResolve();
        std::vector<std::int32_t> counts;
        for (const TestMission& mission : f.session.Missions) {
            counts.push_back(mission.Count);
        }
        EXPECT_EQ(counts, c.Counts);
    }
}

// Headless or skipping, a pass takes no snapshot either, and leaves the board, the missions, the chain and
// the score as a pass whose directs are played does. The pool's own snapshots are held first: one taken
// during the pass would be a new one, put back idle.
TEST(MatchResolver, PassWithoutDirectsTakesNoSnapshotAndResolvesAlike) {
    struct Case {
        const char* Name;
        std::vector<std::string> Rows;
        bool Swap;
    };
    const Case cases[] = {
        {"swap makes a building", {"GPS", "RRG", "PSR"}, true},
        {"moved line beside ice", {"RRR", "PIS"}, false},
        {"line of four beside a brick", {"RRRR#", "PSGYP"}, false},
        {"cross of two lines", {"PRP", "RRR", "PRP"}, false},
    };
    enum class Mode { Played, Headless, Skipping };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // What must be the same with and without directs; the queued records are left out, since
        // they are meant to differ.
        struct Outcome {
            std::vector<std::string> Rows;
            std::vector<std::int32_t> Counts;
            std::int32_t ChainStep = 0;
            std::int64_t Score = 0;
        };
        std::vector<Outcome> outcomes;
        // Played runs first, so its outcome is the one at index 0 that the other two are compared
        // with.
        for (const Mode mode : {Mode::Played, Mode::Headless, Mode::Skipping}) {
            RulesFixture f(c.Rows);
            f.session.Missions.push_back({BlockType::Red, GimmickType::Normal, PropType::None});
            f.session.Missions.push_back({BlockType::Red, GimmickType::Normal, PropType::Ice});
            f.render.SetHeadless(mode == Mode::Headless);
            f.render.SetSkipDirects(mode == Mode::Skipping);
            std::vector<std::unique_ptr<BlockSnapshot>> held;
            if (mode != Mode::Played) {
                // Each Create takes one idle snapshot, so the loop ends with the pool empty. The
                // pool is shared by the fixtures, and earlier rounds may have left snapshots in
                // it.
                while (BlockSnapshot::PoolCount() > 0) {
                    held.push_back(BlockSnapshot::Create(f.At(0, 0), 0.0f));
                }
            }
            if (c.Swap) {
                // Moves the R at (2, 2) up to complete the middle row; the other cases are drawn
                // with their lines already in place.
                f.board.SwapCells(2, 1, 2, 2);
                ASSERT_TRUE(f.resolver.ResolveSwapMerge({2, 1}, {2, 2}));
            } else {
                ASSERT_TRUE(f.resolver.ResolveMovedMerges());
            }
            // The pass is closed before the pool is checked, so a snapshot taken and released
            // while closing it would show as well.
            f.resolver.EndResolve();
            if (mode != Mode::Played) {
                EXPECT_EQ(BlockSnapshot::PoolCount(), 0u) << "mode " << static_cast<int>(mode);
                EXPECT_TRUE(f.render.Pending().empty());
            }
            // The reference is valid only until the next emplace_back, so the outcome is filled
            // within this round.
            Outcome& outcome = outcomes.emplace_back();
            outcome.Rows = f.Rows();
            for (const TestMission& mission : f.session.Missions) {
                outcome.Counts.push_back(mission.Count);
            }
            outcome.ChainStep = f.session.ChainStep;
            outcome.Score = f.session.Score;
            // Released only after the pool check, which they would otherwise upset, and before the
            // next round, which empties the pool anew.
            for (auto& snapshot : held) {
                BlockSnapshot::Release(std::move(snapshot));
            }
        }
        for (std::size_t i = 1; i < outcomes.size(); ++i) {
            EXPECT_EQ(outcomes[i].Rows, outcomes[0].Rows) << "mode " << i;
            EXPECT_EQ(outcomes[i].Counts, outcomes[0].Counts) << "mode " << i;
            EXPECT_EQ(outcomes[i].ChainStep, outcomes[0].ChainStep) << "mode " << i;
            EXPECT_EQ(outcomes[i].Score, outcomes[0].Score) << "mode " << i;
        }
    }
}

}  // namespace
}  // namespace kx::testing

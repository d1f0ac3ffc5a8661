/*
 * Plays single hits and whole merge passes on small letter boards and checks what happens to
 * gimmicks and iced blocks. ResolveMovedMerges removes the lines and hits their neighbours,
 * EndResolve closes the pass, and ProcessPendingMakes then carries out what charged plants and
 * towers left waiting. Missions are added before the pass so that they can collect its counts.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RulesFixture.h"

namespace kx::testing {
namespace {

// Each brick has a red above and a green below, so one pass hits it twice, and the centre one goes
// from 2 to 0. Three bricks give a count of 3: one for each brick, not one for each hit.
TEST(GimmickHits, BrickBetweenTwoLinesOfOnePassIsDestroyedAndCountedOnce) {
    RulesFixture f({"RRR", "###", "GGG"});
    f.At(1, 1).SetGimmickHp(2);
    f.session.Missions.push_back({BlockType::Gimmick, GimmickType::G_Brick, PropType::None});
    ASSERT_TRUE(f.resolver.ResolveMovedMerges());
    EXPECT_EQ(f.At(1, 1).BlockType, BlockType::Empty);
    EXPECT_EQ(f.session.Missions[0].Count, 3);
}

TEST(GimmickHits, BrickWithThreeHitPointsKeepsTwo) {
    RulesFixture f({"RRR", "G#P"});
    f.At(1, 1).SetGimmickHp(3);
    ASSERT_TRUE(f.resolver.ResolveMovedMerges());
    EXPECT_EQ(f.At(1, 1).GimmickHp, 2);
    EXPECT_EQ(f.At(1, 1).GimmickType, GimmickType::G_Brick);
}

TEST(GimmickHits, IceLosesOneHitPerDestroyedNeighbourAndCountsWhenRemoved) {
    // With 2 hit points the ice survives one hit, so the red beneath stays unmatchable and nothing
    // is counted; with 1 the ice goes, the mission counts 1 and red can match again.
    for (const std::int32_t hp : {2, 1}) {
        RulesFixture f({"GGG", "PIS"});
        f.At(1, 1).SetPropHp(hp);
        f.session.Missions.push_back({BlockType::Red, GimmickType::Normal, PropType::Ice});
        ASSERT_TRUE(f.resolver.ResolveMovedMerges());
        f.resolver.EndResolve();
        EXPECT_EQ(f.At(1, 1).BlockType, BlockType::Red);
        EXPECT_EQ(f.At(1, 1).HasProp(), hp == 2);
        EXPECT_EQ(f.session.Missions[0].Count, hp == 2 ? 0 : 1);
        EXPECT_EQ(f.At(1, 1).IsMatchable(), hp == 1);
    }
}

// Every matched block hits each brick and each iced block beside it in the same pass, whichever side they
// stand on; a brick under ice loses only its ice.
TEST(GimmickHits, MatchHitsEachGimmickAndPropBesideIt) {
    struct Expected {
        BoardPoint At;
        std::int32_t GimmickHp;
        bool HasProp;
    };
    struct Case {
        const char* Name;
        std::vector<std::string> Rows;
        bool IceOnRightBrick;
        std::vector<Expected> After;
    };
    const Case cases[] = {
        {"brick left, ice right", {"#RRRI", "PSGYP"}, false, {{{0, 0}, 1, false}, {{4, 0}, 0, false}}},
        {"bricks below, ice between",
         {"PRRRP", "S#I#Y"},
         false,
         {{{1, 1}, 1, false}, {{2, 1}, 0, false}, {{3, 1}, 1, false}}},
        {"brick under ice", {"#RRR#", "PSGYP"}, true, {{{0, 0}, 1, false}, {{4, 0}, 2, false}}},
        {"ice and brick above", {"SI#", "RRR"}, false, {{{1, 0}, 0, false}, {{2, 0}, 1, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RulesFixture f(c.Rows);
        if (c.IceOnRightBrick) {
            // The 2 is the brick's hit points and the 1 the ice's: one hit takes the ice away and
            // leaves GimmickHp at 2.
            f.At(4, 0).SetBlock(BlockType::Gimmick, GimmickType::G_Brick, PropType::Ice, 2, 1, 0, 0, 0);
        }
        ASSERT_TRUE(f.resolver.ResolveMovedMerges());
        f.resolver.EndResolve();
        for (const Expected& e : c.After) {
            const BoardCell& cell = f.At(e.At.X, e.At.Y);
            EXPECT_EQ(cell.GimmickHp, e.GimmickHp) << e.At.X << "," << e.At.Y;
            EXPECT_EQ(cell.HasProp(), e.HasProp) << e.At.X << "," << e.At.Y;
            // An iced colour block is expected to end with GimmickHp 0, so this check is what
            // tells a block that lost its ice from a destroyed one.
            EXPECT_NE(cell.BlockType, BlockType::Empty) << e.At.X << "," << e.At.Y;
        }
    }
}

TEST(GimmickHits, PowerPlantChargesOnceAndRaisesItsSquare) {
    RulesFixture f({"RRRP", "SO2Y", "T39G"});
    // This gimmick stands inside the plant's square at level 20 and must keep that level, while
    // the 2, 3 and 9 around the plant each go up by one.
    f.At(0, 2).SetBlock(BlockType::Gimmick, GimmickType::G_VezidErere, PropType::None, 1, 0, 20, 0, 0);
    ASSERT_TRUE(f.resolver.ResolveMovedMerges());
    f.resolver.EndResolve();
    EXPECT_EQ(f.resolver.ChargedPowerPlantCount(), 1u);
    ASSERT_TRUE(f.resolver.ProcessPendingMakes());
    EXPECT_EQ(f.At(2, 1).Level, 3);
    EXPECT_EQ(f.At(1, 2).Level, 4);
    EXPECT_EQ(f.At(2, 2).Level, 10);
    EXPECT_EQ(f.At(0, 2).Level, 20);
    // The first call used up the charge, so a second one finds nothing to do.
    EXPECT_FALSE(f.resolver.ProcessPendingMakes());
}

TEST(GimmickHits, TowerFiresAtZeroAndResetsToItsLevel) {
    RulesFixture f({"RRR", "GTP", "234"});
    ASSERT_TRUE(f.resolver.ResolveMovedMerges());
    f.resolver.EndResolve();
    EXPECT_EQ(f.At(1, 1).ShownLevel, 0);
    // Firing raises the 2, 3 and 4 in the row below by one each and puts the shown count back from
    // 0 to 3.
    ASSERT_TRUE(f.resolver.ProcessPendingMakes());
    EXPECT_EQ(f.At(1, 1).ShownLevel, 3);
    EXPECT_EQ(f.Rows()[2], "345");
}

TEST(GimmickHits, TowerWithoutAFullCountNeverFires) {
    RulesFixture f({"GTP", "234"});
    // The tower's level values are all set to 0, so this checks that a shown count of 0 alone does
    // not make it fire.
    f.At(1, 0).SetLevelValues(0, 0, 0);
    EXPECT_FALSE(f.resolver.ProcessPendingMakes());
    EXPECT_EQ(f.Rows()[1], "234");
}

TEST(GimmickHits, HitCellByKind) {
    struct Case {
        char piece;
        bool answer;
        std::string after;
    };
    // HitCell answers true and queues a BlockDestroyList for each of these pieces, even the W that
    // stays. Ice gives way to the red beneath, and one call empties a brick that a single match
    // beside it would only bring down to 1 hit point.
    for (const Case& c : {Case{'4', true, "."}, Case{'I', true, "R"}, Case{'W', true, "W"},
                          Case{'R', true, "."}, Case{'#', true, "."}}) {
        RulesFixture f({std::string(1, c.piece)});
        EXPECT_EQ(f.resolver.HitCell(&f.At(0, 0), 0.0f, false), c.answer) << c.piece;
        EXPECT_EQ(f.Rows()[0], c.after) << c.piece;
        const std::vector<DirectKind> kinds = f.QueuedKinds();
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), DirectKind::BlockDestroyList), kinds.end())
            << c.piece;
    }
}

// Unlike HitCell, which leaves a W standing, HitAllGimmicks empties it; the red block is no
// gimmick and stays.
TEST(GimmickHits, RoundChangeClearsWallsAndPlantsAndDestroysBricks) {
    RulesFixture f({"WO#R"});
    f.resolver.HitAllGimmicks();
    EXPECT_EQ(f.Rows()[0], "...R");
}

TEST(GimmickHits, FinishTimeOpensEveryPresentBox) {
    RulesFixture f({"BR", "RB"});
    f.resolver.OpenAllPresentBoxes();
    EXPECT_EQ(f.Rows()[0] + f.Rows()[1], ".RR.");
}

}  // namespace
}  // namespace kx::testing

/*
 * Runs the board skills on small boards drawn as text, one character per cell, and checks the
 * rows, random draws and queued directs that result. A test builds a SkillBoardFixture, asks
 * CanUse, calls Execute or does both, then reads the board back. The board, the generator and the
 * render queue belong to one fixture, so one call can leave traces that a later check in the same
 * test sees. Coordinates are column first, then row, with row 0 at the top.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ingame/skills/SkillDirectEventData.h"
#include "tests/ingame/support/SkillBoardFixture.h"

namespace kx {
namespace {

using test::SkillBoardFixture;
using Rows = std::vector<std::string>;

// How many numbers the stage random gave out since it was seeded.
std::int32_t DrawsSince(std::int32_t seed, const IngameRandom& used) {
    // Works on a copy, so looking ahead does not move the fixture's own generator. Two values in a
    // row are compared because a single one could turn up earlier in the sequence by chance.
    IngameRandom probe = used;
    const std::int32_t a = probe.Next();
    const std::int32_t b = probe.Next();
    for (std::int32_t n = 0; n < 1000; ++n) {
        IngameRandom ref;
        ref.Init(seed);
        for (std::int32_t i = 0; i < n; ++i) {
            ref.Next();
        }
        if (ref.Next() == a && ref.Next() == b) {
            return n;
        }
    }
    // Reached after more than 999 draws; no count expected in these tests is negative, so the
    // check then fails.
    return -1;
}

std::int32_t Count(const Rows& rows, char c) {
    std::int32_t n = 0;
    for (const std::string& row : rows) {
        n += static_cast<std::int32_t>(std::count(row.begin(), row.end(), c));
    }
    return n;
}

// Goes straight to Execute without asking CanUse, so a test that depends on the check has to make
// it itself.
bool Use(SkillBoardFixture& f, SkillEffectType type, std::uint32_t id1 = 0, std::uint32_t id2 = 0) {
    return f.skills.Execute(f.Slot(type), id1, id2, {}, SkillUseContext::UseSkill);
}

// The two counts together never pass five, and merge blocks use up that allowance before plain
// ones do.
struct UpgradeRandomCase {
    const char* Name;
    Rows Board;
    std::int32_t ChangedMerges;  // merge blocks that grew
    std::int32_t ChangedPlains;  // plain blocks that became level 1
};

class UpgradeRandomTest : public ::testing::TestWithParam<UpgradeRandomCase> {};

TEST_P(UpgradeRandomTest, GrowsAtMostFiveMergeBlocksFirst) {
    const UpgradeRandomCase& c = GetParam();
    SkillBoardFixture f(c.Board);
    const std::int32_t topBefore = f.board.GetMaxMergeLevel();
    const std::int32_t plainsBefore = Count(c.Board, 'R') + Count(c.Board, 'G') + Count(c.Board, 'P');
    ASSERT_TRUE(f.skills.CanUse(f.Slot(SkillEffectType::BlockChangeUpgradeRandom), 0, 0));
    // Empties the queue so that the size checked below counts only what Execute adds.
    f.render.FlushDirects();
    ASSERT_TRUE(Use(f, SkillEffectType::BlockChangeUpgradeRandom));

    const Rows after = f.Rows();
    const std::int32_t plainsAfter = Count(after, 'R') + Count(after, 'G') + Count(after, 'P');
    EXPECT_EQ(plainsBefore - plainsAfter, c.ChangedPlains);
    EXPECT_EQ(f.render.Pending().size(), static_cast<std::size_t>(c.ChangedMerges + c.ChangedPlains));
    // Blocks already at the board's highest level do not grow, so the top stays where it was. The
    // 1 covers a board without merge blocks, where a changed plain block sets the first level.
    EXPECT_EQ(f.board.GetMaxMergeLevel(), std::max(topBefore, 1));
}

// SevenMerges has seven blocks of level 1 or 2, of which five grow and no plain block changes.
// TwoMerges spends two changes on merges and three on its six plain blocks. In OnlyTopLevel both
// 3s are already the highest, so all five changes go to plain blocks. FewCandidates runs out after
// one of each.
INSTANTIATE_TEST_SUITE_P(
    Boards, UpgradeRandomTest,
    ::testing::Values(UpgradeRandomCase{"SevenMerges", {"1212J", "121RG", "GPRGP"}, 5, 0},
                      UpgradeRandomCase{"TwoMerges", {"12J", "RGP", "GPR"}, 2, 3},
                      UpgradeRandomCase{"OnlyTopLevel", {"33R", "RGP", "GPR"}, 0, 5},
                      UpgradeRandomCase{"FewCandidates", {"1RJ", "#W#"}, 1, 1}),
    [](const auto& info) { return std::string(info.param.Name); });

// Asking CanUse is not free of side effects here: it moves the stage random forward. An added or
// dropped call therefore shifts the values that later draws get.
TEST(UpgradeRandomTest, CanUseShufflesThePlainCandidates) {
    SkillBoardFixture f({"R#", "##"}, 11);
    EXPECT_TRUE(f.skills.CanUse(f.Slot(SkillEffectType::BlockChangeUpgradeRandom), 0, 0));
    EXPECT_EQ(DrawsSince(11, f.random), 40);  // one candidate, 20 passes, two draws each
}

// Red blocks turn into level 1 at one draw apiece, four on this board. The three sky blocks turn
// into level 2 without a draw, and the 'I' cell is left alone.
TEST(ColourToChipTest, RedDrawsOncePerBlockAndSkyNever) {
    SkillBoardFixture red({"RGR", "SRR"}, 5);
    ASSERT_TRUE(Use(red, SkillEffectType::BlockChangeRedToChip01));
    EXPECT_EQ(red.Rows(), (Rows{"1G1", "S11"}));
    EXPECT_EQ(DrawsSince(5, red.random), 4);
    EXPECT_EQ(red.QueuedKinds(), std::vector<DirectKind>(4, DirectKind::SkillBlockTypeChange));

    SkillBoardFixture sky({"RSG", "SIS"}, 5);
    ASSERT_TRUE(Use(sky, SkillEffectType::BlockChangeSkyToChip02));
    EXPECT_EQ(sky.Rows(), (Rows{"R2G", "2I2"}));
    EXPECT_EQ(DrawsSince(5, sky.random), 0);
}

// The board has a single sky block, so the first queued entry must be its change. Block1 already
// shows the new level 2, and Block2 stays null because no second block takes part.
TEST(ColourToChipTest, TypeChangeCarriesTheSkillAndTheChangedBlock) {
    SkillBoardFixture f({"SG"});
    ASSERT_TRUE(Use(f, SkillEffectType::BlockChangeSkyToChip02));
    ASSERT_EQ(f.render.Pending().size(), 1u);
    const auto* data = dynamic_cast<const SkillBlockTypeChangeDirectData*>(f.render.Pending()[0].get());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->SkillSlot.GetBehaviourType(), SkillEffectType::BlockChangeSkyToChip02);
    ASSERT_NE(data->Block1, nullptr);
    EXPECT_EQ(data->Block1->Level, 2);
    EXPECT_EQ(data->Block2, nullptr);
    EXPECT_FALSE(data->Flag);
}

// Level 1 goes straight to level 3, while the level 2 block and the one marked 'b' stay, so "12b"
// becomes "32b".
TEST(Chip02ToChip04Test, OnlyPropFreeLevelOneBlocksJump) {
    SkillBoardFixture f({"12b", "R1G"});
    ASSERT_TRUE(Use(f, SkillEffectType::BlockChangeChip02ToChip04));
    EXPECT_EQ(f.Rows(), (Rows{"32b", "R3G"}));
}

struct TouchCase {
    const char* Name;
    char Cell;
    bool Accepted;
};

class UpgradeOnceTargetTest : public ::testing::TestWithParam<TouchCase> {};

// Level 20 is refused, but 7 is accepted although it is the highest level on its own board. The
// limit is therefore not the board's current top, as it is for the random upgrade.
TEST_P(UpgradeOnceTargetTest, AcceptsOnlyMergeBlocksBelowTheTop) {
    SkillBoardFixture f({std::string(1, GetParam().Cell) + "G"});
    const IngameSkillSlot* slot =
        f.Slot(SkillEffectType::BlockChangeUpgradeOnce, SkillApplyType::BlockTouchAll);
    EXPECT_EQ(f.skills.CanUse(slot, f.IdAt(0, 0), 0), GetParam().Accepted);
}

INSTANTIATE_TEST_SUITE_P(Cells, UpgradeOnceTargetTest,
                         ::testing::Values(TouchCase{"PlainRed", 'R', false},
                                           TouchCase{"Level20", 'K', false},
                                           TouchCase{"UnderIce", 'I', false},
                                           TouchCase{"InBubble", 'b', false}, TouchCase{"Level7", '7', true},
                                           TouchCase{"Empty", '.', false}, TouchCase{"Brick", '#', false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(UpgradeOnceTest, GrowsOneLevelWithFreshValues) {
    SkillBoardFixture f({"7G"});
    // Unusual values go in first, so that the 1, 0 and 0 expected below prove a reset and not just
    // untouched defaults.
    f.At(0, 0).SetLevelValues(7, 3, 4);
    ASSERT_TRUE(Use(f, SkillEffectType::BlockChangeUpgradeOnce, f.IdAt(0, 0)));
    const BoardCell& cell = f.At(0, 0);
    EXPECT_EQ(cell.Level, 8);
    EXPECT_EQ(cell.GimmickHp, 1);
    EXPECT_EQ(cell.Value2, 0);
    EXPECT_EQ(cell.Value3, 0);
    EXPECT_FALSE(f.skills.CanUse(f.Slot(SkillEffectType::BlockChangeUpgradeOnce), 999, 0));
}

TEST(BlockExchangeTest, TouchChecks) {
    SkillBoardFixture f({"RG#", "PYS"});
    const IngameSkillSlot* slot = f.Slot(SkillEffectType::BlockExchange, SkillApplyType::BlockTouchTwiceAll);
    // No touch yet and only a first touch must both pass, or the player could never get as far as
    // choosing the second block.
    EXPECT_TRUE(f.skills.CanUse(slot, 0, 0));
    EXPECT_TRUE(f.skills.CanUse(slot, f.IdAt(0, 0), 0));
    EXPECT_FALSE(f.skills.CanUse(slot, f.IdAt(0, 0), f.IdAt(0, 0)));
    EXPECT_FALSE(f.skills.CanUse(slot, f.IdAt(2, 0), 0));
    EXPECT_FALSE(f.skills.CanUse(slot, f.IdAt(0, 0), f.IdAt(2, 0)));
    // The two blocks need not be neighbours: sky at (2, 1) may trade with red at (0, 0).
    EXPECT_TRUE(f.skills.CanUse(slot, f.IdAt(2, 1), f.IdAt(0, 0)));
}

TEST(BlockExchangeTest, RecordsTradePlacesWithTheirIds) {
    SkillBoardFixture f({"RG", "PY"});
    const std::uint32_t red = f.IdAt(0, 0);
    const std::uint32_t yellow = f.IdAt(1, 1);
    ASSERT_TRUE(Use(f, SkillEffectType::BlockExchange, red, yellow));
    EXPECT_EQ(f.Rows(), (Rows{"YG", "PR"}));
    // The id travels with the block, so whoever kept the id finds the block in its new cell.
    EXPECT_EQ(f.IdAt(1, 1), red);
    ASSERT_EQ(f.QueuedKinds(), std::vector<DirectKind>{DirectKind::BlockExchange});
    const auto& data = dynamic_cast<const DirectBlockExchangeData&>(*f.render.Pending()[0]);
    EXPECT_EQ(data.EndRow, 2);
    EXPECT_EQ(data.First->Position, (BoardPoint{1, 1}));
    EXPECT_EQ(data.Second->Position, (BoardPoint{0, 0}));
}

// The level 3 block passes R, G and P in turns 1, 2 and 3, which gives its fall path three
// segments. The plain blocks it passes rise one row and get one segment apiece. One direct shows
// the whole move, and with the merge block on the bottom row the skill is refused.
TEST(GravityTest, MergeBlockSinksOneRowPerTurn) {
    SkillBoardFixture f({"3", "R", "G", "P"});
    const IngameSkillSlot* slot = f.Slot(SkillEffectType::MoveGravity);
    ASSERT_TRUE(f.skills.CanUse(slot, 0, 0));
    ASSERT_TRUE(f.skills.Execute(slot, 0, 0, {}, SkillUseContext::UseSkill));
    EXPECT_EQ(f.Rows(), (Rows{"R", "G", "P", "3"}));
    const BoardCell& merge = f.At(0, 3);
    ASSERT_EQ(merge.GetFallPathCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(merge.GetFallPathSegment(i).Turn, static_cast<std::int32_t>(i) + 1);
    }
    for (std::int32_t y = 0; y < 3; ++y) {
        EXPECT_EQ(f.At(0, y).GetFallPathCount(), 1u);
    }
    EXPECT_EQ(f.QueuedKinds(), std::vector<DirectKind>{DirectKind::FullStepDownDirect});
    EXPECT_FALSE(f.skills.CanUse(slot, 0, 0));
}

// Column 0 goes from R, P, 2 to 2, R, P and column 1 from G, 4, Y to 4, G, Y, so plain blocks keep
// their order among themselves.
TEST(GravityTest, ReverseLetsMergeBlocksRise) {
    SkillBoardFixture f({"RG", "P4", "2Y"});
    const IngameSkillSlot* slot = f.Slot(SkillEffectType::ReverseMoveGravity);
    ASSERT_TRUE(f.skills.CanUse(slot, 0, 0));
    ASSERT_TRUE(f.skills.Execute(slot, 0, 0, {}, SkillUseContext::UseSkill));
    EXPECT_EQ(f.Rows(), (Rows{"24", "RG", "PY"}));
    EXPECT_FALSE(f.skills.CanUse(slot, 0, 0));
}

TEST(GravityTest, RowsOutsideTheWindowStayPut) {
    SkillBoardFixture f({"3", "R", "G"});
    f.board.SetActiveWindow(0, 0, 1, 2);  // the merge block sits above the window
    // Execute reports success even though nothing moves, so its result does not tell whether the
    // board changed.
    ASSERT_TRUE(Use(f, SkillEffectType::MoveGravity));
    EXPECT_EQ(f.Rows(), (Rows{"3", "R", "G"}));
}

class HammerTargetTest : public ::testing::TestWithParam<TouchCase> {};

// A brick may be hammered although it cannot be upgraded, so the two touch skills need separate
// target rules.
TEST_P(HammerTargetTest, RefusesWallsPowerGimmicksAndEmptyCells) {
    SkillBoardFixture f({std::string(1, GetParam().Cell) + "G"});
    const IngameSkillSlot* slot = f.Slot(SkillEffectType::BlockDestroyOnce, SkillApplyType::BlockTouchAll);
    EXPECT_EQ(f.skills.CanUse(slot, f.IdAt(0, 0), 0), GetParam().Accepted);
}

INSTANTIATE_TEST_SUITE_P(Cells, HammerTargetTest,
                         ::testing::Values(TouchCase{"RoundWall", 'W', false},
                                           TouchCase{"PowerPlant", 'O', false},
                                           TouchCase{"Tower", 'T', false}, TouchCase{"Empty", '.', false},
                                           TouchCase{"Brick", '#', true}, TouchCase{"Red", 'R', true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(HammerTest, HitsTheBlockAndShowsTheSkill) {
    SkillBoardFixture f({"#G", "RP"});
    ASSERT_TRUE(Use(f, SkillEffectType::BlockDestroyOnce, f.IdAt(0, 0)));
    EXPECT_LT(f.At(0, 0).GimmickHp, 2);
    const std::vector<DirectKind> kinds = f.QueuedKinds();
    ASSERT_EQ(std::count(kinds.begin(), kinds.end(), DirectKind::SkillBlockDestroy), 1);
    // Execute turns down the unknown id by itself, with no CanUse call before it.
    EXPECT_FALSE(Use(f, SkillEffectType::BlockDestroyOnce, 999));
}

// Both low levels are hit in one use, with one skill direct per block, while 3 and 'b' stay. The
// hit cells only have to stop showing their old level; what stands there afterwards is left open.
TEST(DestroyBuildingsTest, HitsLevelOneAndTwoMergeBlocksOnly) {
    SkillBoardFixture f({"123", "RbG"});
    const IngameSkillSlot* slot = f.Slot(SkillEffectType::BlockDestroy1And2Building);
    ASSERT_TRUE(f.skills.CanUse(slot, 0, 0));
    ASSERT_TRUE(f.skills.Execute(slot, 0, 0, {}, SkillUseContext::UseSkill));
    const Rows after = f.Rows();
    EXPECT_EQ(after[0][2], '3');
    EXPECT_EQ(after[1], "RbG");
    EXPECT_NE(after[0][0], '1');
    EXPECT_NE(after[0][1], '2');
    const std::vector<DirectKind> kinds = f.QueuedKinds();
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), DirectKind::SkillBlockDestroy), 2);

    SkillBoardFixture none({"3RG"});
    EXPECT_FALSE(none.skills.CanUse(none.Slot(SkillEffectType::BlockDestroy1And2Building), 0, 0));
}

TEST(ShuffleSkillTest, NeedsAPlainOrLeveledBlock) {
    SkillBoardFixture walls({"#W", "O#"});
    EXPECT_FALSE(walls.skills.CanUse(walls.Slot(SkillEffectType::ShuffleBlockAndBuilding), 0, 0));
    // One leveled block among walls is enough, even with no second block to trade places with.
    SkillBoardFixture one({"#3"});
    EXPECT_TRUE(one.skills.CanUse(one.Slot(SkillEffectType::ShuffleBlockAndBuilding), 0, 0));
}

}  // namespace
}  // namespace kx

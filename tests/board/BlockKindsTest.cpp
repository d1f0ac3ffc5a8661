/*
 * Fixes the numbers behind the block kinds and checks the functions that sort kinds by them. The
 * parts depend on each other: the range tests compare numbers, so a kind inserted in the middle
 * shifts those after it and changes what counts as a colour or a merge block.
 */
#include <gtest/gtest.h>

#include "board/kinds/BlockKinds.h"
#include "board/kinds/CellLayoutKinds.h"

namespace kx {
namespace {

// Pinning both ends of a run also pins its length. MatchMerge0 at 9 and MatchMerge20 at 29 leave
// room for exactly 21 kinds, so in an unbroken run level n sits at 9 + n.
TEST(BlockKinds, StoredValuesAreFixed) {
    EXPECT_EQ(ToInt(BlockType::Empty), 2);
    EXPECT_EQ(ToInt(BlockType::Red), 4);
    EXPECT_EQ(ToInt(BlockType::Sky), 8);
    EXPECT_EQ(ToInt(BlockType::MatchMerge0), 9);
    EXPECT_EQ(ToInt(BlockType::MatchMerge20), 29);
    EXPECT_EQ(ToInt(BlockType::Gimmick), 30);
    EXPECT_EQ(ToInt(BlockType::FallBlockEnd), 33);
    EXPECT_EQ(ToInt(GimmickType::G_TransmissionTower), 7);
    EXPECT_EQ(ToInt(GimmickType::G_End), 8);
    EXPECT_EQ(static_cast<int>(PropType::End), 3);
    EXPECT_EQ(static_cast<int>(VezidErereBlockType::VezidErereBlock20), 20);
    EXPECT_EQ(static_cast<int>(VezidErereBlockType::MaxCount), 21);
    EXPECT_EQ(static_cast<int>(MovingWalkFarType::Bottom), 4);
    EXPECT_EQ(static_cast<int>(PipeType::PipeAll), 3);
    EXPECT_EQ(static_cast<int>(FulldownDirType::Right), 3);
}

// Values are taken at the borders, where a wrong comparison shows. MatchMerge20 is 29 and still a
// colour, while Gimmick at 30 is not; merge levels 1 and 20 are valid, 0 and 21 are not.
// FallBlockStart shows that having a block and occupying a position are separate questions.
TEST(BlockKinds, RangeTestsFollowTheNumericRanges) {
    EXPECT_TRUE(IsColourBlockType(BlockType::Red));
    EXPECT_FALSE(IsColourBlockType(BlockType::FallBlockStart));
    EXPECT_TRUE(IsColourBlockType(BlockType::MatchMerge20));
    EXPECT_FALSE(IsColourBlockType(BlockType::Gimmick));
    EXPECT_TRUE(OccupiesPosition(BlockType::Dummy));
    EXPECT_FALSE(OccupiesPosition(BlockType::FallBlockEnd));
    EXPECT_FALSE(OccupiesPosition(BlockType::FallBlockStart));
    EXPECT_TRUE(HasBlock(BlockType::FallBlockStart));
    EXPECT_FALSE(HasBlock(BlockType::Empty));
    EXPECT_FALSE(IsValidMergeLevel(0));
    EXPECT_TRUE(IsValidMergeLevel(1));
    EXPECT_TRUE(IsValidMergeLevel(20));
    EXPECT_FALSE(IsValidMergeLevel(21));
    EXPECT_FALSE(IsValidPropType(PropType::None));
    EXPECT_FALSE(IsGimmickType(GimmickType::Normal));
    EXPECT_TRUE(IsGimmickType(GimmickType::G_VezidErere));
    EXPECT_TRUE(IsObstacleGimmickType(GimmickType::G_Brick));
    EXPECT_FALSE(IsObstacleGimmickType(GimmickType::G_PresentBox));
}

// One row of the table below: the four arguments of MatchTypeOf in their order, then the kind it
// must answer.
struct MatchTypeCase {
    BlockType block;
    GimmickType gimmick;
    PropType prop;
    std::int32_t level;
    BlockType expected;
};

TEST(BlockKinds, MatchTypeOfEachKind) {
    // The level decides the result for G_VezidErere, so 7 gives MatchMerge7. Ice and Bubble keep a
    // red block from matching, whereas the end marker of the props does not. Unchecked, a level of
    // -5 would give 9 - 5 = 4, the number of Red, and 21 would give 30, the number of Gimmick.
    const MatchTypeCase cases[] = {
        {BlockType::Gimmick, GimmickType::G_VezidErere, PropType::None, 7, BlockType::MatchMerge7},
        {BlockType::Red, GimmickType::Normal, PropType::Ice, 0, BlockType::None},
        {BlockType::Red, GimmickType::Normal, PropType::Bubble, 0, BlockType::None},
        {BlockType::Gimmick, GimmickType::G_Brick, PropType::None, 0, BlockType::None},
        {BlockType::Green, GimmickType::None, PropType::None, 0, BlockType::Green},
        {BlockType::Green, GimmickType::Normal, PropType::End, 0, BlockType::Green},
        // A damaged level must not pass for a colour.
        {BlockType::Gimmick, GimmickType::G_VezidErere, PropType::None, -5, BlockType::None},
        {BlockType::Gimmick, GimmickType::G_VezidErere, PropType::None, 21, BlockType::None},
    };
    for (const auto& c : cases) {
        // The message names the block and level, since all rows fail on this same line.
        EXPECT_EQ(MatchTypeOf(c.block, c.gimmick, c.prop, c.level), c.expected)
            << ToInt(c.block) << "/" << c.level;
    }
}

}  // namespace
}  // namespace kx

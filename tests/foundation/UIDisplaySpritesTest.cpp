/*
 * Pins the mapping from board enums to sprite names, atlas paths, object kinds and icon kinds. The
 * functions under test are static and keep nothing between calls here, so each expectation stands
 * alone. Much of the value lies in the precedence when several inputs are set and in the result
 * for inputs without a picture, which differs by function: empty text, nullopt, None, Normal or a
 * default picture.
 */
#include <gtest/gtest.h>

#include "foundation/display/UIDisplayUtil.h"

namespace kx {
namespace {

TEST(BlockSpriteTest, ByPropThenBlockAndGimmick) {
    // A gimmick such as G_Brick suppresses the colour sprite that Red would get on its own, and
    // this function gives the brick no name either.
    EXPECT_EQ(UIDisplayUtil::GetBlockSpriteName(BlockType::Red, GimmickType::G_Brick, PropType::None), "");
    // A real prop decides the name whatever block and gimmick say.
    EXPECT_EQ(UIDisplayUtil::GetBlockSpriteName(BlockType::Empty, GimmickType::G_Brick, PropType::Ice),
              "G_Ice0201");
    EXPECT_EQ(UIDisplayUtil::GetBlockSpriteName(BlockType::Sky, GimmickType::None, PropType::Bubble),
              "G_Bubble01");
    // End has no sprite, and the lookup does not fall back to the sprite of the red block.
    EXPECT_EQ(UIDisplayUtil::GetBlockSpriteName(BlockType::Red, GimmickType::None, PropType::End), "");
    EXPECT_EQ(UIDisplayUtil::GetBlockSpriteName(BlockType::Sky), "item_Sky_1");
    EXPECT_EQ(UIDisplayUtil::GetBlockSpriteName(BlockType::Purple), "item_Purple_1");
    // This is a literal name returned for OnlyProp, unlike the empty text that MatchMerge3 gets.
    EXPECT_EQ(UIDisplayUtil::GetBlockSpriteName(BlockType::OnlyProp), "NoneBlockType");
    EXPECT_EQ(UIDisplayUtil::GetBlockSpriteName(BlockType::Unusable), "UnusableCell_LTRB");
    EXPECT_EQ(UIDisplayUtil::GetBlockSpriteName(BlockType::MatchMerge3), "");
}

TEST(BlockSpriteTest, HitPointSprites) {
    EXPECT_EQ(UIDisplayUtil::GetBubbleSpriteName(1), "G_Bubble01");
    EXPECT_EQ(UIDisplayUtil::GetBubbleSpriteName(2), "G_Bubble02");
    // The hit points are not a plain range: 3 has no sprite, yet 6 shows the first one again.
    EXPECT_EQ(UIDisplayUtil::GetBubbleSpriteName(3), "");
    EXPECT_EQ(UIDisplayUtil::GetBubbleSpriteName(6), "G_Bubble01");
    // Zero hit points still show the first brick sprite; 5 has none.
    EXPECT_EQ(UIDisplayUtil::GetBrickSpriteName(0), "G_Brick01");
    EXPECT_EQ(UIDisplayUtil::GetBrickSpriteName(3), "G_Brick03");
    EXPECT_EQ(UIDisplayUtil::GetBrickSpriteName(5), "");
    EXPECT_EQ(UIDisplayUtil::GetIceSpriteName(1, VezidErereBlockType{13}), "G_Ice01Front");
    // At two hit points the ice sprite also depends on the block type: 5, 13 and 19 give the
    // endings 01, 02 and 04. At one hit point type 13 gives the front sprite instead.
    EXPECT_EQ(UIDisplayUtil::GetIceSpriteName(2, VezidErereBlockType{13}), "G_Ice0202");
    EXPECT_EQ(UIDisplayUtil::GetIceSpriteName(2, VezidErereBlockType{19}), "G_Ice0204");
    EXPECT_EQ(UIDisplayUtil::GetIceSpriteName(2, VezidErereBlockType{5}), "G_Ice0201");
    EXPECT_EQ(UIDisplayUtil::GetIceSpriteName(4, VezidErereBlockType{10}), "");
}

TEST(BlockSpriteTest, MergeAndGimmickNames) {
    // The number is padded to two digits, so 1 becomes 01; type 0 means no merge block and gives
    // empty text.
    EXPECT_EQ(UIDisplayUtil::GetMergeNumberSpriteName(VezidErereBlockType{1}), "G_VezidErere01_num");
    EXPECT_EQ(UIDisplayUtil::GetMergeNumberSpriteName(VezidErereBlockType{20}), "G_VezidErere20_num");
    EXPECT_EQ(UIDisplayUtil::GetMergeNumberSpriteName(VezidErereBlockType{0}), "");
    EXPECT_EQ(UIDisplayUtil::GetGimmickSpriteName(GimmickType::G_TransmissionTower), "G_TransmissionTower00");
    EXPECT_EQ(UIDisplayUtil::GetGimmickSpriteName(GimmickType::G_Powerplant), "");
}

TEST(VisualKindTest, BlockObjectTypes) {
    // The gimmick alone is not enough: with merge type 0 the result is Normal, and type 20 selects
    // VezidErere20.
    EXPECT_EQ(
        UIDisplayUtil::GetBlockObjectType(BlockType::Red, GimmickType::G_VezidErere, VezidErereBlockType{0}),
        BlockObjectType::Normal);
    EXPECT_EQ(
        UIDisplayUtil::GetBlockObjectType(BlockType::Red, GimmickType::G_VezidErere, VezidErereBlockType{20}),
        BlockObjectType::VezidErere20);
    // The gimmick decides even when the block itself is Empty.
    EXPECT_EQ(
        UIDisplayUtil::GetBlockObjectType(BlockType::Empty, GimmickType::G_Brick, VezidErereBlockType{0}),
        BlockObjectType::Brick);
    EXPECT_EQ(UIDisplayUtil::GetBlockObjectType(BlockType::Dummy, GimmickType::None, VezidErereBlockType{0}),
              BlockObjectType::Normal);
    // An Empty block with the Normal gimmick is None, whereas Dummy without a gimmick above counts
    // as Normal.
    EXPECT_EQ(
        UIDisplayUtil::GetBlockObjectType(BlockType::Empty, GimmickType::Normal, VezidErereBlockType{0}),
        BlockObjectType::None);
    EXPECT_EQ(UIDisplayUtil::GetBlockObjectType(PropType::Ice), BlockObjectType::Ice);
    EXPECT_EQ(UIDisplayUtil::GetBlockObjectType(PropType::End), BlockObjectType::None);
    EXPECT_EQ(UIDisplayUtil::GetBlockObjectTypeForBuilding(BuildingGradeType::Building_001),
              BlockObjectType::VezidErere01);
    // A grade outside the buildings falls back to Normal, not to None as the prop overload does
    // for End.
    EXPECT_EQ(UIDisplayUtil::GetBlockObjectTypeForBuilding(BuildingGradeType::MaxCount),
              BlockObjectType::Normal);
}

// The order of precedence shows in the cases: the brick gimmick beats prop and colour, the colour
// Sky beats merge type 3, and the merge type counts once the block is Empty. With nothing set the
// answer is Red, so Red does not prove that a red block was asked for.
TEST(VisualKindTest, MissionIcons) {
    EXPECT_EQ(UIDisplayUtil::GetMissionIconKind(GimmickType::G_Brick, PropType::Bubble, BlockType::Red,
                                                VezidErereBlockType{0}),
              MissionIconKind::Brick);
    EXPECT_EQ(UIDisplayUtil::GetMissionIconKind(GimmickType::None, PropType::None, BlockType::Sky,
                                                VezidErereBlockType{3}),
              MissionIconKind::Sky);
    EXPECT_EQ(UIDisplayUtil::GetMissionIconKind(GimmickType::None, PropType::None, BlockType::Empty,
                                                VezidErereBlockType{20}),
              MissionIconKind::MergeBlock20);
    EXPECT_EQ(UIDisplayUtil::GetMissionIconKind(GimmickType::None, PropType::None, BlockType::Empty,
                                                VezidErereBlockType{0}),
              MissionIconKind::Red);
}

TEST(CellSpriteTest, DecorationAndWhite) {
    EXPECT_EQ(UIDisplayUtil::GetCellDecoSpriteName(CellBlockNotExistType::None), std::nullopt);
    // Both ends of the range, None and LTRTLBRB, have no decoration and give nullopt rather than
    // an empty name.
    EXPECT_EQ(UIDisplayUtil::GetCellDecoSpriteName(CellBlockNotExistType::LTRTLBRB), std::nullopt);
    EXPECT_EQ(UIDisplayUtil::GetCellDecoSpriteName(CellBlockNotExistType::RTRBLB), "CellDeco_RTRBLB");
    EXPECT_EQ(UIDisplayUtil::GetCellDecoSpriteName02(CellBlockNotExistType::LTRB), "CellDeco_LTRB02");
    // The second decoration set covers fewer shapes, so callers must expect nullopt for LTRT too.
    EXPECT_EQ(UIDisplayUtil::GetCellDecoSpriteName02(CellBlockNotExistType::LTRT), std::nullopt);
    // Here None does have a picture, the full white cell.
    EXPECT_EQ(UIDisplayUtil::GetCellWhiteSpriteName(CellBlockNotExistType::None), "White_All");
    EXPECT_EQ(UIDisplayUtil::GetCellWhiteSpriteName(CellBlockNotExistType::LTRT), "White_LTRT");
}

TEST(MovingWalkTest, LinksAndSprites) {
    const BoardPoint centre{3, 3};
    // The neighbours are compared with the centre: x 2 is left and x 4 is right of 3. Rows grow
    // downwards, so y 2 in the next case is the top.
    EXPECT_EQ(UIDisplayUtil::GetLinkDirections(centre, {2, 3}, {4, 3}), MovingWalkLinkDir::LR);
    EXPECT_EQ(UIDisplayUtil::GetLinkDirections(centre, {3, 2}, {2, 3}), MovingWalkLinkDir::TL);
    // The point (4, 4) touches the centre only diagonally and adds no direction, which leaves
    // Bottom from (3, 4).
    EXPECT_EQ(UIDisplayUtil::GetLinkDirections(centre, {4, 4}, {3, 4}), MovingWalkLinkDir::Bottom);
    // A single end uses the straight sprite of its axis, so Right is drawn with the horizontal
    // piece.
    EXPECT_EQ(UIDisplayUtil::GetMovingWalkSpriteName(MovingWalkLinkDir::Right), "Movingwalk_H");
    EXPECT_EQ(UIDisplayUtil::GetMovingWalkSpriteName(MovingWalkLinkDir::TB), "Movingwalk_V");
    EXPECT_EQ(UIDisplayUtil::GetMovingWalkTopSpriteName(MovingWalkLinkDir::BR), "MovingwalkT_BR");
    EXPECT_EQ(UIDisplayUtil::GetMovingWalkSpriteName(MovingWalkLinkDir::None), "");
    // What moves left enters the next cell through its right edge, hence the flipped side for the
    // in flag; the out flag keeps the side.
    EXPECT_EQ(UIDisplayUtil::GetOppositeInFlag(FulldownDirType::Left), MovingWalkEdgeDir::Right_In);
    EXPECT_EQ(UIDisplayUtil::GetOutFlag(FulldownDirType::Bottom), MovingWalkEdgeDir::Bottom_Out);
    // A diagonal vector does not give None; it ends up as LEFT.
    EXPECT_EQ(UIDisplayUtil::GetLinkDirFromVector({1, 1}), MovingWalkLinkDir::LEFT);
}

TEST(AtlasPathTest, ColoursUseTheBlockAtlas) {
    // Colour blocks and merge blocks live in different atlases, so a sprite name is only useful
    // together with the atlas of the same block type.
    EXPECT_EQ(UIDisplayUtil::GetBlockAtlasPath(BlockType::Yellow), "Atlas/Normal/IngameBlockAtlas1_Light");
    EXPECT_EQ(UIDisplayUtil::GetBlockAtlasPath(BlockType::MatchMerge0), "Atlas/IngameAtlas");
}

}  // namespace
}  // namespace kx

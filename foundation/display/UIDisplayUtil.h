#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/kinds/BoardPoint.h"
#include "foundation/display/LabelColorStyle.h"
#include "foundation/kinds/BlockKinds.h"
#include "foundation/kinds/ViewKinds.h"

namespace engine::ui {
class UILabel;
class UISprite;
}  // namespace engine::ui

namespace kx {

// The one place where amounts, durations and block, cell and moving-walk kinds become display text and
// sprite names. Grouping and formats are culture-independent.
class UIDisplayUtil {
public:
    // Number and time text.
    static std::string FormatNumber(int64_t value);
    static std::string FormatBigNumber(int64_t value);
    static std::string FormatPercentPlus(int64_t value);
    static std::string FormatDuration(int64_t seconds);
    static std::vector<int> SplitAmount(int total, int perStep, int minSteps, int maxSteps);

    // Block and gimmick sprites.
    static std::string GetBlockSpriteName(BlockType block, GimmickType gimmick, PropType prop);
    static std::string GetBlockSpriteName(BlockType block);
    static std::string GetBlockSpriteNameForward(BlockType block, GimmickType gimmick, PropType prop);
    static std::string GetMergeNumberSpriteName(VezidErereBlockType level);
    static std::string GetGimmickSpriteName(GimmickType gimmick);
    static std::string GetBubbleSpriteName(int hp);
    static std::string GetBrickSpriteName(int hp);
    static std::string GetIceSpriteName(int hp, VezidErereBlockType levelUnderIce);

    // Visual kinds.
    static BlockObjectType GetBlockObjectType(BlockType block, GimmickType gimmick,
                                              VezidErereBlockType level);
    static BlockObjectType GetBlockObjectTypeForBuilding(BuildingGradeType grade);
    static BlockObjectType GetBlockObjectType(PropType prop);
    static MissionIconKind GetMissionIconKind(GimmickType gimmick, PropType prop, BlockType block,
                                              VezidErereBlockType mergeLevel);
    static int32_t GetMergeLevelFlag(VezidErereBlockType level);

    // Atlases. Only the block type decides the atlas.
    static std::string GetBlockAtlasPath(BlockType block);
    // Gives the sprite the block's atlas from the resource cache, when it loads; nothing for none.
    static void SetBlockAtlas(engine::ui::UISprite* sprite, BlockType block, GimmickType gimmick,
                              PropType prop);
    // Sprites of "Atlas/IngameAtlas" (exactly) show at 0.8, all others at 1.
    static void FitSpriteScaleForAtlas(engine::ui::UISprite* sprite, std::string_view atlasPath);

    // Label looks: font size, colour, gradient flag and colours, effect style and colour.
    static LabelColorStyle CaptureLabelStyle(const engine::ui::UILabel& label);
    static void ApplyLabelStyle(engine::ui::UILabel& label, const LabelColorStyle& style);

    // Cell decoration sprites; none where the cell shows no decoration.
    static std::optional<std::string> GetCellDecoSpriteName(CellBlockNotExistType corners);
    static std::optional<std::string> GetCellDecoSpriteName02(CellBlockNotExistType corners);
    static std::string GetCellWhiteSpriteName(CellBlockNotExistType corners);

    // Moving walks.
    static MovingWalkLinkDir GetLinkDirections(BoardPoint centre, BoardPoint a, BoardPoint b);
    static std::string GetMovingWalkSpriteName(MovingWalkLinkDir dir);
    static std::string GetMovingWalkTopSpriteName(MovingWalkLinkDir dir);
    static MovingWalkEdgeDir GetOppositeInFlag(FulldownDirType side);
    static MovingWalkEdgeDir GetOutFlag(FulldownDirType side);
    static MovingWalkLinkDir GetLinkDirFromVector(BoardPoint offset);
};

}  // namespace kx

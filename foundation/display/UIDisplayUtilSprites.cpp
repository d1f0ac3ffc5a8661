/*
 * Maps block, gimmick, prop, level and corner values to sprite names, atlas paths and visual
 * kinds. Most lookups that find no sprite return an empty string, while the cell decorations
 * return an empty optional, so callers have to check before using a name. Several results are
 * computed by offset from an enum's number, which ties this code to the order of those enums.
 * Nothing is stored between calls.
 */
#include <array>
#include <string>

#include "foundation/display/UIDisplayUtil.h"

namespace kx {
namespace {

int LevelOf(VezidErereBlockType level) {
    return static_cast<int>(level);
}

// Levels 1 to 20 are the ones with their own number sprite and visual kind; the other lookups use
// this test before doing arithmetic on a level.
bool IsRealMergeLevel(VezidErereBlockType level) {
    return LevelOf(level) >= 1 && LevelOf(level) <= 20;
}

std::string TwoDigitNumber(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// A range test, so the colours must stay together in the enum with Red first and Sky last.
bool IsColour(BlockType block) {
    return block >= BlockType::Red && block <= BlockType::Sky;
}

// Call it only after IsColour has passed, because the default case names every other block Sky.
const char* ColourName(BlockType block) {
    switch (block) {
        case BlockType::Red:
            return "Red";
        case BlockType::Green:
            return "Green";
        case BlockType::Purple:
            return "Purple";
        case BlockType::Yellow:
            return "Yellow";
        default:
            return "Sky";
    }
}

// Member names of the corner flags, indexed by value.
constexpr std::array<const char*, 16> kCornerNames = {
    "None", "LT",   "RT",   "LTRT",   "LB",   "LTLB",   "RTLB",   "RTLTLB",
    "RB",   "LTRB", "RTRB", "LTRTRB", "LBRB", "LTLBRB", "RTRBLB", "LTRTLBRB",
};

// Returns null for a value outside the table, which callers must check before building a string
// from it.
const char* CornerName(CellBlockNotExistType corners) {
    const auto index = static_cast<int>(corners);
    return index >= 0 && index < static_cast<int>(kCornerNames.size()) ? kCornerNames[index] : nullptr;
}

}  // namespace

// The prop is decided first and hides whatever block or gimmick lies under it; a prop other than
// Bubble or Ice yields no name here.
std::string UIDisplayUtil::GetBlockSpriteName(BlockType block, GimmickType gimmick, PropType prop) {
    if (prop == PropType::Bubble) {
        return "G_Bubble01";
    }
    if (prop == PropType::Ice) {
        return "G_Ice0201";
    }
    if (prop != PropType::None) {
        return "";
    }
    switch (block) {
        case BlockType::None:
        case BlockType::OnlyProp:
            return "NoneBlockType";
        case BlockType::Unusable:
            return "UnusableCell_LTRB";
        default:
            break;
    }
    // A colour block gets its item sprite only without a special gimmick: Red with Normal gives
    // item_Red_1, and Red with G_Brick gives an empty name.
    if (IsColour(block) && (gimmick == GimmickType::None || gimmick == GimmickType::Normal)) {
        return std::string("item_") + ColourName(block) + "_1";
    }
    return "";
}

std::string UIDisplayUtil::GetBlockSpriteName(BlockType block) {
    return GetBlockSpriteName(block, GimmickType::Normal, PropType::None);
}

std::string UIDisplayUtil::GetBlockSpriteNameForward(BlockType block, GimmickType gimmick, PropType prop) {
    return GetBlockSpriteName(block, gimmick, prop);
}

// Level 7 gives G_VezidErere07_num and level 12 gives G_VezidErere12_num; 0 and 21 give an empty
// name.
std::string UIDisplayUtil::GetMergeNumberSpriteName(VezidErereBlockType level) {
    if (!IsRealMergeLevel(level)) {
        return "";
    }
    return "G_VezidErere" + TwoDigitNumber(LevelOf(level)) + "_num";
}

std::string UIDisplayUtil::GetGimmickSpriteName(GimmickType gimmick) {
    switch (gimmick) {
        case GimmickType::G_PresentBox:
            return "G_PresentBox";
        case GimmickType::G_Brick:
            return "G_Brick01";
        case GimmickType::G_TransmissionTower:
            return "G_TransmissionTower00";
        default:
            return "";
    }
}

// Only 3 to 5 have no sprite. Every other value except 2, including 0 and those above 5, falls
// back to the first sprite.
std::string UIDisplayUtil::GetBubbleSpriteName(int hp) {
    if (hp == 2) {
        return "G_Bubble02";
    }
    if (hp >= 3 && hp <= 5) {
        return "";
    }
    return "G_Bubble01";
}

std::string UIDisplayUtil::GetBrickSpriteName(int hp) {
    if (hp == 2) {
        return "G_Brick02";
    }
    if (hp == 3) {
        return "G_Brick03";
    }
    if (hp == 4 || hp == 5) {
        return "";
    }
    return "G_Brick01";
}

// The level under the ice matters only at hp 2. Other hp values either have no sprite, from 3 to
// 5, or use the front sprite.
std::string UIDisplayUtil::GetIceSpriteName(int hp, VezidErereBlockType levelUnderIce) {
    if (hp >= 3 && hp <= 5) {
        return "";
    }
    if (hp != 2) {
        return "G_Ice01Front";
    }
    // The groups do not follow level order: 13 goes with 6 and 7, while 11 and 12 go with 19. They
    // cannot be replaced by simple ranges.
    switch (LevelOf(levelUnderIce)) {
        case 6:
        case 7:
        case 13:
            return "G_Ice0202";
        case 8:
        case 9:
        case 10:
        case 14:
        case 17:
        case 18:
        case 20:
            return "G_Ice0203";
        case 11:
        case 12:
        case 15:
        case 16:
        case 19:
            return "G_Ice0204";
        default:
            return "G_Ice0201";
    }
}

BlockObjectType UIDisplayUtil::GetBlockObjectType(BlockType block, GimmickType gimmick,
                                                  VezidErereBlockType level) {
    switch (gimmick) {
        case GimmickType::G_VezidErere:
            if (IsRealMergeLevel(level)) {
                // Level 1 becomes kind 2 and level 20 becomes kind 21, so those twenty kinds must
                // stay consecutive and in level order. A level outside the range leaves the switch
                // and is judged by its block instead.
                return static_cast<BlockObjectType>(LevelOf(level) + 1);
            }
            break;
        case GimmickType::G_RoundWall:
            return BlockObjectType::RoundWall;
        case GimmickType::G_PresentBox:
            return BlockObjectType::PresentBox;
        case GimmickType::G_Brick:
            return BlockObjectType::Brick;
        case GimmickType::G_Powerplant:
            return BlockObjectType::Powerplant;
        case GimmickType::G_TransmissionTower:
            return BlockObjectType::TransmissionTower;
        default:
            break;
    }
    switch (block) {
        case BlockType::None:
        case BlockType::Unusable:
        case BlockType::Empty:
        case BlockType::FallBlockStart:
        case BlockType::Gimmick:
        case BlockType::OnlyProp:
        case BlockType::FallBlockEnd:
            return BlockObjectType::None;
        default:
            return BlockObjectType::Normal;
    }
}

BlockObjectType UIDisplayUtil::GetBlockObjectTypeForBuilding(BuildingGradeType grade) {
    const auto value = static_cast<int>(grade);
    if (value >= 0 && value <= 19) {
        // Grades count from 0 and merge levels from 1, so grade 0 and level 1 both land on kind 2,
        // and grade 19 and level 20 on kind 21.
        return static_cast<BlockObjectType>(value + 2);
    }
    return BlockObjectType::Normal;
}

BlockObjectType UIDisplayUtil::GetBlockObjectType(PropType prop) {
    switch (prop) {
        case PropType::Bubble:
            return BlockObjectType::Bubble;
        case PropType::Ice:
            return BlockObjectType::Ice;
        default:
            return BlockObjectType::None;
    }
}

// The first match wins, in the order brick, bubble, colour, merge level. Red is also the answer
// when nothing matches.
MissionIconKind UIDisplayUtil::GetMissionIconKind(GimmickType gimmick, PropType prop, BlockType block,
                                                  VezidErereBlockType mergeLevel) {
    if (gimmick == GimmickType::G_Brick) {
        return MissionIconKind::Brick;
    }
    if (prop == PropType::Bubble) {
        return MissionIconKind::Bubble;
    }
    if (IsColour(block)) {
        return static_cast<MissionIconKind>(static_cast<int>(block) - static_cast<int>(BlockType::Red));
    }
    if (IsRealMergeLevel(mergeLevel)) {
        // Level 1 becomes icon 5 and level 20 becomes icon 24, so the level icons must stay
        // consecutive in that enum.
        return static_cast<MissionIconKind>(LevelOf(mergeLevel) + 4);
    }
    return MissionIconKind::Red;
}

// Gives each real level its own bit: level 1 gives 2 and level 5 gives 32. Levels 32 apart share a
// bit, so 0 and 32 both give 1.
int32_t UIDisplayUtil::GetMergeLevelFlag(VezidErereBlockType level) {
    // The modulo keeps the shift inside 32 bits; a negative level wraps like the unsigned remainder.
    return static_cast<int32_t>(1u << (static_cast<uint32_t>(LevelOf(level)) % 32u));
}

std::string UIDisplayUtil::GetBlockAtlasPath(BlockType block) {
    return IsColour(block) ? "Atlas/Normal/IngameBlockAtlas1_Light" : "Atlas/IngameAtlas";
}

// Neither an empty corner set nor a full one has a decoration; the sets between them do, for
// example CellDeco_LT.
std::optional<std::string> UIDisplayUtil::GetCellDecoSpriteName(CellBlockNotExistType corners) {
    if (corners == CellBlockNotExistType::None || corners == CellBlockNotExistType::LTRTLBRB) {
        return std::nullopt;
    }
    const char* name = CornerName(corners);
    if (name == nullptr) {
        return std::nullopt;
    }
    return std::string("CellDeco_") + name;
}

// Only the four single corners and the two diagonal pairs, RTLB and LTRB, have this second sprite;
// RTLB gives CellDeco_RTLB02.
std::optional<std::string> UIDisplayUtil::GetCellDecoSpriteName02(CellBlockNotExistType corners) {
    switch (corners) {
        case CellBlockNotExistType::LT:
        case CellBlockNotExistType::RT:
        case CellBlockNotExistType::LB:
        case CellBlockNotExistType::RTLB:
        case CellBlockNotExistType::RB:
        case CellBlockNotExistType::LTRB:
            return std::string("CellDeco_") + CornerName(corners) + "02";
        default:
            return std::nullopt;
    }
}

// Unlike the decorations, this always yields a name: no corners, all four corners and values
// outside the table share White_All.
std::string UIDisplayUtil::GetCellWhiteSpriteName(CellBlockNotExistType corners) {
    const char* name = CornerName(corners);
    if (name == nullptr || corners == CellBlockNotExistType::None ||
        corners == CellBlockNotExistType::LTRTLBRB) {
        return "White_All";
    }
    return std::string("White_") + name;
}

}  // namespace kx

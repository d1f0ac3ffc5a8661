/*
 * Defines the kinds of block, gimmick and prop, with compile-time tests that sort them into
 * groups. Several tests compare the underlying integers against a range, so the order of the
 * enumerators is part of the logic. MatchTypeOf brings the three kinds and a merge level together
 * into the one BlockType that stands for the block in matching, with None for a block that matches
 * nothing.
 */
#pragma once

#include <cstdint>

namespace kx {

// Values are stored in stage data and mission tables; never renumber them.
enum class BlockType : std::int32_t {
    None = 0,
    Unusable = 1,
    Empty = 2,
    FallBlockStart = 3,
    Red = 4,
    Green = 5,
    Purple = 6,
    Yellow = 7,
    Sky = 8,
    MatchMerge0 = 9,
    MatchMerge1 = 10,
    MatchMerge2 = 11,
    MatchMerge3 = 12,
    MatchMerge4 = 13,
    MatchMerge5 = 14,
    MatchMerge6 = 15,
    MatchMerge7 = 16,
    MatchMerge8 = 17,
    MatchMerge9 = 18,
    MatchMerge10 = 19,
    MatchMerge11 = 20,
    MatchMerge12 = 21,
    MatchMerge13 = 22,
    MatchMerge14 = 23,
    MatchMerge15 = 24,
    MatchMerge16 = 25,
    MatchMerge17 = 26,
    MatchMerge18 = 27,
    MatchMerge19 = 28,
    MatchMerge20 = 29,
    Gimmick = 30,
    OnlyProp = 31,
    Dummy = 32,
    FallBlockEnd = 33,
};

enum class GimmickType : std::int32_t {
    None = 0,
    Normal = 1,
    G_VezidErere = 2,
    G_RoundWall = 3,
    G_PresentBox = 4,
    G_Brick = 5,
    G_Powerplant = 6,
    G_TransmissionTower = 7,
    G_End = 8,
};

enum class PropType : std::int32_t {
    None = 0,
    Bubble = 1,
    Ice = 2,
    End = 3,
};

// A merge level; the member value is the level.
enum class VezidErereBlockType : std::int32_t {
    VezidErereBlock0 = 0,
    VezidErereBlock1,
    VezidErereBlock2,
    VezidErereBlock3,
    VezidErereBlock4,
    VezidErereBlock5,
    VezidErereBlock6,
    VezidErereBlock7,
    VezidErereBlock8,
    VezidErereBlock9,
    VezidErereBlock10,
    VezidErereBlock11,
    VezidErereBlock12,
    VezidErereBlock13,
    VezidErereBlock14,
    VezidErereBlock15,
    VezidErereBlock16,
    VezidErereBlock17,
    VezidErereBlock18,
    VezidErereBlock19,
    VezidErereBlock20,
    MaxCount,
};

// Tied to MatchMerge20 and VezidErereBlock20: a higher limit needs new values in both enums, and
// 30 after MatchMerge20 is already Gimmick.
inline constexpr std::int32_t kMaxMergeLevel = 20;

constexpr std::int32_t ToInt(BlockType t) {
    return static_cast<std::int32_t>(t);
}
constexpr std::int32_t ToInt(GimmickType t) {
    return static_cast<std::int32_t>(t);
}

// A match type of a colour or of a merge level.
constexpr bool IsColourBlockType(BlockType t) {
    return ToInt(t) >= ToInt(BlockType::Red) && ToInt(t) <= ToInt(BlockType::MatchMerge20);
}

// Wider than IsColourBlockType: Gimmick, OnlyProp and Dummy (30 to 32) count too, while the
// markers FallBlockStart and FallBlockEnd do not.
constexpr bool OccupiesPosition(BlockType t) {
    return ToInt(t) >= ToInt(BlockType::Red) && ToInt(t) <= ToInt(BlockType::Dummy);
}

// An open-ended test: whatever lies above Empty passes, including the two FallBlock markers that
// OccupiesPosition rejects.
constexpr bool HasBlock(BlockType t) {
    return ToInt(t) > ToInt(BlockType::Empty);
}

// Level 0 fails here, although MatchTypeOf accepts it and gives it MatchMerge0.
constexpr bool IsValidMergeLevel(std::int32_t level) {
    return level >= 1 && level <= kMaxMergeLevel;
}

constexpr bool IsValidPropType(PropType t) {
    return t != PropType::None;
}

constexpr bool IsGimmickType(GimmickType t) {
    return ToInt(t) > ToInt(GimmickType::Normal);
}

constexpr bool IsVezidErereGimmickType(GimmickType t) {
    return t == GimmickType::G_VezidErere;
}

// Obstacles never fall, never swap and stop a moving walk.
constexpr bool IsObstacleGimmickType(GimmickType t) {
    return t == GimmickType::G_RoundWall || t == GimmickType::G_Brick || t == GimmickType::G_Powerplant ||
           t == GimmickType::G_TransmissionTower;
}

constexpr bool IsBubbleOrIce(PropType t) {
    return t == PropType::Bubble || t == PropType::Ice;
}

// Level 3 gives 9 + 3 = 12, MatchMerge3. The level is not checked: -1 would give Sky and 21 would
// give Gimmick, so callers must bound it first.
constexpr BlockType MergeMatchType(std::int32_t level) {
    return static_cast<BlockType>(ToInt(BlockType::MatchMerge0) + level);
}

// A merge block with a level outside 0..20 matches nothing rather than borrowing a colour's value.
constexpr BlockType MatchTypeOf(BlockType blockType, GimmickType gimmickType, PropType propType,
                                std::int32_t level) {
    // Tested before the gimmick, so a bubble or ice suppresses the match of a colour and of a
    // merge block alike.
    if (IsBubbleOrIce(propType)) {
        return BlockType::None;
    }
    if (gimmickType == GimmickType::G_VezidErere) {
        return level >= 0 && level <= kMaxMergeLevel ? MergeMatchType(level) : BlockType::None;
    }
    // The block's own type comes back unfiltered, so Empty stays Empty; IsColourBlockType tells
    // whether the result is a matchable one.
    if (gimmickType == GimmickType::None || gimmickType == GimmickType::Normal) {
        return blockType;
    }
    return BlockType::None;
}

}  // namespace kx

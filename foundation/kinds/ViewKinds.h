#pragma once

#include <cstdint>

// Visual kinds of block and cell views, shared by the board presentation and the display helpers.
namespace kx {

enum class BlockObjectType : int32_t {
    None = 0,
    BlockStart = 1,
    Normal = 1,
    VezidErere01 = 2,
    VezidErere20 = 21,
    RoundWall = 22,
    PresentBox = 23,
    Brick = 24,
    Powerplant = 25,
    TransmissionTower = 26,
    BlockEnd = 27,
    PropStart = 10000,
    Bubble = 10001,
    Ice = 10002,
    PropEnd = 10003,
};

// Corners of a cell whose diagonal neighbours are missing; the member names form sprite names.
enum class CellBlockNotExistType : int32_t {
    None = 0,
    LT = 1,
    RT = 2,
    LTRT = 3,
    LB = 4,
    LTLB = 5,
    RTLB = 6,
    RTLTLB = 7,
    RB = 8,
    LTRB = 9,
    RTRB = 10,
    LTRTRB = 11,
    LBRB = 12,
    LTLBRB = 13,
    RTRBLB = 14,
    LTRTLBRB = 15,
};

// Sides of a moving-walk cell that link to its neighbours.
enum class MovingWalkLinkDir : int32_t {
    None = 0,
    LEFT = 1,
    Right = 2,
    LR = 3,
    Top = 4,
    TL = 5,
    TR = 6,
    Bottom = 8,
    BL = 9,
    BR = 10,
    TB = 12,
};

constexpr MovingWalkLinkDir operator|(MovingWalkLinkDir a, MovingWalkLinkDir b) {
    return static_cast<MovingWalkLinkDir>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

// In and out sides of a moving walk's end cells.
enum class MovingWalkEdgeDir : int32_t {
    NONE = 0,
    Top_In = 1,
    Bottom_In = 2,
    Left_In = 4,
    Right_In = 8,
    Top_Out = 16,
    Bottom_Out = 32,
    Left_Out = 64,
    Right_Out = 128,
    TB = 33,
    TL = 65,
    TR = 129,
    BT = 18,
    BL = 66,
    BR = 130,
    LR = 132,
    LT = 20,
    LB = 36,
    RL = 72,
    RT = 24,
    RB = 40,
};

constexpr MovingWalkEdgeDir operator|(MovingWalkEdgeDir a, MovingWalkEdgeDir b) {
    return static_cast<MovingWalkEdgeDir>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

// Icon of a mission: the five colours, merge levels 1 to 20, then the gimmick icons.
enum class MissionIconKind : int32_t {
    Red = 0,
    Green = 1,
    Purple = 2,
    Yellow = 3,
    Sky = 4,
    MergeBlock01 = 5,
    MergeBlock20 = 24,
    Brick = 25,
    Bubble = 26,
};

}  // namespace kx

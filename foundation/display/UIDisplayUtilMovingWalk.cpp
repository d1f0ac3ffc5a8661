/*
 * Turns the geometry of moving walks into link flags, edge flags and sprite names. The sides of a
 * cell's two neighbours are found separately and combined into one link direction, which then
 * selects a shape suffix shared by both sprite families. The functions keep no state.
 */
#include <string>

#include "foundation/display/UIDisplayUtil.h"

namespace kx {
namespace {

// The side of the centre cell on which a neighbour lies; none unless it is an edge neighbour.
MovingWalkLinkDir LinkTo(BoardPoint centre, BoardPoint neighbour) {
    // The difference is centre minus neighbour, so a positive value means the neighbour has the
    // smaller coordinate. For centre (3,4), neighbour (2,4) gives dx 1 and LEFT, and neighbour
    // (3,3) gives dy 1 and Top: Y grows downwards.
    const int dx = centre.X - neighbour.X;
    const int dy = centre.Y - neighbour.Y;
    if (dy == 0 && dx == 1) {
        return MovingWalkLinkDir::LEFT;
    }
    if (dy == 0 && dx == -1) {
        return MovingWalkLinkDir::Right;
    }
    if (dx == 0 && dy == 1) {
        return MovingWalkLinkDir::Top;
    }
    if (dx == 0 && dy == -1) {
        return MovingWalkLinkDir::Bottom;
    }
    return MovingWalkLinkDir::None;
}

// The suffix after the sprite prefix; empty for a shape that has no sprite.
std::string WalkShape(MovingWalkLinkDir dir) {
    switch (dir) {
        // A walk linked on one side only, such as an end piece, uses the same straight shape as
        // one linked on both opposite sides.
        case MovingWalkLinkDir::LEFT:
        case MovingWalkLinkDir::Right:
        case MovingWalkLinkDir::LR:
            return "H";
        case MovingWalkLinkDir::Top:
        case MovingWalkLinkDir::Bottom:
        case MovingWalkLinkDir::TB:
            return "V";
        case MovingWalkLinkDir::TL:
            return "TL";
        case MovingWalkLinkDir::TR:
            return "TR";
        case MovingWalkLinkDir::BL:
            return "BL";
        case MovingWalkLinkDir::BR:
            return "BR";
        default:
            return "";
    }
}

}  // namespace

// The order of a and b does not matter. A neighbour that does not touch an edge of the centre adds
// nothing, so the result may name one side or none.
MovingWalkLinkDir UIDisplayUtil::GetLinkDirections(BoardPoint centre, BoardPoint a, BoardPoint b) {
    return LinkTo(centre, a) | LinkTo(centre, b);
}

std::string UIDisplayUtil::GetMovingWalkSpriteName(MovingWalkLinkDir dir) {
    const std::string shape = WalkShape(dir);
    // An empty shape gives an empty name instead of a bare prefix that would look like a real
    // sprite.
    return shape.empty() ? "" : "Movingwalk_" + shape;
}

std::string UIDisplayUtil::GetMovingWalkTopSpriteName(MovingWalkLinkDir dir) {
    const std::string shape = WalkShape(dir);
    return shape.empty() ? "" : "MovingwalkT_" + shape;
}

// Gives the entry edge across from the given side: what moves out through the top of one cell
// comes in at the bottom of the next. GetOutFlag keeps the side as it is.
MovingWalkEdgeDir UIDisplayUtil::GetOppositeInFlag(FulldownDirType side) {
    switch (side) {
        case FulldownDirType::Top:
            return MovingWalkEdgeDir::Bottom_In;
        case FulldownDirType::Bottom:
            return MovingWalkEdgeDir::Top_In;
        case FulldownDirType::Left:
            return MovingWalkEdgeDir::Right_In;
        case FulldownDirType::Right:
            return MovingWalkEdgeDir::Left_In;
        default:
            return MovingWalkEdgeDir::NONE;
    }
}

MovingWalkEdgeDir UIDisplayUtil::GetOutFlag(FulldownDirType side) {
    switch (side) {
        case FulldownDirType::Top:
            return MovingWalkEdgeDir::Top_Out;
        case FulldownDirType::Bottom:
            return MovingWalkEdgeDir::Bottom_Out;
        case FulldownDirType::Left:
            return MovingWalkEdgeDir::Left_Out;
        case FulldownDirType::Right:
            return MovingWalkEdgeDir::Right_Out;
        default:
            return MovingWalkEdgeDir::NONE;
    }
}

// Uses the same signs as LinkTo, with the offset as centre minus neighbour, but tests each axis
// alone and X first. So (1,1) gives LEFT here, where LinkTo gives None, and (2,0) gives None.
MovingWalkLinkDir UIDisplayUtil::GetLinkDirFromVector(BoardPoint offset) {
    if (offset.X == 1) {
        return MovingWalkLinkDir::LEFT;
    }
    if (offset.X == -1) {
        return MovingWalkLinkDir::Right;
    }
    if (offset.Y == 1) {
        return MovingWalkLinkDir::Top;
    }
    if (offset.Y == -1) {
        return MovingWalkLinkDir::Bottom;
    }
    return MovingWalkLinkDir::None;
}

}  // namespace kx

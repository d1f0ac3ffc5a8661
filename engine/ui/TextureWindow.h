#pragma once

#include <vector>

#include "engine/ui/Geometry.h"

namespace engine::ui {

// One piece of a sprite drawn through a texture window: the share of the atlas rectangle it shows and the
// share of the sprite's box it covers, both as fractions 0..1 from the rectangle's and the box's top left.
struct TextureWindowPiece {
    Rect source;
    Rect target;
};

// A sprite's atlas rectangle seen through a material's texture offset and scale: the window from offset to
// offset + scale (in rectangle units) repeats the rectangle, so a window that crosses its edge is drawn as
// several pieces. Empty for a scale of zero; a negative scale is drawn unmirrored.
std::vector<TextureWindowPiece> CutTextureWindow(Vec2 offset, Vec2 scale);

}  // namespace engine::ui

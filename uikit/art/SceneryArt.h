#pragma once

#include "uikit/art/ArtShapes.h"

namespace kx::art {

// The loading screens' pictures of a place under a sky: the town's houses, a harbour with a boat on
// the sea, the castle, and a shop with its striped awning.
class SceneryArt {
public:
    enum class Place { Town, Harbour, Castle, Shop };
    static Color PixelOf(Place place, Point p);
};

}  // namespace kx::art

#pragma once

#include "uikit/art/ArtShapes.h"

namespace kx::art {

// A town building of grade 1 .. 20 standing on its ground shadow. Higher grades grow visibly: wider and
// taller, more storeys, from a hut's pointed roof through a house with a chimney and a tower with a
// flag to a castle with battlements, each grade in a colour of its own.
class BuildingArt {
public:
    static constexpr int kGrades = 20;
    static Color PixelOf(int grade, Point p);
};

}  // namespace kx::art

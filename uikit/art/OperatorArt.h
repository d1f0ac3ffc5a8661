#pragma once

#include <array>

#include "uikit/art/ArtShapes.h"

namespace kx::art {

// The tutorial's guide: a round-headed builder in a yellow helmet. Each animation clip has four frames:
// Appear grows and fades in, Disappear the reverse, Loop bobs and blinks, Focus raises a pointing hand,
// UnFocus lowers it again.
class OperatorArt {
public:
    static constexpr std::array<const char*, 5> kClips = {"Appear", "Focus", "Loop", "Disappear", "UnFocus"};
    static constexpr int kFrames = 4;
    // `clip` indexes kClips; -1 is the still picture.
    static Color PixelOf(int clip, int frame, Point p);
};

}  // namespace kx::art

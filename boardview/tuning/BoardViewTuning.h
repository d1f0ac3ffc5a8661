#pragma once

#include "tables/settings/GamePropertyValues.h"

namespace kx {

// The settings and scripts measure distances in the units of a UI whose reference height spans two units;
// our world positions are UI units of the 720 x 1280 reference, so one of theirs is half its height.
inline constexpr float kWorldUnitsPerTuningUnit = 640.0f;

// The published tuning record, or the record's built-in defaults while none is published.
const GamePropertyValues& BoardViewTuning();

}  // namespace kx

#pragma once

#include "tables/settings/GamePropertyValues.h"

namespace kx {

// The published tuning record, or the record's built-in defaults while none is published.
const GamePropertyValues& BoardViewTuning();

}  // namespace kx

#pragma once

#include <vector>

#include "localserver/save/KXLocalLandData.h"

namespace kx {

// Keeps a loaded save's lands within what the game can show: a land whose id lies outside the grid,
// repeats an earlier one or has an unknown state is dropped; a building that is no building of the item
// table is taken off its land. Each drop is logged. True when anything changed.
class SavedLandFilter {
public:
    static constexpr int32_t kLandCount = 20;

    static bool Apply(std::vector<KXLocalLandData>& lands);
};

}  // namespace kx

#pragma once

#include <cstdint>

// `LoadingType`, which view the loading screen shows, is a table enumeration.
#include "tables/records/TableEnums.h"

namespace kx {

// How a scene switch treats the loading screen.
enum class LoadingShowType : int32_t {
    // No animation; the screen is hidden when the new framework is ready.
    None = 0,
    // The show animation plays before the old framework goes; the screen stays up for the next switch.
    ShowAnimation = 1,
    // The hide animation plays after the load steps; the screen is hidden when the framework is ready.
    HideAnimation = 2,
};

enum class LoadState : int32_t { None = 0, Loading = 1, LoadingDone = 2 };

}  // namespace kx

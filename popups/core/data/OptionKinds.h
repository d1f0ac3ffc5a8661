#pragma once

#include <cstdint>

namespace kx {

// The player's local options, and when the app-rating request may be offered again. Kept here, low in
// the layers, because the popups that ask and the stored option records both use them.
enum class OptionKind : int32_t { Sound = 0, Push = 1, AppEvaluate = 2 };
enum class AppEvaluateShowType : int32_t { FirstShow = 0, AfterShow = 1, DontShow = 2 };

}  // namespace kx

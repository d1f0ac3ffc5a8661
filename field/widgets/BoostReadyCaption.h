#pragma once

#include <cstdint>

namespace kx {

// The translation id of the caption a field boost shows while it is ready to be taken ("GO").
inline constexpr uint32_t kBoostReadyTextId = 1269506;

}  // namespace kx

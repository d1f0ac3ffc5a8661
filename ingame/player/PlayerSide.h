#pragma once

#include <cstdint>

namespace kx {

// The local player is always Me.
enum class PlayerSide : std::int32_t { Me = 0, MaxCount = 1 };

}  // namespace kx

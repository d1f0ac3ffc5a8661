#pragma once

#include <cstdint>

namespace kx {

// The channel a sound plays on.
enum class SoundType : int32_t { BGM = 0, UI = 1, Effect = 2, None = 3 };

}  // namespace kx

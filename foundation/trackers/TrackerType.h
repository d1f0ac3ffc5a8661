#pragma once

#include <cstdint>

namespace kx {

// Kinds of tracker; there are none yet.
enum class TrackerType : int32_t { MaxCount = 0 };

}  // namespace kx

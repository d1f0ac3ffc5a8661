#pragma once

#include <cstdint>

namespace kx {

// How a stage starts: fresh, or resumed by replaying the interrupted one.
enum class StartMode : int32_t { None = 0, LoadLastStage = 1 };

}  // namespace kx

#pragma once

#include <cstdint>

namespace kx {

// How a stage was started from the field; stored in the resume record.
enum class StageKind : std::int32_t { Normal = 0, NormalRandom = 1 };

}  // namespace kx

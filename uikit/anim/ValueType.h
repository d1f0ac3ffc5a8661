#pragma once

namespace kx {

// How KXValueAnimation shows its number.
enum class ValueType { Normal = 0, BestScore = 1, Percentage = 2, Plus = 3 };

}  // namespace kx

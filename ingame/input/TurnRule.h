#pragma once

#include <cstdint>

namespace kx {

// How the move of this turn counts: not decided yet, uses up a turn, or keeps it.
enum class TurnRule : std::int32_t { None = 0, DecTurn = 1, KeepTurn = 2 };

}  // namespace kx

#pragma once

#include <cstdint>

namespace kx {

// Where gold is spent inside a stage; the game server's gold-use request carries it as well.
enum class UseGoldPlace : std::int32_t { GoldBox = 0 };

}  // namespace kx

#pragma once

#include <cstdint>

namespace kx {

// Where the player stands on one achievement.
enum class AchievementState : int32_t { During = 0, Goal = 1, AllComplete = 2 };

}  // namespace kx

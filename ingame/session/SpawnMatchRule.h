/*
 * Selects the rule whose chance the session's GetSpawnMatchChance returns.
 */
#pragma once

#include <cstdint>

namespace kx {

enum class SpawnMatchRule : std::int32_t { None = 0, ExistMatchingBlockInNewBlock = 1 };

}  // namespace kx

#pragma once

#include <cstdint>

namespace kx {

// Why a skill runs; it travels with the use into its directs.
enum class SkillUseContext : std::int32_t { UseSkill = 0 };

}  // namespace kx

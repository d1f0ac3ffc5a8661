/*
 * Tells advisors apart, so that one set aside can be found again.
 */
#pragma once

#include <cstdint>

namespace kx {

enum class AdvisorKind : std::int32_t { Block = 0, Skill = 1 };

}  // namespace kx

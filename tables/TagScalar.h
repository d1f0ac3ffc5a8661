#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace kx {

// One plain value of a table member, list element or map key.
using TagScalar =
    std::variant<std::monostate, int32_t, int64_t, uint32_t, uint64_t, float, double, bool, std::string>;

}  // namespace kx

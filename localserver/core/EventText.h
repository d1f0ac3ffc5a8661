#pragma once

#include <cstdint>
#include <string>

namespace kx {

// The decimal text of a value, zero-padded to at least `width` digits (7 with width 4 is "0007").
std::string ZeroPadded(int64_t value, int width);

}  // namespace kx

#pragma once

#include <cstdint>

namespace kx {

// What the goods bar shows.
enum class GoodsInfoType : int32_t { None = 0, AllHide = 1, AllShow = 2 };

}  // namespace kx

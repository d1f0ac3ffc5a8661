#pragma once

#include <algorithm>
#include <cstdint>

namespace kx {

// The ranges the rules can use for the numbers an account keeps. A saved number outside its range
// makes the save damaged, and the rules never add past one, so no arithmetic on a stored number can
// overflow (a best level at INT32_MAX would name a next level past it, a material near INT64_MAX would
// wrap on the next grant).
namespace StoredNumberBounds {

// Gold and material, owned and earned over the account's life.
inline constexpr int64_t kMaxAmount = 1'000'000'000'000'000;
// Counts: consumables, purchases, clears, shop copies, bonus buildings, the daily-reward day.
inline constexpr int32_t kMaxCount = 1'000'000'000;
// Stage levels and upgrade levels.
inline constexpr int32_t kMaxLevel = 1'000'000;
// Times in whole seconds (local since 0001-01-01, or UTC since 1970), either way past the year 9999.
inline constexpr int64_t kMaxTimeSec = 400'000'000'000;

// value + amount, held within 0 .. max.
template <class T>
T AddClamped(T value, int64_t amount, int64_t max) {
    const int64_t sum =
        std::clamp<int64_t>(static_cast<int64_t>(value), 0, max) + std::clamp<int64_t>(amount, -max, max);
    return static_cast<T>(std::clamp<int64_t>(sum, 0, max));
}

}  // namespace StoredNumberBounds

}  // namespace kx

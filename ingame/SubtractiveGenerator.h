#pragma once

#include <array>
#include <cstdint>

namespace kx {

// Knuth's subtractive generator with a 55-entry table. Fully specified, so a seed gives the same sequence on
// every device and run; resuming a stage by replay depends on that.
class SubtractiveGenerator {
public:
    explicit SubtractiveGenerator(std::int32_t seed);

    // 0 .. 2147483646.
    std::int32_t Next();

    friend bool operator==(const SubtractiveGenerator&, const SubtractiveGenerator&) = default;

private:
    std::array<std::int32_t, 56> table_{};  // index 0 is never used
    std::int32_t i1_ = 0;
    std::int32_t i2_ = 21;
};

}  // namespace kx

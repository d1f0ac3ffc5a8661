#pragma once

#include <array>
#include <cstdint>
#include <limits>

namespace kx {

// Knuth's subtractive generator with a 55-entry table. Fully specified, so a seed gives the same sequence on
// every device and run; resuming a stage by replay depends on that.
class SubtractiveGenerator {
public:
    explicit SubtractiveGenerator(std::int32_t seed);

    // 0 .. 2147483646. Inline: the rules draw it hundreds of times a move.
    std::int32_t Next() {
        if (++i1_ >= 56) {
            i1_ = 1;
        }
        if (++i2_ >= 56) {
            i2_ = 1;
        }
        std::int32_t r = static_cast<std::int32_t>(static_cast<std::uint32_t>(table_[i1_]) -
                                                   static_cast<std::uint32_t>(table_[i2_]));
        if (r == kMBig) {
            r = kMBig - 1;
        } else if (r < 0) {
            r = static_cast<std::int32_t>(static_cast<std::uint32_t>(r) + static_cast<std::uint32_t>(kMBig));
        }
        table_[i1_] = r;
        return r;
    }

    friend bool operator==(const SubtractiveGenerator&, const SubtractiveGenerator&) = default;

private:
    static constexpr std::int32_t kMBig = std::numeric_limits<std::int32_t>::max();

    std::array<std::int32_t, 56> table_{};  // index 0 is never used
    std::int32_t i1_ = 0;
    std::int32_t i2_ = 21;
};

}  // namespace kx

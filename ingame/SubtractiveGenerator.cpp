#include "ingame/SubtractiveGenerator.h"

#include <limits>

namespace kx {

namespace {
constexpr std::int32_t kMBig = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMSeed = 161803398;

// 32-bit two's-complement subtraction with wrap-around.
std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
}  // namespace

SubtractiveGenerator::SubtractiveGenerator(std::int32_t seed) {
    const std::int32_t subtraction =
        seed == std::numeric_limits<std::int32_t>::min() ? kMBig : (seed < 0 ? -seed : seed);
    std::int32_t mj = kMSeed - subtraction;
    table_[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        const int ii = (21 * i) % 55;
        table_[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) {
            mk =
                static_cast<std::int32_t>(static_cast<std::uint32_t>(mk) + static_cast<std::uint32_t>(kMBig));
        }
        mj = table_[ii];
    }
    for (int round = 0; round < 4; ++round) {
        for (int i = 1; i < 56; ++i) {
            std::int32_t value = WrapSub(table_[i], table_[1 + (i + 30) % 55]);
            if (value < 0) {
                value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value) +
                                                  static_cast<std::uint32_t>(kMBig));
            }
            table_[i] = value;
        }
    }
}

std::int32_t SubtractiveGenerator::Next() {
    if (++i1_ >= 56) {
        i1_ = 1;
    }
    if (++i2_ >= 56) {
        i2_ = 1;
    }
    std::int32_t r = WrapSub(table_[i1_], table_[i2_]);
    if (r == kMBig) {
        r = kMBig - 1;
    } else if (r < 0) {
        r = static_cast<std::int32_t>(static_cast<std::uint32_t>(r) + static_cast<std::uint32_t>(kMBig));
    }
    table_[i1_] = r;
    return r;
}

}  // namespace kx

#include "ingame/SubtractiveGenerator.h"

#include <limits>

namespace kx {

namespace {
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
    // The entries are visited in the order (21 * i) % 55, kept as a running index: every stage seeds several
    // generators, and the remainders were most of their cost.
    int ii = 0;
    for (int i = 1; i < 55; ++i) {
        ii += 21;
        if (ii >= 55) {
            ii -= 55;
        }
        table_[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) {
            mk =
                static_cast<std::int32_t>(static_cast<std::uint32_t>(mk) + static_cast<std::uint32_t>(kMBig));
        }
        mj = table_[ii];
    }
    // Entry i takes away entry 1 + (i + 30) % 55: entry i + 31 up to i = 24, entry i - 24 from there on.
    const auto mix = [this](int i, int other) {
        std::int32_t value = WrapSub(table_[i], table_[other]);
        if (value < 0) {
            value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value) +
                                              static_cast<std::uint32_t>(kMBig));
        }
        table_[i] = value;
    };
    for (int round = 0; round < 4; ++round) {
        for (int i = 1; i < 25; ++i) {
            mix(i, i + 31);
        }
        for (int i = 25; i < 56; ++i) {
            mix(i, i - 24);
        }
    }
}

}  // namespace kx

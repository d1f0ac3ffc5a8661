#include "ingame/SubtractiveGenerator.h"

#include <limits>

namespace kx {

namespace {
constexpr std::int32_t kMSeed = 161803398;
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
        mk = WrapNonNegative(WrapSub(mj, mk));
        mj = table_[ii];
    }
    // Entry i takes away entry 1 + (i + 30) % 55: entry i + 31 up to i = 24, entry i - 24 from there on.
    const auto mix = [this](int i, int other) {
        table_[i] = WrapNonNegative(WrapSub(table_[i], table_[other]));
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

#include "ingame/SubtractiveGenerator.h"

#include <array>
#include <limits>
#include <utility>

namespace kx {

namespace {
constexpr std::int32_t kMSeed = 161803398;

// The order the seeding fills the entries in, (21 * i) % 55 for i = 1 .. 54, worked out once: every stage
// seeds several generators, and the remainders were most of their cost.
constexpr std::array<std::uint8_t, 54> kSeedOrder = [] {
    std::array<std::uint8_t, 54> order{};
    for (int i = 1; i < 55; ++i) {
        order[static_cast<std::size_t>(i - 1)] = static_cast<std::uint8_t>((21 * i) % 55);
    }
    return order;
}();
}  // namespace

// Each entry takes the last value and the next value is the difference of the two before it. Spelled out
// entry by entry, so that every write goes to a fixed place: a loop spends most of its time on the order's
// look-up and its own count.
template <std::size_t... Step>
void SubtractiveGenerator::FillInSeedOrder(std::int32_t mj, std::index_sequence<Step...>) {
    std::int32_t mk = 1;
    const auto fill = [&](std::size_t entry) {
        table_[entry] = mk;
        const std::int32_t next = WrapNonNegative(WrapSub(mj, mk));
        mj = mk;
        mk = next;
    };
    (fill(kSeedOrder[Step]), ...);
}

SubtractiveGenerator::SubtractiveGenerator(std::int32_t seed) : SubtractiveGenerator(seed, kMixRounds) {}

SubtractiveGenerator::SubtractiveGenerator(std::int32_t seed, int mixRounds) {
    const std::int32_t subtraction =
        seed == std::numeric_limits<std::int32_t>::min() ? kMBig : (seed < 0 ? -seed : seed);
    std::int32_t mj = kMSeed - subtraction;
    table_[55] = mj;
    FillInSeedOrder(mj, std::make_index_sequence<kSeedOrder.size()>());
    // Entry i takes away entry 1 + (i + 30) % 55: entry i + 31 up to i = 24, entry i - 24 from there on.
    const auto mix = [this](int i, int other) {
        table_[i] = WrapNonNegative(WrapSub(table_[i], table_[other]));
    };
    for (int round = 0; round < mixRounds; ++round) {
        for (int i = 1; i < 25; ++i) {
            mix(i, i + 31);
        }
        for (int i = 25; i < 56; ++i) {
            mix(i, i - 24);
        }
    }
}

std::int32_t SubtractiveGenerator::FirstDrawOf(std::int32_t seed) {
    const SubtractiveGenerator mixedTwice(seed, kMixRounds - 2);
    const auto& t = mixedTwice.table_;
    const auto mixed = [](std::int32_t entry, std::int32_t other) {
        return WrapNonNegative(WrapSub(entry, other));
    };
    // The third round's entries that the fourth round's entries 1 and 22 read, and what they read in turn: an
    // entry below 25 takes away an entry as the second round left it, one above an entry of this round.
    const std::int32_t third1 = mixed(t[1], t[32]);
    const std::int32_t third5 = mixed(t[5], t[36]);
    const std::int32_t third8 = mixed(t[8], t[39]);
    const std::int32_t third22 = mixed(t[22], t[53]);
    const std::int32_t third29 = mixed(t[29], third5);
    const std::int32_t third32 = mixed(t[32], third8);
    const std::int32_t third53 = mixed(t[53], third29);
    // The first draw takes entry 22 away from entry 1, as the fourth round leaves them.
    return WrapNonNegative(NotMBig(WrapSub(mixed(third1, third32), mixed(third22, third53))));
}

}  // namespace kx

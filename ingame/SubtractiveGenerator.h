#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>

namespace kx {

// Knuth's subtractive generator with a 55-entry table. Fully specified, so a seed gives the same sequence on
// every device and run; resuming a stage by replay depends on that.
class SubtractiveGenerator {
public:
    explicit SubtractiveGenerator(std::int32_t seed);

    // SubtractiveGenerator(seed).Next(), for a seed that is drawn only to seed another generator: of the
    // seeding's last two rounds only the entries that first draw reads are worked out.
    static std::int32_t FirstDrawOf(std::int32_t seed);

    // 0 .. 2147483646. Inline: the rules draw it hundreds of times a move.
    std::int32_t Next() {
        if (++i1_ >= 56) {
            i1_ = 1;
        }
        if (++i2_ >= 56) {
            i2_ = 1;
        }
        const std::int32_t r = WrapNonNegative(NotMBig(WrapSub(table_[i1_], table_[i2_])));
        table_[i1_] = r;
        return r;
    }

    // out.size() draws in a row, as Next would give them.
    void NextInto(std::span<std::int32_t> out) { Walk<true>(out.size(), out.data()); }
    // Leaves the generator where count calls of Next would.
    void Skip(std::size_t count) { Walk<false>(count, nullptr); }

    friend bool operator==(const SubtractiveGenerator&, const SubtractiveGenerator&) = default;

private:
    static constexpr std::int32_t kMBig = std::numeric_limits<std::int32_t>::max();
    static constexpr int kMixRounds = 4;

    // The table filled from the seed and mixed the given number of rounds.
    SubtractiveGenerator(std::int32_t seed, int mixRounds);

    // The seeding's first fill of the table, from the seed's value mj.
    template <std::size_t... Step>
    void FillInSeedOrder(std::int32_t mj, std::index_sequence<Step...>);

    // 32-bit two's-complement subtraction with wrap-around.
    static std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
    }
    // kMBig becomes kMBig - 1: a comparison taken away rather than a choice, a step fewer in the walks
    // several draws at a time.
    static std::int32_t NotMBig(std::int32_t value) {
        return value - static_cast<std::int32_t>(value == kMBig);
    }
    // A negative value plus kMBig, without a branch: the sign of a draw is a coin toss no predictor learns.
    static std::int32_t WrapNonNegative(std::int32_t value) {
        const auto sign = static_cast<std::uint32_t>(value >> 31);
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) +
                                         (sign & static_cast<std::uint32_t>(kMBig)));
    }

    // The table is walked in runs that need no wrap-around checks; within a run no entry is read after it
    // was written (the lagging index stays 21 entries ahead of the leading one, or 34 behind it with less
    // than 21 left to go), so the compiler may work through a run several draws at a time.
    template <bool Keep>
    void Walk(std::size_t count, std::int32_t* out) {
        std::size_t index = 0;
        while (index < count) {
            const std::int32_t first = i1_ >= 55 ? 1 : i1_ + 1;
            const std::int32_t second = i2_ >= 55 ? 1 : i2_ + 1;
            const auto room = static_cast<std::size_t>(56 - std::max(first, second));
            const std::size_t run = std::min(count - index, room);
            std::int32_t* lead = table_.data() + first;
            const std::int32_t* lag = table_.data() + second;
            for (std::size_t k = 0; k < run; ++k) {
                const std::int32_t r = WrapNonNegative(NotMBig(WrapSub(lead[k], lag[k])));
                lead[k] = r;
                if constexpr (Keep) {
                    out[index + k] = r;
                }
            }
            i1_ = first + static_cast<std::int32_t>(run) - 1;
            i2_ = second + static_cast<std::int32_t>(run) - 1;
            index += run;
        }
    }

    std::array<std::int32_t, 56> table_{};  // index 0 is never used
    std::int32_t i1_ = 0;
    std::int32_t i2_ = 21;
};

}  // namespace kx

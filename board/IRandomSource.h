#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

namespace kx {

// The stage's one source of randomness as the board rules see it. Every draw of the rules goes through it, in
// a fixed order, so that the same seed and the same moves give the same board.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;

    // One raw draw, 0 .. 2147483646.
    virtual std::int32_t Next() = 0;
    // A value in [min, max); min without drawing when min >= max or either bound is negative.
    virtual std::int32_t Range(std::int32_t min, std::int32_t max) = 0;
    // A value in [0, max], from one draw.
    virtual float NextFloat(float max) = 0;
    // out.size() values of Range(min, max) in a row, as that many calls would draw them; a source may draw
    // them faster together.
    virtual void DrawRanges(std::int32_t min, std::int32_t max, std::span<std::int32_t> out) {
        for (std::int32_t& value : out) {
            value = Range(min, max);
        }
    }
    // exchanges times, the entries of order at Range(0, order.size()) and at the next Range(0, order.size())
    // trade places, drawn as those calls would draw them; a source may do it faster.
    virtual void ShuffleByExchanges(std::span<std::uint32_t> order, std::int32_t exchanges) {
        const auto count = static_cast<std::int32_t>(order.size());
        for (std::int32_t n = 0; n < exchanges && count > 0; ++n) {
            const auto i = static_cast<std::size_t>(Range(0, count));
            const auto j = static_cast<std::size_t>(Range(0, count));
            std::swap(order[i], order[j]);
        }
    }
    // Passes over count draws, leaving the source where that many Next calls would; a source may do it
    // faster than drawing them.
    virtual void Skip(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            Next();
        }
    }
};

}  // namespace kx

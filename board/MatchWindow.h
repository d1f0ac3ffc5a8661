#pragma once

#include <cstdint>

#include "board/MatchShapeType.h"
#include "board/kinds/BoardPoint.h"

namespace kx {

// The square of positions around one board position, kReach to every side, one bit per position. Read from
// the board it says which positions hold a block of one colour; made from a pattern it says which positions
// the pattern needs. A pattern fits where the board's square holds every bit of the pattern's square.
struct MatchWindow {
    static constexpr std::int32_t kReach = 4;  // the farthest any shape's pattern reaches from its position
    static constexpr std::int32_t kSide = 2 * kReach + 1;
    static constexpr std::uint64_t kRowBits = (std::uint64_t{1} << kSide) - 1;
    static constexpr std::int32_t kLowRows = 64 / kSide;  // the top rows in Low, the rest in High

    std::uint64_t Low = 0;
    std::uint64_t High = 0;

    static constexpr BoardPoint kAxial[] = {{-2, 0}, {-1, 0}, {1, 0}, {2, 0},
                                            {0, -2}, {0, -1}, {0, 1}, {0, 2}};
    // The bit of an offset in the top rows, which Low holds.
    static constexpr std::int32_t LowBitOf(BoardPoint offset) {
        return (offset.Y + kReach) * kSide + offset.X + kReach;
    }

    static constexpr bool Reaches(BoardPoint offset) {
        return offset.X >= -kReach && offset.X <= kReach && offset.Y >= -kReach && offset.Y <= kReach;
    }

    // Row 0 is kReach rows above the position; bit 0 of a row is kReach columns to its left.
    constexpr void SetRow(std::int32_t row, std::uint64_t bits) {
        if (row < kLowRows) {
            Low |= (bits & kRowBits) << (row * kSide);
        } else {
            High |= (bits & kRowBits) << ((row - kLowRows) * kSide);
        }
    }
    constexpr void Set(BoardPoint offset) {
        SetRow(offset.Y + kReach, std::uint64_t{1} << (offset.X + kReach));
    }
    constexpr void Clear(BoardPoint offset) {
        const std::int32_t row = offset.Y + kReach;
        const std::uint64_t bit = std::uint64_t{1} << (offset.X + kReach);
        if (row < kLowRows) {
            Low &= ~(bit << (row * kSide));
        } else {
            High &= ~(bit << ((row - kLowRows) * kSide));
        }
    }

    constexpr bool Holds(const MatchWindow& pattern) const {
        return (Low & pattern.Low) == pattern.Low && (High & pattern.High) == pattern.High;
    }
    // One bit for each of the eight positions one and two steps straight from the position. A pattern fits
    // only where the board's square holds every one of these that the pattern needs, so the key sorts out
    // most patterns before their squares are compared.
    static constexpr std::int32_t kAxialKeys = 256;
    // Bit i for kAxial[i]. Every shape looks its patterns up by it for every square it tests, so the two
    // pairs of neighbours beside the position, which stand next to each other in its row, are taken two bits
    // at a time.
    constexpr std::uint32_t AxialKey() const {
        return static_cast<std::uint32_t>(PairAt<0>() | PairAt<2>() | BitAt<4>() | BitAt<5>() | BitAt<6>() |
                                          BitAt<7>());
    }
    template <std::int32_t I>
    constexpr std::uint64_t BitAt() const {
        return (Low >> LowBitOf(kAxial[I]) & 1) << I;
    }
    template <std::int32_t I>
    constexpr std::uint64_t PairAt() const {
        static_assert(LowBitOf(kAxial[I + 1]) == LowBitOf(kAxial[I]) + 1, "the pair stands side by side");
        return (Low >> LowBitOf(kAxial[I]) & 3) << I;
    }

    // Eight more positions that many patterns need and the axial key leaves out: the four diagonal
    // neighbours and the straight ones three steps away. Of the patterns that both keys let through, few
    // fail the comparison of the squares.
    static constexpr BoardPoint kOuter[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1},
                                            {-3, 0},  {3, 0},  {0, -3}, {0, 3}};
    static constexpr std::int32_t kOuterKeys = 256;
    // Bit i for kOuter[i].
    constexpr std::uint32_t OuterKey() const {
        return static_cast<std::uint32_t>(OuterBit<0>() | OuterBit<1>() | OuterBit<2>() | OuterBit<3>() |
                                          OuterBit<4>() | OuterBit<5>() | OuterBit<6>() | OuterBit<7>());
    }
    template <std::int32_t I>
    constexpr std::uint64_t OuterBit() const {
        constexpr std::int32_t row = kOuter[I].Y + kReach;
        constexpr std::int32_t column = kOuter[I].X + kReach;
        if constexpr (row < kLowRows) {
            return (Low >> (row * kSide + column) & 1) << I;
        } else {
            return (High >> ((row - kLowRows) * kSide + column) & 1) << I;
        }
    }

    // Every offset of a shape's pattern lies within reach; the shapes' tests check it.
    static MatchWindow Of(const MatchPattern& pattern) {
        MatchWindow window;
        for (const BoardPoint offset : pattern) {
            window.Set(offset);
        }
        return window;
    }
};

static_assert((MatchWindow::kSide - MatchWindow::kLowRows) * MatchWindow::kSide <= 64,
              "the bottom rows fit High");
static_assert(MatchWindow::kAxial[7].Y + MatchWindow::kReach < MatchWindow::kLowRows,
              "the straight neighbours lie in the top rows");

}  // namespace kx

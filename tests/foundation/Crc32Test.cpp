/*
 * Checks the CRC-32 accumulator with the standard check value for the digits 1 to 9, fed whole,
 * byte by byte and in two parts: how the input is split must not matter.
 */
#include "foundation/util/Crc32.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace kx {
namespace {

std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(Crc32Test, NewAccumulatorAnswersZero) {
    EXPECT_EQ(Crc32::Accumulator().GetValue(), 0u);
}

TEST(Crc32Test, CheckValueInOnePieceOrByteByByte) {
    Crc32::Accumulator whole;
    whole.Append(Bytes("123456789"));
    EXPECT_EQ(whole.GetValue(), 0xCBF43926u);

    Crc32::Accumulator pieces;
    for (uint8_t byte : Bytes("123456789")) {
        pieces.Append(std::span<const uint8_t>(&byte, 1));
    }
    EXPECT_EQ(pieces.GetValue(), 0xCBF43926u);
}

TEST(Crc32Test, EmptyAppendAndReadingLeaveTheStateAlone) {
    Crc32::Accumulator crc;
    crc.Append(Bytes("1234"));
    const uint32_t before = crc.GetValue();
    crc.Append({});
    // Reading must not close the calculation: 56789 appended afterwards still completes the
    // checksum of all nine digits.
    EXPECT_EQ(crc.GetValue(), before);
    crc.Append(Bytes("56789"));
    EXPECT_EQ(crc.GetValue(), 0xCBF43926u);
}

}  // namespace
}  // namespace kx

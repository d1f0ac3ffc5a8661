/*
 * Pins the bit layout of ids and versions, checking packed values against their parts in both
 * directions.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tables/TagUID.h"

namespace kx {
namespace {

TEST(TagUIDTest, PacksCategoryByteAndIndex) {
    struct Case {
        uint8_t byte;
        uint32_t index;
        uint32_t expected;
    };
    // The index sits above the low byte: 98 * 256 + 1 = 25089.
    for (const Case& c : {Case{5, 0x123456, 0x12345605}, Case{1, 98, 25089}, Case{0, 0xFFFFFF, 0xFFFFFF00}}) {
        EXPECT_EQ(TagUID::Pack(c.byte, c.index), c.expected);
        EXPECT_EQ(TagUID::CategoryByte(c.expected), c.byte);
        EXPECT_EQ(TagUID::Index(c.expected), c.index);
    }
}

TEST(TagUIDTest, RejectsIndexesThatDoNotFitTheIndexField) {
    // The index has 24 bits, so 0x01000000 is the first that no longer fits.
    for (uint32_t index : {0x0FFFFFFFu, 0x0FFFFFFEu, 0x01000000u}) {
        EXPECT_THROW(TagUID::Pack(1, index), std::overflow_error) << index;
    }
}

TEST(TagVersionTest, PacksAndWrapsMinorWithoutCarry) {
    EXPECT_EQ(TagVersion::Pack(1, 2, 3), 0x00030201u);
    // Minor 255 wraps to 0; major and build stay untouched.
    TagVersion version{TagVersion::Pack(7, 255, 9)};
    version.IncrementMinor();
    EXPECT_EQ(version.Major(), 7);
    EXPECT_EQ(version.Minor(), 0);
    EXPECT_EQ(version.Build(), 9);
}

}  // namespace
}  // namespace kx

#pragma once

#include <cstdint>

namespace kx {

struct DataMaskConstant {
    static constexpr uint32_t IndexLimit = 0x0FFFFFFF;
    // The id keeps 24 bits of index; a larger index would lose its upper bits.
    static constexpr uint32_t IndexFieldLimit = 0x01000000;
};

struct DataOffsetConstants {
    static constexpr uint32_t None = 0;
    static constexpr uint32_t UseSaveOptions = 4;
    static constexpr uint32_t ConvertPropString = 8;
    static constexpr uint32_t ConvertValueString = 16;
};

// Unique id of a row or text: category byte in bits 0-7, index in bits 8-31.
struct TagUID {
    // Throws std::overflow_error("Overflow") for an index that does not fit the 24-bit field.
    static uint32_t Pack(uint8_t categoryByte, uint32_t index);
    static constexpr uint8_t CategoryByte(uint32_t uid) { return static_cast<uint8_t>(uid & 0xFF); }
    static constexpr uint32_t Index(uint32_t uid) { return uid >> 8; }
};

// Version word of a table set: Major bits 0-7, Minor 8-15, Build 16-31.
struct TagVersion {
    uint32_t Value = 0;

    static constexpr uint32_t Pack(uint8_t major, uint8_t minor, uint16_t build) {
        return static_cast<uint32_t>(major) | (static_cast<uint32_t>(minor) << 8) |
               (static_cast<uint32_t>(build) << 16);
    }
    uint8_t Major() const { return static_cast<uint8_t>(Value & 0xFF); }
    uint8_t Minor() const { return static_cast<uint8_t>((Value >> 8) & 0xFF); }
    uint16_t Build() const { return static_cast<uint16_t>(Value >> 16); }
    // Wraps from 255 to 0 without carrying into Build.
    void IncrementMinor() { Value = Pack(Major(), static_cast<uint8_t>(Minor() + 1), Build()); }
};

}  // namespace kx

#pragma once

#include <cstdint>
#include <string>

namespace kx {

// Texts of the field popups.
class FieldPopupText {
public:
    // "{0} free": the free copies a building-shop card holds.
    static constexpr uint32_t kFreeCountText = (6400u << 8) | 2;
    // What the building boost gives for the ad.
    static constexpr uint32_t kBuildingBoostText = (6401u << 8) | 2;

    // The text of the id used as a format with one placeholder "{0}"; the value alone while the text
    // is missing.
    static std::string Format(uint32_t textId, const std::string& value);
    static std::string Fill(std::string format, const std::string& value);
};

}  // namespace kx

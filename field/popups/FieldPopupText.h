#pragma once

#include <cstdint>
#include <string>

namespace kx {

// Texts of the field popups.
class FieldPopupText {
public:
    // The text of the id used as a format with one placeholder "{0}"; the value alone while the text
    // is missing.
    static std::string Format(uint32_t textId, const std::string& value);
    static std::string Fill(std::string format, const std::string& value);
};

}  // namespace kx

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kx {

class StringUtil {
public:
    // Puts the prefix in front unless either is empty or the text already starts with it.
    static void AddPrefix(std::string& text, std::string_view prefix);
    // Strips the prefix from the start when both are non-empty and the text starts with it.
    static void RemovePrefix(std::string& text, std::string_view prefix);
    // The text after count line breaks; the text itself for a count below 1.
    static std::string PrependNewLines(int count, std::string_view text);
    // The byte offsets at which the UTF-8 characters of the text start.
    static std::vector<size_t> Utf8CharacterStarts(std::string_view text);
};

}  // namespace kx

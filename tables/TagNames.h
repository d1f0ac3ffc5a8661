#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace kx {

namespace tag_names {
inline uint64_t Word(const char* p) {
    uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    return word;
}
}  // namespace tag_names

// Whether two names are the same, compared a word at a time: type and category names are matched
// thousands of times a load, and most differ in length already.
inline bool SameName(std::string_view a, std::string_view b) {
    const size_t size = a.size();
    if (size != b.size()) {
        return false;
    }
    if (size < 8) {
        return a == b;
    }
    // Whole words from the front, then the last word, which may overlap the one before it.
    for (size_t i = 0; i + 8 < size; i += 8) {
        if (tag_names::Word(a.data() + i) != tag_names::Word(b.data() + i)) {
            return false;
        }
    }
    return tag_names::Word(a.data() + size - 8) == tag_names::Word(b.data() + size - 8);
}

}  // namespace kx

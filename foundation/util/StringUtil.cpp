/*
 * Small text helpers that work on bytes; the prefix ones edit the caller's string in place, and
 * adding twice changes nothing more.
 */
#include "foundation/util/StringUtil.h"

namespace kx {

void StringUtil::AddPrefix(std::string& text, std::string_view prefix) {
    if (text.empty() || prefix.empty() || text.starts_with(prefix)) {
        return;
    }
    text.insert(0, prefix);
}

void StringUtil::RemovePrefix(std::string& text, std::string_view prefix) {
    if (text.empty() || prefix.empty() || !text.starts_with(prefix)) {
        return;
    }
    // Only one occurrence goes: "aab" without "a" is "ab".
    text.erase(0, prefix.size());
}

std::string StringUtil::PrependNewLines(int count, std::string_view text) {
    if (count < 1) {
        return std::string(text);
    }
    // The check above keeps a negative count from becoming a huge size_t here.
    std::string result(static_cast<size_t>(count), '\n');
    result += text;
    return result;
}

std::vector<size_t> StringUtil::Utf8CharacterStarts(std::string_view text) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes are 10xxxxxx.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            starts.push_back(i);
        }
    }
    return starts;
}

}  // namespace kx

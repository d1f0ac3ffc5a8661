#include "tables/TagTextEscape.h"

#include <algorithm>

namespace kx {

bool IsEscapable(char c) {
    return c == '\\' || c == '`' || c == '"' || c == '{' || c == '}';
}

std::string EscapeQuoted(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (IsEscapable(c)) {
            out.push_back('\\');
        }
        out.push_back(c);
    }
    return out;
}

std::string EscapeBackquoted(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\\' || c == '`') {
            out.push_back('\\');
        }
        out.push_back(c);
    }
    return out;
}

std::string Unescape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && IsEscapable(text[i + 1])) {
            ++i;
        }
        out.push_back(text[i]);
    }
    return out;
}

bool ReadBackquoted(const std::string& text, size_t open, std::string* value, size_t* close) {
    value->clear();
    for (size_t i = open + 1; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && IsEscapable(text[i + 1])) {
            value->push_back(text[++i]);
        } else if (text[i] == '`') {
            *close = i;
            return true;
        } else {
            value->push_back(text[i]);
        }
    }
    return false;
}

std::string TextPosition(const std::string& text, size_t index) {
    index = std::min(index, text.size());
    size_t line = 1 + static_cast<size_t>(
                          std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(index), '\n'));
    size_t lineStart = text.rfind('\n', index == 0 ? 0 : index - 1);
    size_t column = lineStart == std::string::npos || index == 0 ? index + 1 : index - lineStart;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace kx

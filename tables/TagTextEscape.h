#pragma once

#include <cstddef>
#include <string>

namespace kx {

// Texts in the text form escape a backslash, a backquote, a double quote and the braces with a
// backslash, so that a text holding "}, } or ` survives a round trip. A backslash before any other
// character is taken as it stands, so files written before escaping read the same.
bool IsEscapable(char c);
std::string EscapeQuoted(const std::string& text);
std::string EscapeBackquoted(const std::string& text);
std::string Unescape(const std::string& text);
// From the backquote at open, the unescaped text up to the closing backquote; false when unclosed.
bool ReadBackquoted(const std::string& text, size_t open, std::string* value, size_t* close);
// "line L, column C" of a character index, for error reports.
std::string TextPosition(const std::string& text, size_t index);

}  // namespace kx

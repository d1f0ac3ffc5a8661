/*
 * Breaks text into lines that fit a width and measures the result. Build splits at line breaks and
 * hands each paragraph to WrapParagraph, which fills lines word by word and passes a word wider
 * than a line to BreakLongWord. Both append to the same list of lines, and the limit on lines and
 * the size are worked out only when that list is complete. All widths come from TextMeasure, so
 * the breaks depend on the measurer in place at the time.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <string_view>

#include "engine/ui/TextMeasure.h"

namespace engine::ui {

namespace {

// Decodes the UTF-8 character at `at`, which must lie inside the text. The length is at least 1
// and stops at the text's end or at a byte that doesn't continue the character, so callers move
// forward even on malformed text.
char32_t CodePointAt(const std::string& text, std::size_t at, std::size_t* length) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t size = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
    *length = 1;
    // The mask keeps the lead byte's payload bits: for C3 A9, 0xC3 & 0x1F = 3, then (3 << 6) |
    // 0x29 = 0xE9.
    char32_t code = size == 1 ? lead : lead & (0x7F >> size);
    while (*length < size && at + *length < text.size() &&
           (static_cast<unsigned char>(text[at + *length]) & 0xC0) == 0x80) {
        code = (code << 6) | (static_cast<unsigned char>(text[at + *length]) & 0x3F);
        ++*length;
    }
    return code;
}

// Marks that belong to the character before them: combining accents, the vowel signs and tone marks of
// Thai and Devanagari, joiners and variation selectors.
bool IsMark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x094F) ||
           (c >= 0x0951 && c <= 0x0957) || c == 0x0962 || c == 0x0963 || c == 0x0E31 ||
           (c >= 0x0E33 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E) || c == 0x200D ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x20D0 && c <= 0x20FF);
}

// Punctuation that may not begin a line, in Chinese and Japanese as in the spaced scripts.
bool ClosesALine(char32_t c) {
    // Small kana and the long vowel mark are listed too; BreakLongWord keeps them on the line of
    // the character before.
    static constexpr std::u32string_view kClosing =
        U"!?.,:;)%、。，．！？：；」』）〕〉》】ー…・～ぁぃぅぇぉっゃゅょッャュョ";
    return kClosing.find(c) != std::u32string_view::npos;
}

// Scripts written without spaces between words, which break between any two characters.
bool BreaksAnywhere(char32_t c) {
    // This doesn't choose where a word is cut, only whether a cut counts as breaking the word.
    return (c >= 0x0E00 && c <= 0x0E7F) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// The word cut into pieces between clusters (a character with its marks and any closing punctuation
// after it), each as long as fits a line.
void BreakLongWord(const std::string& word, const std::string& font, int size, float maxWidth,
                   std::vector<std::string>& lines, bool& wordBroken) {
    std::string piece;
    char32_t pieceLast = 0;
    for (std::size_t i = 0; i < word.size();) {
        std::size_t length = 0;
        const char32_t first = CodePointAt(word, i, &length);
        // Marks and closing punctuation join the cluster however many follow, so "a!?" moves to
        // the next line as a whole.
        while (i + length < word.size()) {
            std::size_t next = 0;
            const char32_t following = CodePointAt(word, i + length, &next);
            if (!IsMark(following) && !ClosesALine(following)) {
                break;
            }
            length += next;
        }
        const std::string cluster = word.substr(i, length);
        // A cluster wider than the line still goes into an empty piece, so no empty line is added
        // before it.
        if (!piece.empty() && TextMeasure::Width(piece + cluster, font, size) > maxWidth) {
            lines.push_back(piece);
            piece.clear();
            // A cut is reported only when neither side may break freely; one between a Chinese
            // character and a Latin letter is not.
            if (!BreaksAnywhere(pieceLast) && !BreaksAnywhere(first)) {
                wordBroken = true;
            }
        }
        piece += cluster;
        // The cluster's base character is kept, not its last mark, because the script is judged by
        // the base.
        pieceLast = first;
        i += length;
    }
    lines.push_back(piece);
}

// With 10 units per character and a width of 50, "ab cde fghijkl" becomes "ab", "cde", "fghij" and
// "kl", and wordBroken is set.
void WrapParagraph(const std::string& paragraph, const std::string& font, int size, float maxWidth,
                   std::vector<std::string>& lines, bool& wordBroken) {
    // An empty paragraph ends here as one empty line, so blank lines in the text keep their
    // height.
    if (maxWidth <= 0 || TextMeasure::Width(paragraph, font, size) <= maxWidth) {
        lines.push_back(paragraph);
        return;
    }
    std::string line;
    std::size_t start = 0;
    // With <=, a space at the very end yields one more, empty word; otherwise start is already
    // past the size and the loop ends.
    while (start <= paragraph.size()) {
        std::size_t end = paragraph.find(' ', start);
        if (end == std::string::npos) {
            end = paragraph.size();
        }
        const std::string word = paragraph.substr(start, end - start);
        const std::string candidate = line.empty() ? word : line + " " + word;
        if (TextMeasure::Width(candidate, font, size) <= maxWidth) {
            line = candidate;
        } else {
            if (!line.empty()) {
                lines.push_back(line);
            }
            if (TextMeasure::Width(word, font, size) > maxWidth) {
                BreakLongWord(word, font, size, maxWidth, lines, wordBroken);
                // The last piece becomes the current line again, so the following words can still
                // join it. BreakLongWord adds at least one line, so back() is valid.
                line = lines.back();
                lines.pop_back();
            } else {
                line = word;
            }
        }
        start = end + 1;
    }
    lines.push_back(line);
}

}  // namespace

TextLayout TextLayout::Build(const std::string& text, const std::string& font, int size, float maxWidth,
                             int maxLines, int spacingY) {
    TextLayout layout;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        WrapParagraph(text.substr(start, end == std::string::npos ? std::string::npos : end - start), font,
                      size, maxWidth, layout.lines, layout.wordBroken);
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    // Cut before measuring, so dropped lines don't widen the layout; wordBroken may still come
    // from one of them.
    if (maxLines > 0 && static_cast<int>(layout.lines.size()) > maxLines) {
        layout.lines.resize(static_cast<std::size_t>(maxLines));
        layout.clipped = true;
    }
    for (const std::string& line : layout.lines) {
        layout.width = std::max(layout.width, TextMeasure::Width(line, font, size));
    }
    // Spacing goes between lines only: 3 lines of size 20 with spacing 4 give 60 + 8 = 68. Empty
    // text has one empty line but height 0.
    const int count = static_cast<int>(layout.lines.size());
    layout.height =
        text.empty() ? 0.0f : static_cast<float>(count * size + std::max(count - 1, 0) * spacingY);
    return layout;
}

}  // namespace engine::ui

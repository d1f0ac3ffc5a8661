#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/TextMeasure.h"

namespace engine::ui {

namespace {

// Splits a word too wide for a line at character boundaries.
void BreakLongWord(const std::string& word, const std::string& font, int size, float maxWidth,
                   std::vector<std::string>& lines) {
    std::string piece;
    for (std::size_t i = 0; i < word.size();) {
        std::size_t length = 1;
        while (i + length < word.size() && (static_cast<unsigned char>(word[i + length]) & 0xC0) == 0x80) {
            ++length;
        }
        const std::string next = piece + word.substr(i, length);
        if (!piece.empty() && TextMeasure::Width(next, font, size) > maxWidth) {
            lines.push_back(piece);
            piece = word.substr(i, length);
        } else {
            piece = next;
        }
        i += length;
    }
    lines.push_back(piece);
}

void WrapParagraph(const std::string& paragraph, const std::string& font, int size, float maxWidth,
                   std::vector<std::string>& lines) {
    if (maxWidth <= 0 || TextMeasure::Width(paragraph, font, size) <= maxWidth) {
        lines.push_back(paragraph);
        return;
    }
    std::string line;
    std::size_t start = 0;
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
                BreakLongWord(word, font, size, maxWidth, lines);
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
                      size, maxWidth, layout.lines);
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    if (maxLines > 0 && static_cast<int>(layout.lines.size()) > maxLines) {
        layout.lines.resize(static_cast<std::size_t>(maxLines));
    }
    for (const std::string& line : layout.lines) {
        layout.width = std::max(layout.width, TextMeasure::Width(line, font, size));
    }
    const int count = static_cast<int>(layout.lines.size());
    layout.height =
        text.empty() ? 0.0f : static_cast<float>(count * size + std::max(count - 1, 0) * spacingY);
    return layout;
}

}  // namespace engine::ui

#pragma once

#include <string>
#include <vector>

namespace engine::ui {

// Text broken into lines: at line breaks, and at spaces (or inside a word too long for a line) when a
// width is given.
struct TextLayout {
    std::vector<std::string> lines;
    float width = 0;
    float height = 0;

    // `maxWidth` <= 0: no wrapping. `maxLines` <= 0: no limit. Line height is size + spacingY.
    static TextLayout Build(const std::string& text, const std::string& font, int size, float maxWidth,
                            int maxLines, int spacingY);
};

}  // namespace engine::ui

#pragma once

#include <string>
#include <vector>

namespace engine::ui {

// Text broken into lines: at line breaks, and at spaces (or inside a word too long for a line) when a
// width is given. A word is broken only between its characters' clusters (a letter with its marks), never
// before a closing mark of Chinese or Japanese.
struct TextLayout {
    std::vector<std::string> lines;
    float width = 0;
    float height = 0;
    // Lines past `maxLines` were dropped.
    bool clipped = false;
    // A word of a script that writes spaces between words was broken inside (Chinese, Japanese and Thai
    // break between characters as they are written).
    bool wordBroken = false;

    // `maxWidth` <= 0: no wrapping. `maxLines` <= 0: no limit. Line height is size + spacingY.
    static TextLayout Build(const std::string& text, const std::string& font, int size, float maxWidth,
                            int maxLines, int spacingY);
};

}  // namespace engine::ui

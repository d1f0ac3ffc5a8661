/*
 * Replaces the first {0} of the translated text with the level, 12 giving "Lv 12" in English; a
 * text without {0} is returned unchanged.
 */
#include "foundation/text/LevelMarkText.h"

#include "foundation/text/TextLookup.h"

namespace kx {

std::string LevelMarkText::Of(int level) {
    std::string text = TextLookup::GetText(kTextId).value_or(kEnglishFormat);
    const std::string::size_type at = text.find("{0}");
    if (at != std::string::npos) {
        text.replace(at, 3, std::to_string(level));
    }
    return text;
}

}  // namespace kx

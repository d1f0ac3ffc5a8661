/*
 * Puts a value into a looked-up text by replacing the first placeholder.
 */
#include "field/popups/FieldPopupText.h"

#include "foundation/text/TextLookup.h"

namespace kx {

std::string FieldPopupText::Format(uint32_t textId, const std::string& value) {
    return Fill(TextLookup::GetText(textId).value_or("{0}"), value);
}

std::string FieldPopupText::Fill(std::string format, const std::string& value) {
    const size_t at = format.find("{0}");
    if (at == std::string::npos) {
        // A text without the placeholder comes back unchanged, so the value does not appear in it.
        return format;
    }
    return format.replace(at, 3, value);
}

}  // namespace kx

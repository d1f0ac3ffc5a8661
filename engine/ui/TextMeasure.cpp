/*
 * Holds the one measurer that text layout asks for widths, and falls back to the estimate while
 * none is set.
 */
#include "engine/ui/TextMeasure.h"

#include <utility>

namespace engine::ui {

namespace {

TextMeasure::Measurer& Current() {
    static TextMeasure::Measurer measurer;
    return measurer;
}

}  // namespace

float TextMeasure::Estimate(std::string_view text, int size) {
    int characters = 0;
    for (const char c : text) {
        // Count UTF-8 lead bytes only.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++characters;
        }
    }
    // "abcd" at size 20 gives 4 * 20 * 0.5 = 40; a two-byte "é" counts once.
    return static_cast<float>(characters) * static_cast<float>(size) * 0.5f;
}

float TextMeasure::Width(std::string_view text, const std::string& font, int size) {
    return Current() ? Current()(text, font, size) : Estimate(text, size);
}

void TextMeasure::SetMeasurer(Measurer measurer) {
    Current() = std::move(measurer);
}

TextMeasure::Measurer TextMeasure::ExchangeMeasurer(Measurer measurer) {
    // The answer may be empty; passing it back later restores the estimate just the same.
    return std::exchange(Current(), std::move(measurer));
}

}  // namespace engine::ui

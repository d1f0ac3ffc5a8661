/*
 * Installs a measurer backed by this object's fonts and puts the earlier one back on destruction;
 * the measurer captures `this`, so it must not outlive the object.
 */
#include "engine/ui/sdl/FontMeasureScope.h"

#include <string>
#include <string_view>

#include "engine/ui/TextMeasure.h"

namespace engine::ui::sdl {

FontMeasureScope::FontMeasureScope() {
    previous_ =
        TextMeasure::ExchangeMeasurer([this](std::string_view text, const std::string& font, int size) {
            return fonts_.Measure(std::string(text), font, size);
        });
}

FontMeasureScope::~FontMeasureScope() {
    TextMeasure::SetMeasurer(std::move(previous_));
}

}  // namespace engine::ui::sdl

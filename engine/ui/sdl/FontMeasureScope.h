#pragma once

#include "engine/ui/TextMeasure.h"
#include "engine/ui/sdl/SdlFonts.h"

namespace engine::ui::sdl {

// While it lives, text layout measures with the real fonts instead of the headless estimate, so a run
// without a window that ends in a picture wraps its words as the window would. Its end restores the
// measure it replaced.
class FontMeasureScope {
public:
    FontMeasureScope();
    ~FontMeasureScope();
    FontMeasureScope(const FontMeasureScope&) = delete;
    FontMeasureScope& operator=(const FontMeasureScope&) = delete;

private:
    SdlFonts fonts_;
    TextMeasure::Measurer previous_;
};

}  // namespace engine::ui::sdl

#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine::ui {

// How wide a run of text prints, in UI units, for a font (resources path, empty: the default font) and
// size. Headless it is a fixed estimate (half the size per character), so layout is exact in tests; the
// SDL2 backend installs the real font's measure.
class TextMeasure {
public:
    using Measurer = std::function<float(std::string_view text, const std::string& font, int size)>;

    static float Width(std::string_view text, const std::string& font, int size);
    // An empty measurer restores the estimate.
    static void SetMeasurer(Measurer measurer);
    // Sets the measurer and answers the one it replaces, for a scope that puts it back at its end.
    static Measurer ExchangeMeasurer(Measurer measurer);
    static float Estimate(std::string_view text, int size);
};

}  // namespace engine::ui

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kx {

// The two shared UI fonts that labels name instead of a font file: "Font/Font_CommonUI" for text and
// "Font/Font_Number" for numbers. Each stands for a dynamic font (a font resources path; "" is the
// toolkit's built-in font) that the language decides; none until one is applied.
class SharedUIFonts {
public:
    static constexpr const char* kCommonUI = "Font/Font_CommonUI";
    static constexpr const char* kNumber = "Font/Font_Number";

    static bool IsSharedFont(std::string_view name) { return name == kCommonUI || name == kNumber; }
    // None for a name that is no shared font, or while it has no dynamic font.
    static const std::optional<std::string>& GetDynamicFont(std::string_view name);
    // Ignored for a name that is no shared font.
    static void SetDynamicFont(std::string_view name, std::optional<std::string> font);
    // The dynamic font a label's font name prints with: a shared font's dynamic font ("" while it has
    // none), any other name as it stands.
    static std::string Resolve(std::string_view labelFont);

    // Labels print through the shared fonts from now on; a label that names no font prints in the
    // common UI font, so every text follows the language.
    static void InstallLabelResolver();

    static void Reset();
};

}  // namespace kx

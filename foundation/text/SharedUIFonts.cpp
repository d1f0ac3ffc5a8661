/*
 * Keeps two process-wide font slots, found by name, and resolves a label's font through them. Once
 * InstallLabelResolver has run, labels get their font from Resolve: a shared name yields what its
 * slot holds at that moment, any other name yields itself.
 */
#include "foundation/text/SharedUIFonts.h"

#include "engine/ui/UILabel.h"

namespace kx {
namespace {

struct Slots {
    std::optional<std::string> commonUI;
    std::optional<std::string> number;
};

Slots& GetSlots() {
    static Slots slots;
    return slots;
}

std::optional<std::string>* SlotOf(std::string_view name) {
    if (name == SharedUIFonts::kCommonUI) {
        return &GetSlots().commonUI;
    }
    if (name == SharedUIFonts::kNumber) {
        return &GetSlots().number;
    }
    // Unknown names have no slot: reading one gives none and setting one does nothing.
    return nullptr;
}

}  // namespace

const std::optional<std::string>& SharedUIFonts::GetDynamicFont(std::string_view name) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::optional<std::string> none;
    const std::optional<std::string>* slot = SlotOf(name);
    return slot != nullptr ? *slot : none;
}

void SharedUIFonts::SetDynamicFont(std::string_view name, std::optional<std::string> font) {
    if (std::optional<std::string>* slot = SlotOf(name)) {
        *slot = std::move(font);
    }
}

std::string SharedUIFonts::Resolve(std::string_view labelFont) {
    if (!IsSharedFont(labelFont)) {
        return std::string(labelFont);
    }
    // An unset slot and the built-in font both come out as "".
    return GetDynamicFont(labelFont).value_or("");
}

void SharedUIFonts::InstallLabelResolver() {
    // A label that names no font is treated as using the common UI font.
    engine::ui::UILabel::SetFontResolver(
        [](std::string_view font) { return Resolve(font.empty() ? std::string_view(kCommonUI) : font); });
}

void SharedUIFonts::Reset() {
    GetSlots() = {};
    engine::ui::UILabel::SetFontResolver({});
}

}  // namespace kx

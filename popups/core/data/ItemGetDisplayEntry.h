#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/display/LabelColorStyle.h"

namespace kx {

// One received item as the result popups show it.
struct ItemGetDisplayEntry {
    uint32_t itemId = 0;
    int32_t count = 0;
    // Empty: the item's own icon.
    std::string iconAtlasOverride;
    std::string iconSpriteOverride;
    // None: the popup's default style.
    std::optional<LabelColorStyle> countLabelStyle;
    // Not read by the result popups.
    bool flag = false;
    int32_t value = 0;
};

}  // namespace kx

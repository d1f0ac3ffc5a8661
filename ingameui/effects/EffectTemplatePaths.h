#pragma once

#include <string_view>

#include "ingameui/effects/EffectKind.h"

namespace kx {

// The template path of each effect kind; empty for MaxCount.
std::string_view EffectTemplatePath(EffectKind kind);

}  // namespace kx

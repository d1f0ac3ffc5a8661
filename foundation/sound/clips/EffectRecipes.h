#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/synth/Tone.h"

namespace kx::clips {

// The tones of one effect clip, by the clip's name ("Block_Destroy"); empty for a name with no recipe.
std::vector<engine::audio::synth::Tone> EffectRecipe(std::string_view name);
// The names that have a recipe, in the sound table's order.
const std::vector<std::string_view>& EffectNames();

}  // namespace kx::clips

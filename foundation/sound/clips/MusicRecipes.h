#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/synth/MidiSong.h"

namespace kx::clips {

// The three music loops by name: "Field" (a bright town), "Ingame" (a busier stage), "Quiet" (a calm one).
// Each is a melody over chords, a bass line and a beat; none for another name.
std::optional<engine::audio::synth::MidiSong> MusicRecipe(std::string_view name);
const std::vector<std::string_view>& MusicNames();

}  // namespace kx::clips

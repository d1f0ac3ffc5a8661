#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/synth/MidiSong.h"
#include "engine/audio/synth/Wave.h"

namespace kx::clips {

// The game's clips, made rather than recorded: each effect is synthesised from tones, each music loop is
// written as a General MIDI song that the clip maker renders with a sound font. Paths are resources paths
// without extension ("Sound/Effect/Block_Destroy"), as the sound table names them.
class GameClips {
public:
    static const std::vector<std::string>& EffectPaths();
    static const std::vector<std::string>& MusicPaths();
    // True for every path the clip maker writes.
    static bool Makes(std::string_view path);
    // None for a path that is not an effect of the book.
    static std::optional<engine::audio::synth::Wave> MakeEffect(std::string_view path);
    // None for a path that is not a music of the book.
    static std::optional<engine::audio::synth::MidiSong> MakeMusic(std::string_view path);
};

}  // namespace kx::clips

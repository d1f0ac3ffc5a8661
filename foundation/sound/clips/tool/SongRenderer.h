#pragma once

#include <string>

#include "engine/audio/synth/MidiSong.h"
#include "engine/audio/synth/Wave.h"

namespace kx::clips {

// Plays a song through FluidSynth with a sound font, faster than real time, into one stereo loop that
// repeats without a click: the song is played twice and the second pass is kept, so the notes that ring
// past the end are heard again at the start, as they are when the loop goes round.
bool RenderSongLoop(const engine::audio::synth::MidiSong& song, const std::string& soundFont, int sampleRate,
                    engine::audio::synth::Wave& loop, std::string* error);

}  // namespace kx::clips

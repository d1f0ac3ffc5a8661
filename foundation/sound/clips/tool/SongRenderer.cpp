/*
 * Renders a song to stereo samples by driving FluidSynth offline. Settings feed the synth, the
 * synth feeds the player, and each block pulled from the synth also moves the player forward. Both
 * passes go into separate left and right buffers, and the second is then interleaved into the
 * loop.
 */
#include "foundation/sound/clips/tool/SongRenderer.h"

#include <fluidsynth.h>

#include <cmath>
#include <memory>
#include <vector>

namespace kx::clips {

namespace {

template <typename T, void (*Delete)(T*)>
struct Deleter {
    void operator()(T* object) const { Delete(object); }
};

// Stops playback before the player is freed; as a named function it can serve as the Deleter's
// template argument.
void DeletePlayer(fluid_player_t* player) {
    fluid_player_stop(player);
    delete_fluid_player(player);
}

using Settings = std::unique_ptr<fluid_settings_t, Deleter<fluid_settings_t, delete_fluid_settings>>;
using Synth = std::unique_ptr<fluid_synth_t, Deleter<fluid_synth_t, delete_fluid_synth>>;
using Player = std::unique_ptr<fluid_player_t, Deleter<fluid_player_t, DeletePlayer>>;

constexpr int kBlockFrames = 64;

}  // namespace

// On failure it returns false with error filled in and loop untouched; error must point to a
// string.
bool RenderSongLoop(const engine::audio::synth::MidiSong& song, const std::string& soundFont, int sampleRate,
                    engine::audio::synth::Wave& loop, std::string* error) {
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    // Declared in the order settings, synth, player, so they are destroyed in reverse and none
    // outlives what it was built on.
    Settings settings(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
    // The player follows the samples written, not the wall clock, so rendering is exact and fast.
    fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    // The chorus's wobble does not repeat with the song, so it would differ on either side of the seam.
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
    Synth synth(new_fluid_synth(settings.get()));
    if (!synth || fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED) {
        *error = "cannot load the sound font " + soundFont;
        return false;
    }
    const std::vector<std::uint8_t> smf = song.ToSmf(2);
    Player player(new_fluid_player(synth.get()));
    if (!player || fluid_player_add_mem(player.get(), smf.data(), smf.size()) != FLUID_OK ||
        fluid_player_play(player.get()) != FLUID_OK) {
        *error = "cannot play the song";
        return false;
    }
    const auto loopFrames = static_cast<std::size_t>(std::lround(song.Seconds() * sampleRate));
    // The last block may run past the end: with 100 loop frames, writes start at 0, 64, 128 and
    // 192 and finish at 256, within the 264 allocated.
    std::vector<float> left(2 * loopFrames + kBlockFrames), right(left.size());
    for (std::size_t done = 0; done < 2 * loopFrames; done += kBlockFrames) {
        fluid_synth_write_float(synth.get(), kBlockFrames, left.data() + done, 0, 1, right.data() + done, 0,
                                1);
    }
    loop.sampleRate = sampleRate;
    loop.channels = 2;
    // The 2 here counts channels, not passes: one pass of left and right samples.
    loop.samples.resize(2 * loopFrames);
    for (std::size_t i = 0; i < loopFrames; ++i) {
        // Starting at loopFrames skips the first pass, which lacks the ringing notes at its start.
        loop.samples[2 * i] = left[loopFrames + i];
        loop.samples[2 * i + 1] = right[loopFrames + i];
    }
    return true;
}

}  // namespace kx::clips

// Makes every clip of the game's clip book: the effects synthesised, the music rendered from its songs
// with a General MIDI sound font. Writes "<ASSETS_DIR>/<path>.wav" for each clip and the songs themselves as
// "<SONG_DIR>/<name>.mid"; ends with one line naming the clip that could not be made.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "foundation/sound/clips/GameClips.h"
#include "foundation/sound/clips/tool/SongRenderer.h"

namespace {

constexpr int kSampleRate = 44100;
// The loudest sample of a music loop; the sound table's volume scales it further.
constexpr float kMusicPeak = 0.8f;

bool WriteSong(const engine::audio::synth::MidiSong& song, const std::filesystem::path& file,
               std::string* error) {
    std::filesystem::create_directories(file.parent_path());
    const std::vector<std::uint8_t> bytes = song.ToSmf();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
        *error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: kx_sound_clip_maker ASSETS_DIR SOUND_FONT SONG_DIR\n";
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    const std::string soundFont = argv[2];
    const std::filesystem::path songs = argv[3];
    const auto started = std::chrono::steady_clock::now();
    std::string error;
    for (const std::string& path : kx::clips::GameClips::EffectPaths()) {
        const auto wave = kx::clips::GameClips::MakeEffect(path);
        if (!wave || !engine::audio::synth::WriteWav(*wave, assets / (path + ".wav"), &error)) {
            std::cerr << "sound clip error: " << path << ": " << (wave ? error : "no recipe") << "\n";
            return 1;
        }
    }
    for (const std::string& path : kx::clips::GameClips::MusicPaths()) {
        const auto song = kx::clips::GameClips::MakeMusic(path);
        engine::audio::synth::Wave loop;
        if (!song ||
            !WriteSong(*song, songs / (std::filesystem::path(path).filename().string() + ".mid"), &error) ||
            !kx::clips::RenderSongLoop(*song, soundFont, kSampleRate, loop, &error)) {
            std::cerr << "sound clip error: " << path << ": " << (song ? error : "no song") << "\n";
            return 1;
        }
        loop.Normalise(kMusicPeak);
        if (!engine::audio::synth::WriteWav(loop, assets / (path + ".wav"), &error)) {
            std::cerr << "sound clip error: " << path << ": " << error << "\n";
            return 1;
        }
    }
    const auto took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "made "
              << kx::clips::GameClips::EffectPaths().size() + kx::clips::GameClips::MusicPaths().size()
              << " sound clips in " << took << " s\n";
    return 0;
}

/*
 * Checks the synthesiser from note text to finished files. Melody text is parsed into timed notes,
 * which a song turns into the bytes of a standard MIDI file in memory. Separately, tones are
 * rendered into one wave, scaled, written to disk and loaded again through SDL, so the writer is
 * judged by an independent reader.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/audio/synth/MidiSong.h"
#include "engine/audio/synth/Tone.h"

namespace engine::audio::synth {
namespace {

TEST(SynthTest, AMelodyLineBecomesNotesThatFollowEachOther) {
    // Lengths count half beats: C4/2 lasts 1 beat from beat 8, the rest -/1 moves the time on to
    // 9.5, F#4/1 takes half a beat, so Bb3/4 starts at 10 and lasts 2.
    const auto notes = ParseMelody("C4/2 -/1 F#4/1 Bb3/4", 8, 90);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0].key, 60);
    EXPECT_DOUBLE_EQ(notes[0].beat, 8);
    EXPECT_DOUBLE_EQ(notes[0].beats, 1);
    EXPECT_EQ(notes[1].key, 66);
    EXPECT_DOUBLE_EQ(notes[1].beat, 9.5);
    EXPECT_EQ(notes[2].key, 58);
    EXPECT_DOUBLE_EQ(notes[2].beat, 10);
    EXPECT_DOUBLE_EQ(notes[2].beats, 2);
    // An unknown note letter and a note without a length both throw; neither is skipped.
    EXPECT_THROW(ParseMelody("H4/2"), std::invalid_argument);
    EXPECT_THROW(ParseMelody("C4"), std::invalid_argument);
}

TEST(SynthTest, ASongIsAStandardMidiFileWithATempoTrackAndOneTrackPerInstrument) {
    MidiSong song{.beatsPerMinute = 120, .bars = 2};
    song.tracks.push_back({.channel = 0, .program = 73, .notes = ParseMelody("C5/8 E5/8")});
    song.tracks.push_back({.channel = 9, .notes = {{0, 0.5, 36, 100}}});
    // Two bars of four beats are 8 beats, and at 120 beats a minute each takes 0.5 s.
    EXPECT_DOUBLE_EQ(song.Seconds(), 4.0);
    const auto smf = song.ToSmf(2);
    ASSERT_GT(smf.size(), 14u);
    EXPECT_EQ(std::string(smf.begin(), smf.begin() + 4), "MThd");
    // Format 1, three tracks, 480 ticks a beat.
    EXPECT_EQ(smf[9], 1);
    EXPECT_EQ(smf[11], 3);
    // MIDI header numbers are big-endian, so 480 is stored as the bytes 1 and 224.
    EXPECT_EQ(smf[12] * 256 + smf[13], 480);
    std::size_t tracks = 0;
    for (std::size_t i = 0; i + 4 <= smf.size(); ++i) {
        tracks +=
            std::string(smf.begin() + static_cast<long>(i), smf.begin() + static_cast<long>(i) + 4) == "MTrk";
    }
    EXPECT_EQ(tracks, 3u);
}

// Every voice ends in a short fade, so a clip never stops on a click; the file reads back as SDL reads WAV.
TEST(SynthTest, TonesMixIntoAWavThatEndsInSilence) {
    const Tone tones[] = {
        {.shape = Shape::Square, .length = 0.2f, .fromHz = 440, .gain = 0.5f},
        {.shape = Shape::Noise, .at = 0.1f, .length = 0.2f, .gain = 0.2f, .lowpassHz = 2000}};
    Wave wave = RenderTones(tones);
    // The noise starts at 0.1 s and lasts 0.2 s, so the later end, 0.3 s, sets the length.
    EXPECT_NEAR(wave.Seconds(), 0.3f, 0.001f);
    EXPECT_GT(wave.Peak(), 0.3f);
    EXPECT_NEAR(wave.samples.back(), 0.0f, 1e-3f);
    wave.Normalise(0.5f);
    EXPECT_NEAR(wave.Peak(), 0.5f, 1e-4f);
    // The process id in the name keeps test runs that overlap from sharing a file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("kx-synth-" + std::to_string(::getpid()) + ".wav");
    std::string error;
    ASSERT_TRUE(WriteWav(wave, file, &error)) << error;
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    ASSERT_NE(SDL_LoadWAV(file.c_str(), &format, &buffer, &bytes), nullptr) << SDL_GetError();
    EXPECT_EQ(format.freq, 44100);
    EXPECT_EQ(format.channels, 1);
    // One channel at two bytes a sample.
    EXPECT_EQ(bytes, wave.samples.size() * 2);
    SDL_FreeWAV(buffer);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace engine::audio::synth

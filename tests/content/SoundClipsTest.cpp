/*
 * Checks the WAV clips under the build's asset folder against the sound table and against simple
 * acoustic measurements. The fixture loads the text tables and points the resource roots at the
 * built assets, so the first test can load every clip the table names through the game's own clip
 * loader. The other two tests bypass that loader: Read decodes a WAV into Samples, whose methods
 * estimate length, loudness, pitch and smoothness. The music test also examines the note data that
 * GameClips builds for each tune, because instruments and tempo are easier to check there than in
 * the rendered wave.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/sound/clips/GameClips.h"
#include "tables/TableFileStore.h"
#include "tables/TagDataLoader.h"
#include "tables/records/SoundRecords.h"

namespace kx {
namespace {

// The tables come from the source tree: KX_SOURCE_DIR names it, and without that variable the
// tests must run from the source root.
std::filesystem::path SourceData() {
    const char* source = std::getenv("KX_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "data";
}

std::filesystem::path BuiltAssets() {
    return std::filesystem::path(KX_TEST_BUILD_DIR) / "assets";
}

// A clip's first channel as floats, read the way the game's loaders read WAV.
struct Samples {
    int rate = 0;
    int channels = 0;
    std::vector<float> first;

    float Seconds() const {
        // Read keeps one value per frame whatever the channel count, so size over rate is the true
        // length for stereo too. The rate stays 0 when a read failed, which gives 0 here.
        return rate > 0 ? static_cast<float>(first.size()) / static_cast<float>(rate) : 0;
    }
    float Peak() const {
        float peak = 0;
        for (float value : first) {
            peak = std::max(peak, std::fabs(value));
        }
        return peak;
    }
    // The pitch heard between two times, from how often the wave crosses zero.
    float PitchHz(float from, float to) const {
        // The end is clamped to the clip, so a window that starts past the last sample is empty
        // and yields 0 instead of reading out of bounds.
        const auto begin = static_cast<std::size_t>(from * static_cast<float>(rate));
        const auto end = std::min(first.size(), static_cast<std::size_t>(to * static_cast<float>(rate)));
        int crossings = 0;
        for (std::size_t i = begin + 1; i < end; ++i) {
            // Zero counts as positive, so a wave that only touches zero from above adds no
            // crossing.
            crossings += (first[i - 1] < 0) != (first[i] < 0) ? 1 : 0;
        }
        // A full wave crosses zero twice, hence the halving: 300 crossings in 0.1 s are 150 waves,
        // or 1500 Hz.
        return end > begin ? static_cast<float>(crossings) / 2.0f / (static_cast<float>(end - begin) / rate)
                           : 0;
    }
    // The largest step between neighbouring samples that all but one in a hundred steps stay under.
    float StepPercentile(double share) const {
        std::vector<float> steps;
        for (std::size_t i = 1; i < first.size(); ++i) {
            steps.push_back(std::fabs(first[i] - first[i - 1]));
        }
        std::sort(steps.begin(), steps.end());
        // The index is rounded down: 1001 samples give 1000 sorted steps, and a share of 0.99
        // picks index 989, leaving ten steps above it.
        return steps.empty() ? 0
                             : steps[static_cast<std::size_t>(share * static_cast<double>(steps.size() - 1))];
    }
};

Samples Read(const std::string& path) {
    Samples samples;
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    const std::string file = (BuiltAssets() / (path + ".wav")).string();
    if (SDL_LoadWAV(file.c_str(), &format, &buffer, &bytes) == nullptr || format.format != AUDIO_S16LSB) {
        // ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded and the caller carries on with empty samples.
        ADD_FAILURE() << "cannot read " << file << ": " << SDL_GetError();
        return samples;
    }
    samples.rate = format.freq;
    samples.channels = format.channels;
    const auto* values = reinterpret_cast<const Sint16*>(buffer);
    // Channels are interleaved 16-bit values, two bytes each, so stepping by the channel count
    // keeps the first channel: indices 0, 2, 4 for stereo. Dividing by 32768 maps -16384 to -0.5.
    for (std::size_t i = 0; i < bytes / 2; i += format.channels) {
        samples.first.push_back(static_cast<float>(values[i]) / 32768.0f);
    }
    SDL_FreeWAV(buffer);
    return samples;
}

// The sound table as the game's text tables hold it.
class SoundClipsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonHelper<TagDataLoader>::SetInstance(&loader);
        ASSERT_NE(loader.LoadText("TagRoot.txt", LanguageType::ENG, true, 0), nullptr) << loader.LastError();
        sounds = dynamic_cast<const KXSoundCategory*>(loader.GetCategory("SoundCategory"));
        ASSERT_NE(sounds, nullptr);
        engine::Resources::SetRoots({BuiltAssets()});
    }
    // The singleton holds a plain pointer to the fixture's loader, so it is cleared before that
    // member is destroyed.
    void TearDown() override { SingletonHelper<TagDataLoader>::SetInstance(nullptr); }

    // Must stay declared before the loader, which is constructed from it and destroyed first.
    TableFileStore files{SourceData()};
    TagDataLoader loader{files};
    const KXSoundCategory* sounds = nullptr;
};

TEST_F(SoundClipsTest, EveryClipTheSoundTableNamesLoadsThroughTheGamesClipLoader) {
    int rows = 0;
    for (const auto& [uid, row] : sounds->Datas) {
        ++rows;
        const auto clip = engine::audio::AudioClip::Load(row->SoundClip);
        ASSERT_NE(clip, nullptr) << uid << " " << row->SoundClip;
        EXPECT_GT(clip->GetLength(), 0.02f) << row->SoundClip;
        // Music loops last long enough not to tire the ear; effects are short.
        if (row->IsLoop) {
            EXPECT_GE(clip->GetLength(), 20.0f) << row->SoundClip;
        } else {
            EXPECT_LE(clip->GetLength(), 2.0f) << row->SoundClip;
        }
    }
    // Pins the table's size, which also keeps the loop from passing on an empty table. Adding or
    // removing a sound row means changing this number.
    EXPECT_EQ(rows, 44);
}

TEST_F(SoundClipsTest, EachEffectSoundsLikeItsName) {
    struct Case {
        const char* what;
        std::vector<const char*> clips;
        std::function<void(const std::vector<Samples>&)> check;
    };
    const std::vector<Case> cases = {
        {"the six combos rise in pitch",
         {"Sound/Effect/Block_Combo01", "Sound/Effect/Block_Combo02", "Sound/Effect/Block_Combo03",
          "Sound/Effect/Block_Combo04", "Sound/Effect/Block_Combo05", "Sound/Effect/Block_Combo06"},
         [](const std::vector<Samples>& combos) {
             for (std::size_t i = 1; i < combos.size(); ++i) {
                 // Each combo must be over 5% higher than the one before, so across five steps the
                 // sixth ends at least 27% above the first.
                 EXPECT_GT(combos[i].PitchHz(0, 0.1f), combos[i - 1].PitchHz(0, 0.1f) * 1.05f)
                     << "combo " << i + 1;
             }
         }},
        {"the destroy is a short pop",
         {"Sound/Effect/Block_Destroy"},
         [](const std::vector<Samples>& pop) { EXPECT_LT(pop[0].Seconds(), 0.15f); }},
        {"the wrong swap is a low dull buzz",
         {"Sound/Effect/Common_WrongSwap"},
         [](const std::vector<Samples>& buzz) {
             // Under 200 Hz over 0.2 s means fewer than 80 zero crossings; the length check below
             // makes sure the clip fills that window.
             EXPECT_LT(buzz[0].PitchHz(0, 0.2f), 200.0f);
             EXPECT_GE(buzz[0].Seconds(), 0.2f);
         }},
        {"ice hits sound glassy",
         {"Sound/Effect/Gimmick_IceHit"},
         [](const std::vector<Samples>& ice) { EXPECT_GT(ice[0].PitchHz(0, 0.1f), 1500.0f); }},
        {"coins and gold sound bright",
         {"Sound/UI/Field_GetGoldByBuilding", "Sound/UI/Common_ItemGet", "Sound/UI/Field_BuyLand"},
         [](const std::vector<Samples>& coins) {
             for (const Samples& coin : coins) {
                 // The clip must also outlast 0.08 s, since an empty window measures 0 and fails.
                 EXPECT_GT(coin.PitchHz(0.08f, 0.2f), 900.0f);
             }
         }},
        {"the win message is a short fanfare that climbs to its held note",
         {"Sound/UI/Common_WinMessage"},
         [](const std::vector<Samples>& fanfare) {
             EXPECT_GE(fanfare[0].Seconds(), 0.6f);
             EXPECT_LE(fanfare[0].Seconds(), 2.0f);
             // With at least 0.6 s of sound, the later window covers 0.2 s or more of the held
             // note even when the clip ends before 0.7 s.
             EXPECT_GT(fanfare[0].PitchHz(0.4f, 0.7f), fanfare[0].PitchHz(0, 0.1f));
         }},
        {"the building drag start and end are soft clicks",
         {"Sound/UI/Field_BuildingDragStart", "Sound/UI/Field_BuildingDragEnd"},
         [](const std::vector<Samples>& clicks) {
             for (const Samples& click : clicks) {
                 EXPECT_LT(click.Seconds(), 0.08f);
                 EXPECT_LT(click.Peak(), 0.5f);
             }
         }},
    };
    for (const Case& c : cases) {
        std::vector<Samples> clips;
        for (const char* path : c.clips) {
            clips.push_back(Read(path));
        }
        // Adds the case's description to failures raised inside the check.
        SCOPED_TRACE(c.what);
        c.check(clips);
    }
}

TEST_F(SoundClipsTest, TheMusicLoopsGoRoundWithoutAClickAndDifferInMood) {
    for (const std::string& path : clips::GameClips::MusicPaths()) {
        const Samples music = Read(path);
        EXPECT_EQ(music.channels, 2) << path;
        // Where the loop goes round, the wave moves no more than it does inside the tune.
        const float seam = std::fabs(music.first.front() - music.first.back());
        EXPECT_LE(seam, music.StepPercentile(0.99)) << path;
        const auto song = clips::GameClips::MakeMusic(path);
        ASSERT_TRUE(song.has_value()) << path;
        // A melody, a bass line and a beat.
        const auto has = [&song](const std::function<bool(const engine::audio::synth::MidiTrack&)>& is) {
            return std::any_of(song->tracks.begin(), song->tracks.end(), is);
        };
        // Channels count from 0 here, so 9 is the General MIDI percussion channel.
        EXPECT_TRUE(has([](const auto& track) { return track.channel == 9 && !track.notes.empty(); }))
            << path;
        // Programs 32 to 39, counted from 0, are the General MIDI basses.
        EXPECT_TRUE(has([](const auto& track) { return track.program >= 32 && track.program < 40; })) << path;
        EXPECT_TRUE(has([](const auto& track) {
            // Percussion is left out because its keys select drums, not pitches. Key 72 is an
            // octave above middle C, which is 60.
            return track.channel != 9 && std::any_of(track.notes.begin(), track.notes.end(),
                                                     [](const auto& note) { return note.key >= 72; });
        })) << path;
    }
    // A bright town, a busier stage and a calm one.
    const double field = clips::GameClips::MakeMusic("Sound/BGM/Field")->beatsPerMinute;
    const double stage = clips::GameClips::MakeMusic("Sound/BGM/Ingame")->beatsPerMinute;
    const double quiet = clips::GameClips::MakeMusic("Sound/BGM/Quiet")->beatsPerMinute;
    // Mood is judged by tempo alone: stage fastest, then field, then quiet, with no ties allowed.
    EXPECT_GT(stage, field);
    EXPECT_GT(field, quiet);
}

}  // namespace
}  // namespace kx

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/StageSoundFlow.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using testing::EnglishInTheUs;
using testing::GameHarness;

constexpr const char* kSettings = "UI Root/FieldParent/UIFieldMain/Buttons/Setting";
constexpr const char* kSettingsPopup = "UI Root/PopupParent/UIPopup_Setting/";
// Frames of the stage that are heard, each given a little wall time so the device plays along.
constexpr int kStageFrames = 600;
constexpr auto kFrameBreath = std::chrono::milliseconds(4);
// Loudness is measured over windows of 50 ms.
constexpr double kWindowSeconds = 0.05;

// The sound of one run: the switches the player set and the loudness of the stage's part of the output.
struct SoundRun {
    bool music = true;
    bool effects = true;
    double loudestWindow = 0;
    double medianWindow = 0;
    double peak = 0;
};

// The device writes signed 16-bit samples; the stage's part lies between two byte offsets of the file.
void Measure(const std::filesystem::path& file, std::uintmax_t from, std::uintmax_t to, int rate,
             int channels, SoundRun& run) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from));
    std::vector<std::int16_t> samples((to - from) / sizeof(std::int16_t));
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    samples.resize(static_cast<std::size_t>(in.gcount()) / 2);
    const auto window = static_cast<std::size_t>(kWindowSeconds * rate) * static_cast<std::size_t>(channels);
    std::vector<double> windows;
    for (std::size_t start = 0; start + window <= samples.size(); start += window) {
        double sum = 0;
        for (std::size_t i = start; i < start + window; ++i) {
            const double value = samples[i] / 32768.0;
            sum += value * value;
            run.peak = std::max(run.peak, std::fabs(value));
        }
        windows.push_back(std::sqrt(sum / static_cast<double>(window)));
    }
    ASSERT_FALSE(windows.empty());
    std::sort(windows.begin(), windows.end());
    run.loudestWindow = windows.back();
    run.medianWindow = windows[windows.size() / 2];
}

// The player turns the switches off in the field's settings, as the popup shows them.
void TurnOff(GameHarness& game, bool music, bool effects) {
    ASSERT_TRUE(game.Tap(kSettings));
    ASSERT_TRUE(game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::Setting); }, 120));
    game.Step(30);
    if (!music) {
        ASSERT_TRUE(game.Tap(std::string(kSettingsPopup) + "BGM"));
    }
    if (!effects) {
        ASSERT_TRUE(game.Tap(std::string(kSettingsPopup) + "SFX"));
    }
    ASSERT_TRUE(game.Tap(std::string(kSettingsPopup) + "Close"));
    game.Step(30);
}

// Boots a new player on the SDL2_mixer back end with SDL's disk audio driver, sets the switches, plays the
// first frames of a stage in step with the device and measures what the device wrote meanwhile.
void PlayAndMeasure(const std::filesystem::path& folder, SoundRun& run) {
    const std::filesystem::path output = folder / "mixed.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    std::string error;
    auto mixer = engine::audio::SdlMixerBackend::Open(&error);
    ASSERT_NE(mixer, nullptr) << error;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    ASSERT_EQ(format, AUDIO_S16SYS);
    engine::audio::AudioBackend::Install(std::move(mixer));
    std::uintmax_t from = 0, to = 0;
    {
        GameHarness game(folder / "data", EnglishInTheUs());
        ASSERT_NO_FATAL_FAILURE(testing::BootToFieldWithAutoPlay(game));
        ASSERT_NO_FATAL_FAILURE(TurnOff(game, run.music, run.effects));
        ASSERT_TRUE(game.Tap("UI Root/FieldParent/UIFieldMain/UIFieldMain_Stage"));
        // Behind the loading screen until the stage's music has faded in.
        game.Step(240);
        from = std::filesystem::file_size(output);
        for (int frame = 0; frame < kStageFrames; ++frame) {
            game.Step();
            std::this_thread::sleep_for(kFrameBreath);
        }
        to = std::filesystem::file_size(output);
    }
    // Closing the device writes out the last of the file.
    engine::audio::AudioBackend::Install(nullptr);
    ASSERT_GT(to, from);
    Measure(output, from, to, rate, channels, run);
}

TEST(StageSoundOnDiskTest, AStageIsHeardOverItsMusicWithTheEffectsAboveAndSilentWithBothSwitchesOff) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a sanitizer build steps the stage too slowly for the device to play along with it";
#endif
    SoundRun both{true, true}, musicOnly{true, false}, silent{false, false};
    for (SoundRun* run : {&both, &musicOnly, &silent}) {
        kx::testsupport::TempFolder folder;
        ASSERT_NO_FATAL_FAILURE(PlayAndMeasure(folder.Path(), *run));
    }
    // The music alone is clearly heard all along.
    EXPECT_GT(musicOnly.medianWindow, 0.02) << musicOnly.medianWindow;
    EXPECT_GT(both.medianWindow, 0.02) << both.medianWindow;
    // The swaps and matches stand out above it.
    EXPECT_GT(both.loudestWindow, 1.3 * musicOnly.loudestWindow)
        << both.loudestWindow << " against " << musicOnly.loudestWindow;
    // Nothing at all with both switches off.
    EXPECT_LT(silent.peak, 0.001) << silent.peak;
}

}  // namespace
}  // namespace kx

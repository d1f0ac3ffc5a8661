/*
 * Checks that pausing the application holds the sounds and that coming back releases only what
 * that pause held. The first test follows the call from the engine through the listener to a
 * backend that plays nothing. The second uses the SDL mixer, whose disk driver writes to a file,
 * so no sound device is needed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/audio/synth/Tone.h"

namespace engine::audio {
namespace {

TEST(AudioPauseTest, TheApplicationGoingAwayHoldsEverySoundThroughTheListener) {
    auto backend = std::make_shared<NullAudioBackend>();
    AudioBackend::Install(backend);
    Engine engine;
    Node* node = Node::Create("Listener");
    node->AddComponent<AudioListener>();
    engine.RunFrame(1.0 / 60);
    engine.SendApplicationPause(true);
    EXPECT_TRUE(backend->IsAllPaused());
    EXPECT_TRUE(AudioListener::IsPaused());
    engine.SendApplicationPause(false);
    EXPECT_FALSE(backend->IsAllPaused());
    EXPECT_FALSE(AudioListener::IsPaused());
    // The installed backend is global and would otherwise stay in place for later tests.
    AudioBackend::Install(nullptr);
}

// On the real mixer, over SDL's disk driver: a sound the game paused stays paused when the application
// comes back, and one started while it was away waits for it.
TEST(AudioPauseTest, OnTheMixerComingBackResumesOnlyWhatTheApplicationHeld) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kx-audio-pause-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Both variables must be set before the mixer opens, as SDL reads them when it opens the audio
    // device.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder / "out.raw").c_str(), 1);
    std::string error;
    auto mixer = SdlMixerBackend::Open(&error);
    ASSERT_NE(mixer, nullptr) << error;
    // Five seconds outlast the checks below, so a sound that is not playing has been held, not
    // finished.
    const synth::Tone hum{.length = 5.0f, .fromHz = 220, .gain = 0.3f};
    ASSERT_TRUE(synth::WriteWav(synth::RenderTones({&hum, 1}), folder / "hum.wav", &error)) << error;
    AudioClip clip;
    ASSERT_TRUE(mixer->Decode((folder / "hum.wav").string(), clip, &error)) << error;
    EXPECT_NEAR(clip.GetLength(), 5.0f, 0.01f);

    const int held = mixer->Play({&clip, 1, 128, true, false});
    const int paused = mixer->Play({&clip, 1, 128, true, false});
    ASSERT_GE(held, 0);
    ASSERT_GE(paused, 0);
    // This sound is paused on its own before the general hold, so lifting the hold must not start
    // it.
    mixer->SetPaused(paused, true);
    mixer->SetAllPaused(true);
    EXPECT_FALSE(mixer->IsPlaying(held));
    const int startedAway = mixer->Play({&clip, 1, 128, false, true});
    // Starting a sound during the hold succeeds and gives a valid channel; the sound just waits.
    ASSERT_GE(startedAway, 0);
    EXPECT_FALSE(mixer->IsPlaying(startedAway));

    mixer->SetAllPaused(false);
    EXPECT_TRUE(mixer->IsPlaying(held));
    EXPECT_TRUE(mixer->IsPlaying(startedAway));
    EXPECT_FALSE(mixer->IsPlaying(paused));
    // Closes the mixer first, since its output file lies in the folder about to be removed.
    mixer.reset();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine::audio

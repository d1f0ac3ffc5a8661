#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "main/AudioDevice.h"

namespace {

// A machine without sound: the window still runs, silent, after one clear warning.
TEST(AudioDeviceTest, WithoutAnAudioDeviceTheGameWarnsOnceAndGoesOnSilently) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::vector<std::string> warnings;
    engine::Log::SetSink([&warnings](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Warning) {
            warnings.emplace_back(message);
        }
    });
    {
        const AudioDevice device;
        EXPECT_FALSE(device.IsOpen());
        EXPECT_NE(dynamic_cast<engine::audio::NullAudioBackend*>(&engine::audio::AudioBackend::Get()),
                  nullptr);
    }
    engine::Log::SetSink({});
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("no sound: ", 0), 0u) << warnings[0];
    EXPECT_NE(warnings[0].find("goes on silently"), std::string::npos) << warnings[0];
}

// SDL's disk driver stands for a sound card: the window plays through the mixer and hands back the null
// back end when it closes.
TEST(AudioDeviceTest, WithADeviceTheMixerPlaysUntilTheWindowCloses) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    {
        const AudioDevice device;
        EXPECT_TRUE(device.IsOpen());
        EXPECT_EQ(dynamic_cast<engine::audio::NullAudioBackend*>(&engine::audio::AudioBackend::Get()),
                  nullptr);
    }
    EXPECT_NE(dynamic_cast<engine::audio::NullAudioBackend*>(&engine::audio::AudioBackend::Get()), nullptr);
}

}  // namespace

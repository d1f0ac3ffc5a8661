/*
 * Plays clips through AudioSource and checks what reaches a backend that records each play. The
 * fixture writes a short WAV file, points Resources at its folder and collects log messages.
 * HeadlessBackend moves time on in frames of 0.25 s, which decides when a clip has ended. Volumes
 * are read from the recorded plays, so they show the values in force when the sound started.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"

namespace engine::audio {
namespace {

// Writes a one-second, 8 kHz, 8-bit mono WAV of silence.
void WriteWav(const std::filesystem::path& file) {
    const std::uint32_t samples = 8000;
    std::ofstream out(file, std::ios::binary);
    // Writes the number in the machine's own byte order, which is the order RIFF wants on a
    // little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for
    // the data header, then the samples.
    u32(36 + samples);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    // Bytes per second: 8000 samples of one channel and one byte each.
    u32(8000);
    u16(1);
    u16(8);
    out << "data";
    u32(samples);
    // WAV samples of 8 bits are unsigned, so silence lies at the middle value 0x80 and not at
    // zero.
    out << std::string(samples, '\x80');
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::Reset();
        root = std::filesystem::temp_directory_path() / ("kx-audio-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Sound");
        WriteWav(root / "Sound" / "Click.wav");
        Resources::Reset();
        Resources::SetRoots({root});
        backend = std::make_shared<NullAudioBackend>();
        AudioBackend::Install(backend);
        // The sink captures this fixture, so TearDown has to take it out before the fixture goes.
        Log::SetSink([this](LogLevel, std::string_view message) { logs.emplace_back(message); });
        node = Node::Create("Sound");
        source = node->AddComponent<AudioSource>();
    }
    void TearDown() override {
        Log::SetSink({});
        AudioBackend::Install(nullptr);
        Resources::Reset();
        std::filesystem::remove_all(root);
    }

    // Declared before the frame driver, which is built on it and so must also be destroyed first.
    Engine engine;
    HeadlessBackend frames{engine, 0.25};
    std::filesystem::path root;
    std::shared_ptr<NullAudioBackend> backend;
    std::vector<std::string> logs;
    Node* node = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlaysTheClipUntilItsLengthHasPassed) {
    source->clip = AudioClip::Load("Sound/Click");
    ASSERT_TRUE(source->clip);
    EXPECT_FLOAT_EQ(source->clip->GetLength(), 1.0f);
    source->SetVolume(0.5f);
    source->priority = 10;
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // Five frames make 1.25 s, just past the clip's one second.
    frames.Step(5);
    EXPECT_FALSE(source->IsPlaying());

    ASSERT_EQ(backend->GetPlayed().size(), 1u);
    const auto& played = backend->GetPlayed().front();
    EXPECT_EQ(played.clip, "Sound/Click");
    EXPECT_FLOAT_EQ(played.volume, 0.5f);
    EXPECT_EQ(played.priority, 10);
}

TEST_F(AudioSourceTest, LoopsUntilStoppedAndMutePlaysSilently) {
    source->clip = AudioClip::Load("Sound/Click");
    source->loop = true;
    source->SetMute(true);
    source->Play();
    // Twenty frames make 5 s, five times the clip's length, so it can still be playing only by
    // looping.
    frames.Step(20);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    // Muting does not hold back the play; it goes to the backend with volume 0.
    EXPECT_FLOAT_EQ(backend->GetPlayed().front().volume, 0.0f);
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheClipAndScaleTheVolume) {
    auto click = AudioClip::Load("Sound/Click");
    source->PlayOneShot(click, 0.5f);
    source->PlayOneShot(click, 4);
    ASSERT_EQ(backend->GetPlayed().size(), 2u);
    EXPECT_TRUE(backend->GetPlayed()[0].oneShot);
    EXPECT_FLOAT_EQ(backend->GetPlayed()[0].volume, 0.5f);
    // A scale of 4 is cut down to full volume.
    EXPECT_FLOAT_EQ(backend->GetPlayed()[1].volume, 1.0f);
}

TEST_F(AudioSourceTest, MissingClipPlaysNothingAndIsLoggedOnce) {
    // Each round loads the missing clip again and tries both ways of playing it, so a message
    // logged per attempt would be counted several times.
    for (int i = 0; i < 3; ++i) {
        source->clip = AudioClip::Load("Sound/Missing");
        source->Play();
        source->PlayOneShot(source->clip);
    }
    EXPECT_TRUE(backend->GetPlayed().empty());
    EXPECT_FALSE(source->IsPlaying());
    const auto mentions = std::count_if(logs.begin(), logs.end(), [](const std::string& line) {
        return line.find("Sound/Missing") != std::string::npos;
    });
    EXPECT_EQ(mentions, 1);
    const auto sourceWarnings = std::count_if(logs.begin(), logs.end(), [](const std::string& line) {
        return line.find("has no clip") != std::string::npos;
    });
    // Six attempts to play without a clip give one warning from the source, apart from the one
    // that names the missing file.
    EXPECT_EQ(sourceWarnings, 1);
}

TEST_F(AudioSourceTest, ListenerVolumeScalesEverySource) {
    node->AddComponent<AudioListener>();
    // The listener becomes the main one as soon as it is added, with no frame in between.
    EXPECT_NE(AudioListener::GetMain(), nullptr);
    AudioListener::SetVolume(0.5f);
    source->clip = AudioClip::Load("Sound/Click");
    source->Play();
    // The listener's volume is static and would carry over into later tests. The play already
    // recorded keeps its 0.5.
    AudioListener::SetVolume(1);
    EXPECT_FLOAT_EQ(backend->GetPlayed().front().volume, 0.5f);
}

}  // namespace
}  // namespace engine::audio

#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine::audio {

// Plays through SDL2_mixer on the default audio device (WAV, OGG and what the mixer reads).
class SdlMixerBackend : public AudioBackend {
public:
    ~SdlMixerBackend() override;
    // None with `error` when there is no audio device.
    static std::shared_ptr<SdlMixerBackend> Open(std::string* error);

    int Play(const PlayRequest& request) override;
    void Stop(int channel) override;
    void SetPaused(int channel, bool paused) override;
    void SetVolume(int channel, float volume) override;
    bool IsPlaying(int channel) const override;
    void SetAllPaused(bool paused) override;
    bool Decode(const std::string& file, AudioClip& clip, std::string* error) override;

private:
    SdlMixerBackend() = default;

    // The channels paused on their own, which stay paused when the application comes back.
    std::set<int> paused_;
    bool allPaused_ = false;
};

}  // namespace engine::audio

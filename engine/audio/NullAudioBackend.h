#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine::audio {

// Plays nothing and records what it was asked to play. A sound counts as playing until stopped or, when
// not looping and its length is known, until that much scaled game time has passed.
class NullAudioBackend : public AudioBackend {
public:
    struct Played {
        std::string clip;
        float volume;
        int priority;
        bool loop;
        bool oneShot;
    };

    int Play(const PlayRequest& request) override;
    void Stop(int channel) override;
    void SetPaused(int channel, bool paused) override;
    void SetVolume(int channel, float volume) override;
    bool IsPlaying(int channel) const override;
    void SetAllPaused(bool paused) override { allPaused_ = paused; }
    bool IsAllPaused() const { return allPaused_; }
    bool Decode(const std::string& file, AudioClip& clip, std::string* error) override;

    const std::vector<Played>& GetPlayed() const { return played_; }
    // How many channels are playing now.
    std::size_t SoundingCount() const;
    void ClearPlayed() { played_.clear(); }

private:
    struct Channel {
        double endTime;
        bool paused = false;
    };

    std::vector<Played> played_;
    std::map<int, Channel> channels_;
    int next_ = 0;
    bool allPaused_ = false;
};

}  // namespace engine::audio

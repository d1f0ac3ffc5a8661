#pragma once

#include <memory>
#include <string>

namespace engine::audio {

class AudioClip;

struct PlayRequest {
    const AudioClip* clip = nullptr;
    float volume = 1;
    int priority = 128;
    bool loop = false;
    bool oneShot = false;
};

// Where sources send their sound. Channels are the backend's numbers for sounds that play.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // A channel number, or -1 when nothing could play.
    virtual int Play(const PlayRequest& request) = 0;
    virtual void Stop(int channel) = 0;
    virtual void SetPaused(int channel, bool paused) = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    virtual bool IsPlaying(int channel) const = 0;
    // Holds every sound while the application is away, and lets them go on when it is back; a channel that
    // was paused on its own stays paused, and a sound started meanwhile waits too.
    virtual void SetAllPaused(bool paused) = 0;
    // Decodes a clip file for this backend; false with `error` when it cannot.
    virtual bool Decode(const std::string& file, AudioClip& clip, std::string* error) = 0;

    // The installed backend (a null backend until another is installed).
    static AudioBackend& Get();
    static void Install(std::shared_ptr<AudioBackend> backend);
};

}  // namespace engine::audio

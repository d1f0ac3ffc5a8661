#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"

namespace engine::audio {

// Plays clips on its node: its own clip (play, stop, pause, loop) and any number of one-shots beside
// it. A muted source plays at volume 0. Playing without a clip plays nothing and is logged once per
// source.
class AudioSource : public Cloneable<AudioSource> {
public:
    std::shared_ptr<AudioClip> clip;
    int priority = 128;
    bool loop = false;
    bool playOnAwake = true;
    float minDistance = 1;
    float maxDistance = 500;

    float GetVolume() const { return volume_; }
    void SetVolume(float volume);
    bool GetMute() const { return mute_; }
    void SetMute(bool mute);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
    // Silences the one-shots that still sound; the source's own clip goes on.
    void StopOneShots();

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float EffectiveVolume(float scale = 1) const;
    void WarnNoClip();

    float volume_ = 1;
    bool mute_ = false;
    int channel_ = -1;
    std::vector<int> oneShots_;
    bool warned_ = false;
};

}  // namespace engine::audio

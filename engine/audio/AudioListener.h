#pragma once

#include "engine/Component.h"

namespace engine::audio {

// The ears of the scene: where sounds are heard from, the master volume and a global pause.
class AudioListener : public Cloneable<AudioListener> {
public:
    static float GetVolume() { return volume_; }
    static void SetVolume(float volume);
    static bool IsPaused() { return paused_; }
    static void SetPaused(bool paused) { paused_ = paused; }
    // The first enabled listener; none when there is none.
    static AudioListener* GetMain();

    void OnEnable() override;
    void OnDisable() override;

private:
    static inline float volume_ = 1;
    static inline bool paused_ = false;
};

}  // namespace engine::audio

#pragma once

#include "engine/Component.h"

namespace engine::audio {

// The ears of the scene: where sounds are heard from, the master volume and a global pause.
class AudioListener : public Cloneable<AudioListener> {
public:
    static float GetVolume() { return volume_; }
    static void SetVolume(float volume);
    static bool IsPaused() { return paused_; }
    // Holds or releases every sound of the audio backend.
    static void SetPaused(bool paused);
    // The first enabled listener; none when there is none.
    static AudioListener* GetMain();

    void OnEnable() override;
    void OnDisable() override;
    // The application going away pauses everything that is heard; coming back lets it go on.
    void OnApplicationPause(bool paused) override { SetPaused(paused); }

private:
    static inline float volume_ = 1;
    static inline bool paused_ = false;
};

}  // namespace engine::audio

#pragma once

#include "engine/Component.h"

namespace engine::ui {

// Particles as timing only: a system emits for `duration` seconds after `startDelay` (again and again
// when looping), and what it emitted lives `startLifetime` seconds longer. Nothing is drawn.
class ParticleSystem : public Cloneable<ParticleSystem> {
public:
    float duration = 5;
    float startLifetime = 5;
    float startDelay = 0;
    bool loop = false;
    bool playOnAwake = true;

    void Play();
    // Stops emitting; what was emitted lives on.
    void Stop();
    // Stops and removes everything at once.
    void Clear();
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const;
    // Playing, or emitted particles still living.
    bool IsAlive() const;
    // Seconds since the last Play.
    float GetTime() const { return time_; }
    // Seconds from Play until the last particle of one run dies.
    float GetTotalLength() const { return startDelay + duration + startLifetime; }
    // Advances the system by `deltaTime` seconds.
    void Simulate(float deltaTime);

    void Awake() override;
    void Update() override;

private:
    float time_ = 0;
    // When emission stopped early, the time the last particle dies.
    float deathTime_ = -1;
    bool playing_ = false;
};

}  // namespace engine::ui

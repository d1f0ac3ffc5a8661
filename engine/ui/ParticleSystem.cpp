/*
 * Tracks one run with a clock that restarts at Play and a death time set when emission ends.
 * Simulate drives the clock and ends a run that doesn't loop; IsAlive then compares the two.
 */
#include "engine/ui/ParticleSystem.h"

#include <algorithm>

#include "engine/Time.h"

namespace engine::ui {

void ParticleSystem::Play() {
    time_ = 0;
    deathTime_ = -1;
    playing_ = true;
}

void ParticleSystem::Stop() {
    if (!playing_) {
        return;
    }
    playing_ = false;
    // Stopped during the delay, nothing was emitted yet, so the system is dead at once.
    deathTime_ = time_ > startDelay ? time_ + startLifetime : time_;
}

void ParticleSystem::Clear() {
    playing_ = false;
    deathTime_ = time_;
}

bool ParticleSystem::IsEmitting() const {
    return playing_ && time_ >= startDelay && (loop || time_ < startDelay + duration);
}

bool ParticleSystem::IsAlive() const {
    if (playing_) {
        return true;
    }
    return deathTime_ >= 0 && time_ < deathTime_;
}

void ParticleSystem::Simulate(float deltaTime) {
    if (!playing_ && !IsAlive()) {
        return;
    }
    time_ += std::max(deltaTime, 0.0f);
    if (playing_ && !loop && time_ >= startDelay + duration) {
        playing_ = false;
        // Counted from the planned end, not from time_, so a long frame doesn't lengthen the
        // particles' life.
        deathTime_ = startDelay + duration + startLifetime;
    }
}

void ParticleSystem::Awake() {
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::Update() {
    Simulate(Time::GetDeltaTime());
}

}  // namespace engine::ui

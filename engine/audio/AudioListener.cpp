/*
 * Tracks the enabled listeners in the order they were enabled, so the main one is the one enabled
 * longest. Volume and pause are shared by all listeners.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine::audio {

namespace {

std::vector<AudioListener*>& Listeners() {
    static std::vector<AudioListener*> listeners;
    return listeners;
}

}  // namespace

void AudioListener::SetVolume(float volume) {
    // Sources multiply this in whenever they work out a volume for the backend.
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioListener::SetPaused(bool paused) {
    paused_ = paused;
    AudioBackend::Get().SetAllPaused(paused);
}

AudioListener* AudioListener::GetMain() {
    return Listeners().empty() ? nullptr : Listeners().front();
}

void AudioListener::OnEnable() {
    Listeners().push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Listeners(), this);
}

}  // namespace engine::audio

/*
 * Turns a source's settings into backend requests and remembers the channels it gets back. The
 * source's own clip has a single slot, `channel_`, where -1 means none and turns stop, pause and
 * volume calls into no-ops. One-shots collect in a separate list and are stopped separately.
 * Disabling the source stops both.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioListener.h"

namespace engine::audio {

float AudioSource::EffectiveVolume(float scale) const {
    // The clamp covers the source's share only: volume 0.8 at scale 2 gives 1.0, which a listener
    // volume of 0.5 then halves to 0.5.
    return mute_ ? 0.0f : std::clamp(volume_ * scale, 0.0f, 1.0f) * AudioListener::GetVolume();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (channel_ >= 0) {
        AudioBackend::Get().SetVolume(channel_, EffectiveVolume());
    }
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    // Sends the unchanged volume again so that the mute reaches a clip already playing.
    SetVolume(volume_);
}

void AudioSource::WarnNoClip() {
    if (!warned_) {
        warned_ = true;
        Log::Warning("audio source on \"" + GetNode().GetName() + "\" has no clip to play");
    }
}

void AudioSource::Play() {
    // Comes before the clip check, so the old sound ends even when there is no clip to follow it.
    Stop();
    if (!clip) {
        WarnNoClip();
        return;
    }
    channel_ = AudioBackend::Get().Play({clip.get(), EffectiveVolume(), priority, loop, false});
}

void AudioSource::Stop() {
    if (channel_ >= 0) {
        AudioBackend::Get().Stop(channel_);
        channel_ = -1;
    }
}

void AudioSource::Pause() {
    if (channel_ >= 0) {
        AudioBackend::Get().SetPaused(channel_, true);
    }
}

void AudioSource::UnPause() {
    if (channel_ >= 0) {
        AudioBackend::Get().SetPaused(channel_, false);
    }
}

bool AudioSource::IsPlaying() const {
    return channel_ >= 0 && AudioBackend::Get().IsPlaying(channel_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) {
        WarnNoClip();
        return;
    }
    AudioBackend& backend = AudioBackend::Get();
    // Forgets channels that no longer play, so the list does not grow with every shot.
    std::erase_if(oneShots_, [&](int channel) { return !backend.IsPlaying(channel); });
    const int channel = backend.Play({oneShot.get(), EffectiveVolume(volumeScale), priority, false, true});
    if (channel >= 0) {
        oneShots_.push_back(channel);
    }
}

void AudioSource::Awake() {
    if (playOnAwake && clip) {
        Play();
    }
}

void AudioSource::StopOneShots() {
    for (int channel : oneShots_) {
        AudioBackend::Get().Stop(channel);
    }
    oneShots_.clear();
}

void AudioSource::OnDisable() {
    Stop();
    StopOneShots();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine::audio

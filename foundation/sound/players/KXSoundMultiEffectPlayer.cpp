/*
 * Moves audio sources between two collections: PlayData takes the front of free_, starts it and
 * appends it to playing_, and the update brings finished ones back to the end of free_. Caching
 * fills free_ ahead of time; without it, the pool grows by one source whenever a play finds none
 * free, with no upper limit.
 */
#include "foundation/sound/players/KXSoundMultiEffectPlayer.h"

#include "engine/Destroy.h"
#include "engine/Node.h"

namespace kx {

KXSoundMultiEffectPlayer::KXSoundMultiEffectPlayer(const KXSoundMultiEffectPlayer& other)
    : Cloneable(other),
      m_PlayButton(other.m_PlayButton),
      m_PlayID(other.m_PlayID),
      m_PlayState(other.m_PlayState),
      m_Clear(other.m_Clear) {}

engine::audio::AudioSource* KXSoundMultiEffectPlayer::AddSource() {
    auto* source = GetNode().AddComponent<engine::audio::AudioSource>();
    source->playOnAwake = false;
    return source;
}

void KXSoundMultiEffectPlayer::Caching() {
    for (int i = 0; i < kCachedSourceCount; ++i) {
        free_.emplace_back(AddSource());
    }
}

void KXSoundMultiEffectPlayer::PlayData(const RowPtr& row, float /*volumeScale*/) {
    if (free_.empty()) {
        free_.emplace_back(AddSource());
    }
    // Held in a local of its own, because pop_front destroys the element that front() refers to.
    engine::Ref<engine::audio::AudioSource> source = free_.front();
    free_.pop_front();
    PlayOnSource(source.Get(), LoadClip(row->SoundClip), *row);
    // Queued here even if the clip was missing and nothing started; a source that is not playing
    // is then recycled like a finished one.
    playing_.push_back(std::move(source));
}

void KXSoundMultiEffectPlayer::OnUpdatePlayer() {
    // The effects switch turned off silences what still sounds too, not only what starts later.
    if (MasterVolume() == 0.0f) {
        for (const auto& source : playing_) {
            if (engine::audio::AudioSource* playing = source.Get()) {
                playing->Stop();
            }
        }
    }
    // Three sources that end together need three updates to return, and plays in between may add
    // new ones.
    RecycleOne();
    // Only the first button is tested, yet all three ids play: with ids 5, 7, 7 the second 7 ends
    // at Play's same-frame check if the first one started.
    if (m_PlayButton[0]) {
        for (size_t i = 0; i < m_PlayButton.size(); ++i) {
            SetSoundID(static_cast<uint32_t>(m_PlayID[i]));
            Play();
            m_PlayButton[i] = false;
        }
    }
    if (m_Clear) {
        DestroySources();
        m_Clear = false;
    }
}

void KXSoundMultiEffectPlayer::RecycleOne() {
    for (auto it = playing_.begin(); it != playing_.end(); ++it) {
        const engine::audio::AudioSource* source = it->Get();
        if (source != nullptr && !source->IsPlaying()) {
            free_.push_back(std::move(*it));
            playing_.erase(it);
            // The erase has invalidated the iterator, so the loop must not go on.
            return;
        }
    }
}

// Both collections are emptied too, so that later plays get fresh sources instead of destroyed ones.
void KXSoundMultiEffectPlayer::DestroySources() {
    for (const auto& source : free_) {
        if (source) {
            engine::DestroyImmediate(source.Get());
        }
    }
    for (const auto& source : playing_) {
        if (source) {
            engine::DestroyImmediate(source.Get());
        }
    }
    free_.clear();
    playing_.clear();
}

}  // namespace kx

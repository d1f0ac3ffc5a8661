/*
 * Plays sounds through one shared player, either by kind with a repeat limit or by raw id without
 * one. Initialize builds the throttle table that playing by kind looks up, so it has to run first.
 * Delayed ids wait in a queue that Update advances each frame.
 */
#include "ingameui/sound/KXIngameSoundSystem.h"

#include "boardview/tuning/BoardViewTuning.h"
#include "engine/Node.h"
#include "foundation/sound/IngameSoundIdTable.h"
#include "foundation/time/TimeHelper.h"

namespace kx {

bool KXIngameSoundSystem::Initialize() {
    KXSoundMultiEffectPlayer* player = GetNode().AddComponent<KXSoundMultiEffectPlayer>();
    player->Caching();
    player->SetIsForcePlay(true);
    player_ = player;
    throttle_.clear();
    throttle_.reserve(64);
    // Entries start as if just played, so a kind is refused until more than the delay has passed
    // since Initialize.
    const float now = TimeHelper::GetTime();
    for (int value = 1; value < static_cast<int>(IngameSoundType::MaxCount); ++value) {
        const std::uint32_t id = IngameSoundIdTable::GetSoundId(static_cast<IngameSoundType>(value));
        // Kinds that map to the same id share one entry and therefore one repeat limit; an id of 0
        // gets none.
        if (id != 0 && !throttle_.contains(id)) {
            throttle_.emplace(id, SoundThrottleEntry{false, id, now});
        }
    }
    initialized_ = true;
    delayed_.clear();
    delayed_.reserve(16);
    return true;
}

void KXIngameSoundSystem::Release() {
    player_.Reset();
    throttle_.clear();
    delayed_.clear();
}

bool KXIngameSoundSystem::PlaySound(IngameSoundType type) {
    if (!initialized_ || type == IngameSoundType::None || type == IngameSoundType::MaxCount ||
        BoardViewTuning().m_DebugDisableSound) {
        return false;
    }
    auto entry = throttle_.find(IngameSoundIdTable::GetSoundId(type));
    if (entry == throttle_.end()) {
        return false;
    }
    const float now = TimeHelper::GetTime();
    // With a delay of 0.5 and a last play at 10.0, a call at 10.5 is refused and one at 10.75
    // plays. A refused call leaves the time unchanged.
    if (!entry->second.alwaysPlay &&
        now - entry->second.lastPlayTime <= BoardViewTuning().m_SoundNextPlayDelayTime) {
        return false;
    }
    entry->second.lastPlayTime = now;
    PlaySound(entry->second.soundId);
    return true;
}

void KXIngameSoundSystem::PlaySound(std::uint32_t soundId) {
    if (KXSoundMultiEffectPlayer* player = player_.Get()) {
        player->SetSoundID(soundId);
        player->Play();
    }
}

void KXIngameSoundSystem::PlaySound(std::uint32_t soundId, float delay) {
    if (delay <= 0) {
        PlaySound(soundId);
        return;
    }
    delayed_.push_back({soundId, delay, 0});
}

void KXIngameSoundSystem::PlayQueued() {
    const float dt = TimeHelper::GetDeltaTime();
    for (std::size_t i = 0; i < delayed_.size();) {
        DelayedSound& sound = delayed_[i];
        sound.elapsed += dt;
        if (sound.elapsed >= sound.delay) {
            // The id is copied out because erasing invalidates the reference; the index stays, as
            // the next entry moves into this slot.
            const std::uint32_t id = sound.soundId;
            delayed_.erase(delayed_.begin() + static_cast<std::ptrdiff_t>(i));
            PlaySound(id);
        } else {
            ++i;
        }
    }
}

}  // namespace kx

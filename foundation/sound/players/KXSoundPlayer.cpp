/*
 * Carries a sound from its id to an audio source. Awake reads the id from the template text, Play
 * finds the row and passes it to the subclass's PlayData, and subclasses come back to LoadClip and
 * to PlayOneShotAt or PlayOnSource for the actual start. Both of these scale the row's volume by
 * MasterVolume.
 */
#include "foundation/sound/players/KXSoundPlayer.h"

#include <cmath>

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Transform.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/sound/ISoundTable.h"
#include "foundation/sound/KXSoundManager.h"
#include "foundation/sound/SoundIdText.h"
#include "foundation/sound/SoundPriority.h"
#include "foundation/time/TimeHelper.h"

namespace kx {

void KXSoundPlayer::Awake() {
    // An empty setting leaves the current id alone, such as one taken over by copying.
    if (!m_SaveSoundID.empty()) {
        soundId_ = SoundIdText::Parse(m_SaveSoundID, GetNode().GetName());
    }
    OnInitPlayer();
}

void KXSoundPlayer::Play() {
    const int64_t frame = TimeHelper::GetFrameCount();
    // Only the latest start is remembered: within one frame 5, 5 starts once, while in 5, 7, 5 the
    // last 5 passes this check and is left to the manager's lock.
    if (soundId_ == lastPlayedId_ && lastPlayFrame_ == frame) {
        return;
    }
    KXSoundManager* manager = SingletonHelper<KXSoundManager>::Instance();
    if (manager == nullptr) {
        return;
    }
    RowPtr row = FindSoundData(soundId_);
    // A forced play skips the call altogether, so it is not registered with the manager either.
    // The row may be null here.
    if (!forcePlay_ && !manager->RegistPlaySound(row.get())) {
        return;
    }
    // Noted only after the lock has let the play through, so a refused one can be tried again in
    // the same frame. An id without a row is noted too.
    lastPlayedId_ = soundId_;
    lastPlayFrame_ = frame;
    if (row) {
        PlayData(row, 1.0f);
    }
}

void KXSoundPlayer::Stop() {
    StopAudio();
    OnStop();
}

void KXSoundPlayer::SetSoundID(uint32_t id) {
    soundId_ = id;
    m_SaveSoundID = std::to_string(id);
}

KXSoundPlayer::RowPtr KXSoundPlayer::FindSoundData(uint32_t id) {
    const ISoundTable* table = SingletonHelper<ISoundTable>::Instance();
    return table != nullptr ? table->GetDataByUID(id) : nullptr;
}

KXSoundPlayer::ClipPtr KXSoundPlayer::LoadClip(std::string_view path) {
    if (KXSoundManager* manager = SingletonHelper<KXSoundManager>::Instance()) {
        return manager->GetClip(path);
    }
    return ResourceLoader::Load<engine::audio::AudioClip>(path);
}

float KXSoundPlayer::MasterVolume() {
    const KXSoundManager* manager = SingletonHelper<KXSoundManager>::Instance();
    // Without a manager sounds keep their full row volume; with one, 0 silences them.
    return manager == nullptr ? 1.0f : manager->MasterUIVolume();
}

void KXSoundPlayer::PlayOneShotAt(engine::audio::AudioSource* source, const ClipPtr& clip, bool is2D,
                                  float volume, float minDistance, float maxDistance, SoundType type) {
    if (!clip || source == nullptr) {
        return;
    }
    if (!is2D) {
        const KXSoundManager* manager = SingletonHelper<KXSoundManager>::Instance();
        const engine::Transform* listener = manager != nullptr ? manager->ListenerTransform() : nullptr;
        // With no listener to measure from, the sound plays regardless of distance. At exactly
        // maxDistance it still plays.
        if (listener != nullptr) {
            const engine::Vec3 d = listener->GetPosition() - GetTransform().GetPosition();
            if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) > maxDistance) {
                return;
            }
        }
    }
    source->minDistance = minDistance;
    source->maxDistance = maxDistance;
    source->priority = SoundPriority::Of(type);
    // The master volume is read at the start: 0.5 with a row volume of 0.8 plays at 0.4.
    source->PlayOneShot(clip, MasterVolume() * volume);
}

void KXSoundPlayer::PlayOnSource(engine::audio::AudioSource* source, const ClipPtr& clip,
                                 const SoundRow& row) {
    if (!clip || source == nullptr) {
        return;
    }
    source->priority = SoundPriority::Of(row.SoundType);
    source->SetVolume(row.Volume * MasterVolume());
    source->clip = clip;
    source->Play();
}

}  // namespace kx

/*
 * Plays on one audio source, which OnInitPlayer fetches during Awake; while there is no source,
 * the volume reads 0 and plays are dropped.
 */
#include "foundation/sound/players/KXSoundEffectPlayer.h"

#include "engine/Node.h"
#include "foundation/nodes/ComponentUtil.h"

namespace kx {

float KXSoundEffectPlayer::GetVolume() const {
    const engine::audio::AudioSource* source = source_.Get();
    return source != nullptr ? source->GetVolume() : 0.0f;
}

void KXSoundEffectPlayer::SetVolume(float volume) {
    if (engine::audio::AudioSource* source = source_.Get()) {
        source->SetVolume(volume);
    }
}

void KXSoundEffectPlayer::OnInitPlayer() {
    source_ = ComponentUtil::GetOrAdd<engine::audio::AudioSource>(&GetNode());
}

void KXSoundEffectPlayer::PlayData(const RowPtr& row, float /*volumeScale*/) {
    if (row->SoundType != SoundType::Effect) {
        return;
    }
    // As a 2D sound it skips the listener check, so the two distances of 1 never keep it from
    // starting.
    PlayOneShotAt(source_.Get(), LoadClip(row->SoundClip), true, row->Volume, 1.0f, 1.0f, row->SoundType);
}

void KXSoundEffectPlayer::OnUpdatePlayer() {
    // The source is picked only at a master volume of exactly 0; otherwise the pointer is null and
    // the sounds run on.
    if (engine::audio::AudioSource* source = MasterVolume() == 0.0f ? source_.Get() : nullptr) {
        source->StopOneShots();
    }
}

}  // namespace kx

/*
 * Hands rows of any type to the manager and keeps the last one, because SetVolume writes into that
 * shared row; before the first play it does nothing.
 */
#include "foundation/sound/players/KXSoundUIPlayer.h"

#include "foundation/singleton/SingletonHelper.h"
#include "foundation/sound/KXSoundManager.h"

namespace kx {

void KXSoundUIPlayer::SetVolume(float volume) {
    if (row_) {
        row_->Volume = volume;
    }
}

void KXSoundUIPlayer::PlayData(const RowPtr& row, float /*volumeScale*/) {
    row_ = row;
    if (KXSoundManager* manager = SingletonHelper<KXSoundManager>::Instance()) {
        manager->PlayUIOneShot(row->SoundClip, row->Volume);
    }
}

}  // namespace kx

/*
 * Passes music calls on to the sound manager, which is looked up anew each time, using the clip of
 * the remembered row as the key. PlayData is what sets that row, so until a BGM row has come
 * through, or while there is no manager, the volume reads 0 and setting, pausing, resuming and
 * stopping do nothing.
 */
#include "foundation/sound/players/KXSoundBGMPlayer.h"

#include "foundation/singleton/SingletonHelper.h"
#include "foundation/sound/KXSoundManager.h"

namespace kx {
namespace {

KXSoundManager* Manager() {
    return SingletonHelper<KXSoundManager>::Instance();
}

}  // namespace

float KXSoundBGMPlayer::GetVolume() const {
    KXSoundManager* manager = Manager();
    return row_ && manager != nullptr ? manager->GetBGMVolume(row_->SoundClip) : 0.0f;
}

void KXSoundBGMPlayer::SetVolume(float volume) {
    if (KXSoundManager* manager = Manager(); row_ && manager != nullptr) {
        manager->BGMVolume(row_->SoundClip, volume);
    }
}

void KXSoundBGMPlayer::PlayData(const RowPtr& row, float /*volumeScale*/) {
    if (row->SoundType != SoundType::BGM) {
        return;
    }
    // Remembered before the manager is asked for, so the row is kept even when there is none. A
    // row of another type has already returned and leaves the earlier music addressed.
    row_ = row;
    if (KXSoundManager* manager = Manager()) {
        manager->PlayBGM(row->SoundClip, row->Volume);
    }
}

void KXSoundBGMPlayer::OnPause() {
    if (KXSoundManager* manager = Manager(); row_ && manager != nullptr) {
        manager->PauseBGM(row_->SoundClip);
    }
}

void KXSoundBGMPlayer::OnResume() {
    if (KXSoundManager* manager = Manager(); row_ && manager != nullptr) {
        manager->ResumeBGM(row_->SoundClip);
    }
}

void KXSoundBGMPlayer::OnStop() {
    if (KXSoundManager* manager = Manager(); row_ && manager != nullptr) {
        manager->StopBGM(row_->SoundClip);
    }
}

}  // namespace kx

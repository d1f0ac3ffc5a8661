/*
 * Turns widget events into plays: each handler compares the event with the trigger setting and
 * calls Play, which keeps to one start per frame. The row is looked up by id and then kept. Hover
 * and press share lastState_, which works because a widget has one trigger at a time.
 */
#include "foundation/sound/players/KXUISound.h"

#include "engine/Node.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/sound/ISoundTable.h"
#include "foundation/sound/KXSoundManager.h"
#include "foundation/sound/SoundIdText.h"
#include "foundation/time/TimeHelper.h"

namespace kx {

void KXUISound::LookUpRow() {
    // A row once found is kept; a failed lookup is tried again at the next play, for instance when
    // the table was not there yet.
    if (row_) {
        return;
    }
    if (const ISoundTable* table = SingletonHelper<ISoundTable>::Instance()) {
        row_ = table->GetDataByUID(soundId_);
    }
}

void KXUISound::Play() {
    const int64_t frame = TimeHelper::GetFrameCount();
    if (frame == lastPlayFrame_) {
        return;
    }
    LookUpRow();
    KXSoundManager* manager = SingletonHelper<KXSoundManager>::Instance();
    if (row_ && manager != nullptr) {
        manager->PlayUIOneShot(row_->SoundClip, row_->Volume);
    }
    // Set even if nothing could be played, so further calls in this frame end at the check above.
    lastPlayFrame_ = frame;
}

void KXUISound::OnEnable() {
    // An id of 0 counts as not read yet, so a setting that yields 0 is parsed again at every
    // enable.
    if (soundId_ == 0) {
        soundId_ = SoundIdText::Parse(SaveSoundID, GetNode().GetName());
        LookUpRow();
    }
    if (trigger == SoundTrigger::WhenEnabled) {
        Play();
    }
}

void KXUISound::OnDisable() {
    if (trigger == SoundTrigger::WhenDisabled) {
        Play();
    }
}

void KXUISound::OnClick() {
    if (IsEnabled() && trigger == SoundTrigger::OnClick) {
        Play();
    }
}

void KXUISound::OnHover(bool over) {
    if (trigger == SoundTrigger::OnMouseOver) {
        if (over == lastState_) {
            return;
        }
        // Stored before the enabled check, so a change reported while disabled is tracked
        // silently: if the pointer entered then, another "over" report after enabling plays
        // nothing until it has left.
        lastState_ = over;
    }
    if (!IsEnabled()) {
        return;
    }
    if ((over && trigger == SoundTrigger::OnMouseOver) || (!over && trigger == SoundTrigger::OnMouseOut)) {
        Play();
    }
}

void KXUISound::OnPress(bool pressed) {
    if (trigger == SoundTrigger::OnPress) {
        if (pressed == lastState_) {
            return;
        }
        lastState_ = pressed;
    }
    if (!IsEnabled()) {
        return;
    }
    if ((pressed && trigger == SoundTrigger::OnPress) || (!pressed && trigger == SoundTrigger::OnRelease)) {
        Play();
    }
}

// The toolkit has no game-controller input scheme, so only a deselection counts as a hover report.
void KXUISound::OnSelect(bool selected) {
    if (IsEnabled() && !selected) {
        // For OnMouseOut this plays the sound; for OnMouseOver it only clears lastState_, so that
        // the next hover sounds again.
        OnHover(false);
    }
}

}  // namespace kx

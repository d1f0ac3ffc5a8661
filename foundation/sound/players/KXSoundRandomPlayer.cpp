#include "foundation/sound/players/KXSoundRandomPlayer.h"

#include "engine/Random.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/sound/KXSoundManager.h"

namespace kx {

void KXSoundRandomPlayer::Play() {
    if (!ids_ || ids_->empty()) {
        return;
    }
    SetSoundID(ChooseId());
    KXSoundPlayer::Play();
}

// Uniform over the entries whose id differs from the current one, which is what redrawing until another
// id comes up gives; but a list holding only the current id plays it again instead of drawing forever.
uint32_t KXSoundRandomPlayer::ChooseId() const {
    const std::vector<uint32_t>& ids = *ids_;
    if (ids.size() == 1) {
        return ids.front();
    }
    std::vector<uint32_t> others;
    for (uint32_t id : ids) {
        if (id != GetSoundID()) {
            others.push_back(id);
        }
    }
    if (others.empty()) {
        return GetSoundID();
    }
    return others[engine::Random::Range(0, static_cast<int>(others.size()))];
}

void KXSoundRandomPlayer::AddSound(uint32_t id) {
    if (!ids_) {
        ids_.emplace();
    }
    ids_->push_back(id);
}

void KXSoundRandomPlayer::Clear() {
    if (ids_) {
        ids_->clear();
    }
}

void KXSoundRandomPlayer::PlayData(const RowPtr& row, float /*volumeScale*/) {
    if (KXSoundManager* manager = SingletonHelper<KXSoundManager>::Instance()) {
        manager->PlayUIOneShot(row->SoundClip, row->Volume);
    }
}

}  // namespace kx

#pragma once

#include "foundation/sound/players/KXSoundPlayer.h"

namespace kx {

// Plays rows as interface one-shots of the sound manager.
class KXSoundUIPlayer : public engine::Cloneable<KXSoundUIPlayer, KXSoundPlayer> {
public:
    float GetVolume() const override { return 0.0f; }
    // Writes the volume of the last row played, which every player of that row then uses.
    void SetVolume(float volume) override;

protected:
    void PlayData(const RowPtr& row, float volumeScale) override;

private:
    RowPtr row_;
};

}  // namespace kx

#pragma once

#include "foundation/sound/players/KXSoundPlayer.h"

namespace kx {

// Turns BGM rows into music changes of the sound manager; later volume, pause, resume and stop calls
// address the music of the last row it played.
class KXSoundBGMPlayer : public engine::Cloneable<KXSoundBGMPlayer, KXSoundPlayer> {
public:
    float GetVolume() const override;
    void SetVolume(float volume) override;

protected:
    void PlayData(const RowPtr& row, float volumeScale) override;
    void OnPause() override;
    void OnResume() override;
    void OnStop() override;

private:
    RowPtr row_;
};

}  // namespace kx

#pragma once

#include "engine/Ref.h"
#include "foundation/sound/players/KXSoundPlayer.h"

namespace kx {

// Plays Effect rows once on its node's audio source, in 2D.
class KXSoundEffectPlayer : public engine::Cloneable<KXSoundEffectPlayer, KXSoundPlayer> {
public:
    float GetVolume() const override;
    void SetVolume(float volume) override;
    engine::audio::AudioSource* GetSource() const { return source_.Get(); }

protected:
    // Takes the node's audio source, adding one when there is none.
    void OnInitPlayer() override;
    void PlayData(const RowPtr& row, float volumeScale) override;
    // With the effects switch off, what still sounds stops.
    void OnUpdatePlayer() override;

private:
    engine::Ref<engine::audio::AudioSource> source_;
};

}  // namespace kx

#pragma once

#include "engine/Component.h"

namespace kx {

// Base of the sound players: what they start over time stops with them.
class KXAudioPlayer : public engine::Component {
public:
    void StopAudio() { StopAllRoutines(); }

    void OnDestroy() override { StopAudio(); }

protected:
    KXAudioPlayer() = default;
    KXAudioPlayer(const KXAudioPlayer&) = default;
};

}  // namespace kx

#pragma once

#include "app/core/messages/SceneMessage.h"
#include "foundation/sound/IngameSoundType.h"

namespace kx {

// A field component asks the field's sound system to play a sound.
class PlayFieldSoundMessage : public SceneMessage<SceneMessageKind::PlayFieldSound> {
public:
    IngameSoundType SoundId = IngameSoundType{};
};

}  // namespace kx

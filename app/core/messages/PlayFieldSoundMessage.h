#pragma once

#include "app/core/messages/SceneMessage.h"
#include "foundation/sound/IngameSoundType.h"

namespace kx {

// Asks the field to play one of the game's sounds.
class PlayFieldSoundMessage : public SceneMessage<SceneMessageKind::PlayFieldSound> {
public:
    IngameSoundType Sound{};
};

}  // namespace kx

/*
 * Wraps the sound id in a new message and sends it, with no answer returned to the caller.
 */
#include "field/sound/SfxPost.h"

#include <memory>

#include "field/messages/PlayFieldSoundMessage.h"
#include "foundation/messaging/MessagePost.h"

namespace kx {

void SfxPost::Play(IngameSoundType sound) {
    auto message = std::make_shared<PlayFieldSoundMessage>();
    message->SoundId = sound;
    MessagePost::Send(message);
}

}  // namespace kx

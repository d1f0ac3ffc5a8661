#pragma once

#include "app/core/messages/SceneMessage.h"

namespace kx {

// Every land of the field must be redrawn from the player state.
class UpdateLandUIObjectAllMessage : public SceneMessage<SceneMessageKind::UpdateLandUIObjectAll> {};

}  // namespace kx

#pragma once

#include "app/core/messages/SceneMessage.h"

namespace kx {

// A tutorial was cleared.
class ClearTutorialMessage : public SceneMessage<SceneMessageKind::ClearTutorial> {};

}  // namespace kx

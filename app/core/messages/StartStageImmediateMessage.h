#pragma once

#include <any>

#include "app/core/messages/SceneMessage.h"

namespace kx {

// Rebuilds and restarts the running stage; without start parameters the stage ends as for EndStage.
// The parameters are the in-game layer's `IngameStartParams`, carried opaquely because that layer sits
// above this one.
class StartStageImmediateMessage : public SceneMessage<SceneMessageKind::StartStageImmediate> {
public:
    bool ReuseBoardObjects = false;
    std::any StartParams;
};

}  // namespace kx

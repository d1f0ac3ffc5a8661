#pragma once

#include <cstdint>

#include "app/core/messages/SceneMessage.h"

namespace kx {

enum class EndStageMode : int32_t { None = 0, ImmediateField = 1 };

// Leaves the running stage: ImmediateField switches to the field at once, None runs the scene's end routine.
class EndStageMessage : public SceneMessage<SceneMessageKind::EndStage> {
public:
    EndStageMode EndMode = EndStageMode::None;
};

}  // namespace kx

#pragma once

#include <cstdint>

#include "app/core/messages/SceneMessage.h"

namespace kx {

// Two buildings merged into one on the target land; the best building levels tell whether the player
// reached a new building.
class MergeBuildingSuccessMessage : public SceneMessage<SceneMessageKind::MergeBuildingSuccess> {
public:
    int32_t BestLevelBefore = 0;
    int32_t BestLevelAfter = 0;
    int32_t SourceLandId = 0;
    int32_t TargetLandId = 0;
};

}  // namespace kx

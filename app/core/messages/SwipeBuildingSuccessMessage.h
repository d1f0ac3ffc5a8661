#pragma once

#include <cstdint>

#include "app/core/messages/SceneMessage.h"

namespace kx {

// The buildings of two lands changed places.
class SwipeBuildingSuccessMessage : public SceneMessage<SceneMessageKind::SwipeBuildingSuccess> {
public:
    int32_t SourceLandId = 0;
    int32_t TargetLandId = 0;
};

}  // namespace kx

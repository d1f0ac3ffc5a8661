#pragma once

#include <cstdint>

#include "app/core/messages/SceneMessage.h"

namespace kx {

// A building moved from one land to another.
class MoveBuildingSuccessMessage : public SceneMessage<SceneMessageKind::MoveBuildingSuccess> {
public:
    int32_t SourceLandId = 0;
    int32_t TargetLandId = 0;
};

}  // namespace kx

#pragma once

#include <cstdint>

#include "app/core/messages/SceneMessage.h"

namespace kx {

// One land must be redrawn with this building and gold start time.
class UpdateLandUIObjectOnceMessage : public SceneMessage<SceneMessageKind::UpdateLandUIObjectOnce> {
public:
    int32_t LandId = 0;
    uint32_t BuildingId = 0;
    int64_t GoldStartTime = 0;
};

}  // namespace kx

#pragma once

#include <cstdint>

#include "app/core/messages/SceneMessage.h"

namespace kx {

// One land of the field must show a new building.
class UpdateLandUIObjectOnceMessage : public SceneMessage<SceneMessageKind::UpdateLandUIObjectOnce> {
public:
    int32_t LandId = 0;
    uint32_t BuildingId = 0;
    int64_t MakeGoldStartTimeSec = 0;
};

}  // namespace kx

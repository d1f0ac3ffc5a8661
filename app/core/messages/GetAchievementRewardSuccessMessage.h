#pragma once

#include <cstdint>

#include "app/core/messages/SceneMessage.h"

namespace kx {

// The reward of an achievement step was granted.
class GetAchievementRewardSuccessMessage
    : public SceneMessage<SceneMessageKind::GetAchievementRewardSuccess> {
public:
    uint32_t AchievementId = 0;
    uint32_t AchievementItemId = 0;
};

}  // namespace kx

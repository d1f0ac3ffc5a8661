#pragma once

#include "app/core/messages/SceneMessage.h"

namespace kx {

// A reward was shown: every screen may refresh its figures.
class UpdateUIAllByRewardMessage : public SceneMessage<SceneMessageKind::UpdateUIAllByReward> {};

}  // namespace kx

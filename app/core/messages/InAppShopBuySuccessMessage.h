#pragma once

#include <any>

#include "app/core/messages/SceneMessage.h"

namespace kx {

// A purchase was granted. `Reward` is the server layer's `GrantedRewardInfo`, carried opaquely because
// that layer sits above this one.
class InAppShopBuySuccessMessage : public SceneMessage<SceneMessageKind::InAppShopBuySuccess> {
public:
    std::any Reward;
    bool AdsRemoved = false;
};

}  // namespace kx

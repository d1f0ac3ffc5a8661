#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "field/links/FieldPlatform.h"

namespace kx {

// Shows a rewarded ad for an ad-offer popup. Once the ad was watched through, while the popup still
// stands, `beforeConfirm` runs on it and the popup confirms unless it answered false.
template <class Popup, class BeforeConfirm>
void ConfirmAfterRewardedAd(Popup& popup, FieldPlatform::RewardReason reason, BeforeConfirm beforeConfirm) {
    engine::Ref<engine::Component> self(&popup);
    FieldPlatform::ShowRewardedAd(reason, [self, beforeConfirm](bool rewarded) {
        auto* shown = static_cast<Popup*>(self.Get());
        if (shown != nullptr && rewarded && beforeConfirm(*shown)) {
            shown->Confirm();
        }
    });
}

template <class Popup>
void ConfirmAfterRewardedAd(Popup& popup, FieldPlatform::RewardReason reason) {
    ConfirmAfterRewardedAd(popup, reason, [](Popup&) { return true; });
}

}  // namespace kx

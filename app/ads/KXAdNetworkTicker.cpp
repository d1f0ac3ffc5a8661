/*
 * Passes each frame's delta time to the driver, or does nothing while none is set.
 */
#include "app/ads/KXAdNetworkTicker.h"

#include "engine/Time.h"
#include "platform/ads/AdNetworkFillDriver.h"

namespace kx {

void KXAdNetworkTicker::Update() {
    if (driver_ != nullptr) {
        driver_->Advance(engine::Time::GetDeltaTime());
    }
}

}  // namespace kx

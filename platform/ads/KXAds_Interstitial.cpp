/*
 * A close queues Finished, while a failed load only goes to SetLoadFailed, both in the per-frame
 * update.
 */
#include "platform/ads/KXAds_Interstitial.h"

namespace kx {

AdNetworkEvents KXAds_Interstitial::MakeEvents() {
    AdNetworkEvents events;
    events.Closed = OnMainThread([this] { PushResult(AdsResult::Finished); });
    events.LoadFailed = OnMainThreadWithText([this](const std::string& message) { SetLoadFailed(message); });
    return events;
}

}  // namespace kx

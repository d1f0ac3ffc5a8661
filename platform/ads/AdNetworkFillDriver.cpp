#include "platform/ads/AdNetworkFillDriver.h"

namespace kx {
namespace {

// True when the countdown ran out in this frame.
bool CountDown(float& leftSec, float deltaSec) {
    if (leftSec < 0) {
        return false;
    }
    leftSec -= deltaSec;
    if (leftSec > 0) {
        return false;
    }
    leftSec = -1;
    return true;
}

}  // namespace

void AdNetworkFillDriver::Advance(float deltaSec) {
    network_.CompleteInitialization();
    for (const auto& ad : network_.Ads()) {
        if (ad->Destroyed) {
            watches_.erase(ad.get());
            continue;
        }
        // The banner shows as soon as it is requested; its failures are ignored by the game.
        if (ad->Format == AdFormat::Banner) {
            continue;
        }
        Watch& watch = watches_[ad.get()];
        AdvanceLoad(*ad, watch, deltaSec);
        AdvanceShow(*ad, watch, deltaSec);
    }
}

void AdNetworkFillDriver::AdvanceLoad(ScriptedAdNetwork::Ad& ad, Watch& watch, float deltaSec) {
    if (ad.Requests > watch.RequestsSeen) {
        watch.RequestsSeen = ad.Requests;
        if (!ad.Loaded && watch.LoadLeftSec < 0) {
            watch.LoadLeftSec = plan_.LoadDelaySec;
        }
    }
    if (!CountDown(watch.LoadLeftSec, deltaSec)) {
        return;
    }
    if (plan_.Fill) {
        ad.Loaded = true;
    } else if (ad.Events.LoadFailed) {
        ad.Events.LoadFailed(plan_.NoFillMessage);
    }
}

void AdNetworkFillDriver::AdvanceShow(ScriptedAdNetwork::Ad& ad, Watch& watch, float deltaSec) {
    if (ad.Shows > watch.ShowsSeen) {
        watch.ShowsSeen = ad.Shows;
        watch.ShowLeftSec = plan_.ShowSec;
    }
    if (!CountDown(watch.ShowLeftSec, deltaSec)) {
        return;
    }
    // Copies: an event may make the game drop the ad, and its events with it.
    const AdNetworkEvents events = ad.Events;
    if (ad.Format == AdFormat::Rewarded && events.RewardEarned) {
        events.RewardEarned();
    }
    if (events.Closed) {
        events.Closed();
    }
}

}  // namespace kx

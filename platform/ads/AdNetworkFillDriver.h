#pragma once

#include <map>
#include <memory>

#include "platform/ads/AdNetworkFillPlan.h"
#include "platform/ads/ScriptedAdNetwork.h"

namespace kx {

// Plays the network's side of the stand-in ad network by a fill plan, one frame at a time: finishes the
// initialisation, answers each load request after the plan's delay and ends each shown full-screen ad
// after the plan's show time (rewarded ads reward, then close).
class AdNetworkFillDriver {
public:
    AdNetworkFillDriver(ScriptedAdNetwork& network, AdNetworkFillPlan plan)
        : network_(network), plan_(std::move(plan)) {}

    void Advance(float deltaSec);
    const AdNetworkFillPlan& Plan() const { return plan_; }

private:
    struct Watch {
        int32_t RequestsSeen = 0;
        int32_t ShowsSeen = 0;
        // Below 0 while nothing is due.
        float LoadLeftSec = -1;
        float ShowLeftSec = -1;
    };

    void AdvanceLoad(ScriptedAdNetwork::Ad& ad, Watch& watch, float deltaSec);
    void AdvanceShow(ScriptedAdNetwork::Ad& ad, Watch& watch, float deltaSec);

    ScriptedAdNetwork& network_;
    AdNetworkFillPlan plan_;
    std::map<const ScriptedAdNetwork::Ad*, Watch> watches_;
};

}  // namespace kx

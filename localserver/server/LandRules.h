#pragma once

#include "localserver/packets/ServerPacket.h"

namespace kx {

class BuyLandRequest;
class MoveLandRequest;
class SwapLandRequest;
class MergeLandRequest;
class MoveLandTestRequest;
class ITutorialRunState;

// The server rules of the lands: buying them in order and moving, swapping and merging buildings.
class LandRules {
public:
    static void HandleBuyLand(const BuyLandRequest& request, const ServerCallback& callback);
    static void HandleMoveLand(const MoveLandRequest& request, const ServerCallback& callback);
    static void HandleSwapLand(const SwapLandRequest& request, const ServerCallback& callback);
    static void HandleMergeLand(const MergeLandRequest& request, const ServerCallback& callback);
    static void HandleMoveLandTest(const MoveLandTestRequest& request, const ServerCallback& callback);

    // Not owned; none means no tutorial runs.
    static void SetTutorialRunState(const ITutorialRunState* state);
    static bool IsTutorialRunning();
};

}  // namespace kx

#pragma once

#include "engine/Component.h"

namespace kx {

class AdNetworkFillDriver;

// Moves the stand-in ad network on by each frame's game time (node "AdNetwork", kept across scenes).
class KXAdNetworkTicker : public engine::Cloneable<KXAdNetworkTicker> {
public:
    static constexpr const char* kNodeName = "AdNetwork";

    // Not owned; none stops the ticking.
    void SetDriver(AdNetworkFillDriver* driver) { driver_ = driver; }
    void Update() override;

private:
    AdNetworkFillDriver* driver_ = nullptr;
};

}  // namespace kx

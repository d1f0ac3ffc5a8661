#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace kx {

// Keeps a top-of-screen element of the in-game screen below the banner strip: its node rests where the
// template put it and drops by the ad banner's and the notch's height, so a banner shown or hidden later
// is followed on the next frame.
class KXUIIngameTopBannerOffset final : public engine::Cloneable<KXUIIngameTopBannerOffset> {
public:
    void Awake() override;
    void Start() override { Place(); }
    void Update() override { Place(); }

private:
    void Place();

    engine::Vec3 rest_;
};

}  // namespace kx

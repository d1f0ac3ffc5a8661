#pragma once

namespace kx {

// What a successful answer changes on screens above the server: the goods bar and the banner ad. The
// composition root implements it with those layers.
class IResponseSideEffects {
public:
    virtual ~IResponseSideEffects() = default;
    virtual void HideBanner() = 0;
    virtual void SyncCurrGold() = 0;
    virtual void SyncCurrMaterial() = 0;
};

}  // namespace kx

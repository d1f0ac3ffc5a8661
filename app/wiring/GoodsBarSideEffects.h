#pragma once

#include "localserver/server/IResponseSideEffects.h"

namespace kx {

// A successful answer's effect on the screens: the goods bar follows the player's gold and material, and
// the banner hides.
class GoodsBarSideEffects : public IResponseSideEffects {
public:
    void HideBanner() override;
    void SyncCurrGold() override;
    void SyncCurrMaterial() override;
};

}  // namespace kx

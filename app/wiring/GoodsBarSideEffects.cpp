/*
 * Passes three effects of a server answer on to the ads service and the goods bar, keeping no
 * state.
 */
#include "app/wiring/GoodsBarSideEffects.h"

#include "field/goods/KXUIGoodsInfo.h"
#include "platform/ads/AdsService.h"

namespace kx {

void GoodsBarSideEffects::HideBanner() {
    AdsService::HideBanner();
}

void GoodsBarSideEffects::SyncCurrGold() {
    KXUIGoodsInfo::SyncCurrGold();
}

void GoodsBarSideEffects::SyncCurrMaterial() {
    KXUIGoodsInfo::SyncCurrMaterial();
}

}  // namespace kx

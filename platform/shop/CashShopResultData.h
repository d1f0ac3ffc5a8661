#pragma once

#include <cstdint>

#include "popups/core/framework/PopupData.h"

namespace kx {

// The request of the purchase result popup.
class CashShopGetResultData : public PopupData {
public:
    CashShopGetResultData() : PopupData(PopupKind::CashShopGetResult) {}
    uint32_t ShopUID = 0;
    uint32_t ShopItemUID = 0;
    bool IsAdsRemoved = false;
};

// The request of the in-app shop popup; it carries nothing else.
class InAppShopData : public PopupData {
public:
    InAppShopData() : PopupData(PopupKind::InAppShop) {}
};

}  // namespace kx

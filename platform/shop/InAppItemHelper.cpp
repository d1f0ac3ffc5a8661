/*
 * Picks the prefab path for a shop cell and creates the cell under the given parent.
 */
#include "platform/shop/InAppItemHelper.h"

namespace kx {

KXUIInAppShopItemObject* InAppItemHelper::CreateShopItemObject(InAppShopType inAppShopType,
                                                               ItemBuyType buyType, engine::Node* parent) {
    // Tested first, so a once-only item of type Bundle still gets the once-only cell.
    if (buyType == ItemBuyType::Once) {
        return KXUIInAppShopItemObject::Create(KXUIInAppShopItemObject::kOncePath, parent);
    }
    switch (inAppShopType) {
        case InAppShopType::Simple:
            return KXUIInAppShopItemObject::Create(KXUIInAppShopItemObject::kSimplePath, parent);
        case InAppShopType::Bundle:
            return KXUIInAppShopItemObject::Create(KXUIInAppShopItemObject::kBundlePath, parent);
    }
    // A type outside the two cases creates nothing, so callers must be ready for null.
    return nullptr;
}

}  // namespace kx

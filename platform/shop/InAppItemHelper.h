#pragma once

#include "engine/Node.h"
#include "platform/shop/KXUIInAppShopItemObject.h"
#include "tables/records/TableEnums.h"

namespace kx {

class InAppItemHelper {
public:
    // The cell for an offer: the once-only cell for items bought once, else by the offer's type.
    static KXUIInAppShopItemObject* CreateShopItemObject(InAppShopType inAppShopType, ItemBuyType buyType,
                                                         engine::Node* parent);
};

}  // namespace kx

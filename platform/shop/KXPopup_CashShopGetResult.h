#pragma once

#include <memory>

#include "engine/Ref.h"
#include "foundation/sound/players/KXUISound.h"
#include "platform/shop/CashShopResultData.h"
#include "platform/shop/KXUIInAppShopItemObject.h"
#include "popups/core/framework/KXPopupObject.h"

namespace kx {

// Shows the shop product just bought in the cell of its kind. It closes by its button or the back key;
// then the gold and material of the cell fly to the goods bar, every screen is told to refresh, and the
// purchase's close step (goods bar, shop refresh) runs from the request's callbacks.
class KXPopup_CashShopGetResult : public engine::Cloneable<KXPopup_CashShopGetResult, KXPopupObject> {
public:
    using CashShopGetResultData = kx::CashShopGetResultData;
    static constexpr float kGoldFlySeconds = 1.46f;
    static constexpr float kMaterialFlySeconds = 1.9f;

    // Template settings: the sound played on show, and one cell per kind of offer.
    engine::Ref<KXUISound> m_Sound;
    engine::Ref<KXUIInAppShopItemObject> m_OnceItemObject;
    engine::Ref<KXUIInAppShopItemObject> m_BundleItemObject;
    engine::Ref<KXUIInAppShopItemObject> m_SimpleItemObject;

    // The cell that shows the bought product; none while nothing is shown.
    KXUIInAppShopItemObject* ShownCell() const;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool OnInitialize() override { return true; }
    bool CanAcceptData(const PopupData* data) override;
    bool OnShow(PopupData& data) override;
    void OnHide() override;

private:
    void HideCells();
    void FlyGoods() const;

    std::shared_ptr<CashShopGetResultData> data_;
};

}  // namespace kx

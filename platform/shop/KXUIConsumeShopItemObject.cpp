/*
 * Builds the cell's template in code and fills the cell from the record the recycling list hands
 * it. UpdateData copies that record into data_, and OnClickEnter later reports the shop and item
 * from the copy, so a tap concerns the record shown last.
 */
#include "platform/shop/KXUIConsumeShopItemObject.h"

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIDragScrollView.h"
#include "foundation/display/UIDisplayUtil.h"
#include "foundation/resources/ResourceCache.h"
#include "popups/core/templates/PopupWidgets.h"

namespace kx {

void KXUIConsumeShopItemObject::BuildTemplate(engine::Node& root) {
    using W = PopupWidgets;
    auto* cell = root.AddComponent<KXUIConsumeShopItemObject>();
    W::AddSprite(root, "Background", "shop_cell_simple", {-130, -90, 130, 90}, 2);
    // Drags anywhere on the cell scroll the list.
    root.AddComponent<engine::ui::BoxCollider>()->size = {260, 180, 0};
    root.AddComponent<engine::ui::UIDragScrollView>();
    cell->m_ItemSprite = W::AddSprite(root, "Icon", "", {-110, -20, -10, 80}, 3);
    cell->m_ItemCountLabel = W::AddLabel(root, "Count", "", {0, 10, 120, 60}, 3, 28);
    cell->m_Button = W::AddButton(root, "Buy", "btn_yes", "", {-110, -80, 110, -30}, 3);
    // The button has its own drag component, so a drag that begins on it scrolls the list too.
    cell->m_Button->GetNode().AddComponent<engine::ui::UIDragScrollView>();
    // Shares the button's rectangle but sits at depth 4 against the button's 3, so the price is
    // drawn over it.
    cell->m_PriceLabel = W::AddLabel(root, "Price", "", {-110, -80, 110, -30}, 4, 26);
}

void KXUIConsumeShopItemObject::Awake() {
    if (UIButton* button = m_Button.Get()) {
        engine::ui::EventDelegate::Add(button->onClick, "OnClickEnter", [this] { OnClickEnter(); });
    }
}

void KXUIConsumeShopItemObject::UpdateData(ReuseCellData* item) {
    const auto* data = dynamic_cast<const ItemData*>(item);
    if (data == nullptr) {
        // The old picture and texts stay on the widgets, but without a record a tap reports
        // nothing.
        data_.reset();
        return;
    }
    data_ = *data;
    if (auto* sprite = m_ItemSprite.Get()) {
        sprite->atlas =
            data->AtlasName.empty() ? nullptr : ResourceCache::Load<engine::ui::UIAtlas>(data->AtlasName);
        sprite->spriteName = data->SpriteName;
    }
    if (auto* count = m_ItemCountLabel.Get()) {
        count->SetText(data->CountText);
    }
    if (auto* price = m_PriceLabel.Get()) {
        price->SetText(UIDisplayUtil::FormatNumber(data->Price));
    }
}

void KXUIConsumeShopItemObject::OnClickEnter() {
    // Both checks are needed: the cell may hold no record, and a record may carry an empty
    // callback, which would throw when called.
    if (data_ && data_->OnClick) {
        data_->OnClick(data_->ShopUID, data_->ShopItemUID);
    }
}

void KXUIConsumeShopItemObject::RemapReferences(const engine::CloneMap& map) {
    m_ItemSprite = map.Remap(m_ItemSprite);
    m_ItemCountLabel = map.Remap(m_ItemCountLabel);
    m_PriceLabel = map.Remap(m_PriceLabel);
    m_Button = map.Remap(m_Button);
}

}  // namespace kx

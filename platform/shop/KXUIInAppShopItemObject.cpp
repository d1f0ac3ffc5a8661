#include "platform/shop/KXUIInAppShopItemObject.h"

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/EventDelegate.h"
#include "foundation/singleton/SingletonHelper.h"
#include "tables/records/ShopRecords.h"

namespace kx {

KXUIInAppShopItemObject* KXUIInAppShopItemObject::Create(const char* path, engine::Node* parent) {
    const engine::Node* prototype = engine::TemplateRegistry::Get(path);
    if (prototype == nullptr) {
        return nullptr;
    }
    engine::Node* node = engine::Node::Instantiate(*prototype, parent);
    return node->GetComponent<KXUIInAppShopItemObject>();
}

void KXUIInAppShopItemObject::Awake() {
    if (UIButton* button = m_Button.Get()) {
        engine::ui::EventDelegate::Add(button->onClick, "OnClickEnter", [this] { OnClickEnter(); });
    }
}

void KXUIInAppShopItemObject::Set(const ItemData& data) {
    data_ = data;
    if (auto* price = m_PriceLabel.Get()) {
        price->SetText(data.PriceText);
    }
    const auto* shops = SingletonHelper<KXShopCategory>::Instance();
    const KXShopItemData* item =
        shops == nullptr ? nullptr : shops->GetShopItemDataByItemUID(data.ShopItemUID);
    if (auto* name = m_DisplayLabel.Get()) {
        name->SetText(item == nullptr ? "" : item->Name);
    }
    if (auto* group = m_MostPopularGroup.Get()) {
        group->SetActive(data.ShopStickerType == ShopStickerType::MostPopular);
    }
    if (auto* group = m_BestValueGroup.Get()) {
        group->SetActive(data.ShopStickerType == ShopStickerType::Bestvalue);
    }
}

void KXUIInAppShopItemObject::SetActive(bool active) {
    GetNode().SetActive(active);
}

bool KXUIInAppShopItemObject::GetActive() const {
    return GetNode().IsActiveSelf();
}

void KXUIInAppShopItemObject::OnClickEnter() {
    if (m_fnClick) {
        m_fnClick(data_.ShopUID, data_.ShopItemUID);
    }
}

void KXUIInAppShopItemObject::RemapReferences(const engine::CloneMap& map) {
    m_PriceLabel = map.Remap(m_PriceLabel);
    m_DisplayLabel = map.Remap(m_DisplayLabel);
    m_BestValueGroup = map.Remap(m_BestValueGroup);
    m_MostPopularGroup = map.Remap(m_MostPopularGroup);
    m_Button = map.Remap(m_Button);
}

}  // namespace kx

#include "platform/shop/KXUIConsumeShopItemObject.h"

#include "engine/CloneMap.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIWidget.h"
#include "foundation/display/UIDisplayUtil.h"
#include "foundation/resources/ResourceCache.h"

namespace kx {

namespace {

engine::ui::UILabel* AddLabel(engine::Node& parent, const char* name, engine::Vec3 position, int width) {
    engine::Node* node = parent.CreateChild(name);
    node->GetTransform().SetLocalPosition(position);
    auto* label = node->AddComponent<engine::ui::UILabel>();
    label->SetDimensions(width, 40);
    label->SetFontSize(28);
    label->SetDepth(2);
    return label;
}

}  // namespace

engine::Node* KXUIConsumeShopItemObject::Build(engine::Node* parent, int width, int height) {
    engine::Node* node = parent ? parent->CreateChild("UIConsumeShopItemObject")
                                : engine::Node::Create("UIConsumeShopItemObject");
    // Built inactive: the cell wakes up once its parts exist.
    node->SetActive(false);
    node->AddComponent<engine::ui::UIWidget>()->SetDimensions(width, height);
    node->AddComponent<engine::ui::BoxCollider>();
    auto* cell = node->AddComponent<KXUIConsumeShopItemObject>();
    auto* sprite = node->CreateChild("Item")->AddComponent<engine::ui::UISprite>();
    sprite->SetDimensions(height - 20, height - 20);
    sprite->SetDepth(1);
    sprite->GetTransform().SetLocalPosition({-0.3f * static_cast<float>(width), 0, 0});
    cell->m_ItemSprite = sprite;
    cell->m_ItemCountLabel = AddLabel(*node, "Count", {0, 0, 0}, width / 3);
    cell->m_PriceLabel = AddLabel(*node, "Price", {0.3f * static_cast<float>(width), 0, 0}, width / 3);
    node->SetActive(true);
    return node;
}

void KXUIConsumeShopItemObject::Awake() {
    engine::ui::UIEventListener::Get(GetNode())->onClick = [this](engine::Node&) { OnClickEnter(); };
}

void KXUIConsumeShopItemObject::UpdateData(ReuseCellData* item) {
    const auto* record = dynamic_cast<const ItemData*>(item);
    if (record == nullptr) {
        data_.reset();
        return;
    }
    data_ = *record;
    if (auto* sprite = m_ItemSprite.Get()) {
        sprite->atlas =
            record->atlasName.empty() ? nullptr : ResourceCache::Load<engine::ui::UIAtlas>(record->atlasName);
        sprite->spriteName = record->spriteName;
    }
    if (auto* count = m_ItemCountLabel.Get()) {
        count->SetText(record->countText);
    }
    if (auto* price = m_PriceLabel.Get()) {
        price->SetText(UIDisplayUtil::FormatNumber(record->price));
    }
}

void KXUIConsumeShopItemObject::OnClickEnter() {
    if (data_ && data_->onClick) {
        data_->onClick(data_->shopUid, data_->shopItemUid);
    }
}

void KXUIConsumeShopItemObject::RemapReferences(const engine::CloneMap& map) {
    m_ItemSprite = map.Remap(m_ItemSprite);
    m_ItemCountLabel = map.Remap(m_ItemCountLabel);
    m_PriceLabel = map.Remap(m_PriceLabel);
}

}  // namespace kx

/*
 * Builds one building card and keeps its picture, price and free count in step with what the list
 * hands it. CreateSimple makes the widgets, Set ties the card to a shop item and finds its
 * building through the reward tables, and SetPrice and SetFreeCount store a number and redraw. The
 * same stored numbers decide on a press whether the click handler is called, so they must be
 * refreshed after the user data changes.
 */
#include "field/shop/KXUIBuildingShopItemObject.h"

#include "engine/Node.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "field/links/FieldPrompts.h"
#include "field/popups/FieldPopupText.h"
#include "foundation/display/UIDisplayUtil.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/text/TextLookup.h"
#include "localserver/rules/GameDataQuery.h"
#include "localserver/state/UserProgressQuery.h"
#include "popups/core/templates/CaptionTexts.h"
#include "tables/records/ItemRecords.h"
#include "tables/records/RewardDropRecords.h"
#include "uikit/tutorial/KXTutorialFocusObject.h"

namespace kx {

namespace {

constexpr int kPriceWidth = 96;
constexpr int kPriceIconSize = 30;
constexpr float kPriceShift = 16;
constexpr int kFreeWidth = 140;

// Gives the shared caption layout, centred on the card; CreateSimple then moves and narrows the
// price label to make room for its icon.
engine::ui::UILabel* AddLabel(engine::Node& parent, const std::string& name, float y, int depth) {
    engine::Node* node = parent.CreateChild(name);
    node->GetTransform().SetLocalPosition({0, y, 0});
    auto* label = node->AddComponent<engine::ui::UILabel>();
    label->SetDimensions(140, 32);
    label->SetFontSize(26);
    label->SetDepth(depth);
    return label;
}

}  // namespace

KXUIBuildingShopItemObject* KXUIBuildingShopItemObject::CreateSimple(engine::Node& parent) {
    engine::Node* node = parent.CreateChild("UIBuildingShopItemObject");
    auto* item = node->AddComponent<KXUIBuildingShopItemObject>();
    auto* frame = node->AddComponent<engine::ui::UISprite>();
    frame->spriteName = "Shop_ItemFrame";
    frame->SetDimensions(150, 190);
    frame->SetDepth(0);
    node->AddComponent<engine::ui::BoxCollider>();
    item->m_IconSprite = node->CreateChild("Icon")->AddComponent<engine::ui::UISprite>();
    item->m_IconSprite->spriteName = "Shop_BuildingIcon";
    item->m_IconSprite->SetDimensions(110, 110);
    item->m_IconSprite->SetDepth(1);
    item->m_IconSprite->GetTransform().SetLocalPosition({0, 20, 0});
    item->m_CountLabel = AddLabel(*node, "Count", 70, 2);
    // The price is in material: its icon stands left of the number.
    item->m_PriceLabel = AddLabel(*node, "Price", -70, 2);
    item->m_PriceLabel->GetTransform().SetLocalPosition({kPriceShift, -70, 0});
    item->m_PriceLabel->SetDimensions(kPriceWidth, 32);
    auto* currency = node->CreateChild("PriceIcon")->AddComponent<engine::ui::UISprite>();
    item->m_PriceIcon = currency;
    currency->spriteName = "Goods_Material";
    currency->SetDimensions(kPriceIconSize, kPriceIconSize);
    currency->SetDepth(2);
    // Sets the icon flush against the label's left edge: 16 - 48 - 15 = -47. Icon and label
    // together then span -62 to 64, close to centred on the 150-wide card.
    currency->GetTransform().SetLocalPosition(
        {kPriceShift - kPriceWidth * 0.5f - kPriceIconSize * 0.5f, -70, 0});
    return item;
}

void KXUIBuildingShopItemObject::Set(uint32_t shopId, uint32_t shopItemId, uint32_t rewardId) {
    // The ids are stored before the lookups, so a card whose reward cannot be resolved still
    // reports its item; it keeps the default picture and grade.
    shopId_ = shopId;
    shopItemId_ = shopItemId;
    const auto* drops = SingletonHelper<KXRewardDropCategory>::Instance();
    const auto* items = SingletonHelper<KXItemCategory>::Instance();
    const auto* drop = drops ? dynamic_cast<const KXRewardDropAssign*>(drops->GetByID(rewardId)) : nullptr;
    if (drop == nullptr || items == nullptr) {
        return;
    }
    // Takes the first group whose leading entry is a building. Later entries within a group are
    // not looked at, and empty groups are skipped because front() needs an element.
    for (const auto& group : drop->Datas) {
        if (group->Datas.empty()) {
            continue;
        }
        const auto* building =
            dynamic_cast<const KXItemData_Building*>(items->GetItemByUID(group->Datas.front()->ItemRefUID));
        if (building != nullptr) {
            // A building without an icon of its own falls back to the number sprite for its grade.
            m_IconSprite->spriteName =
                building->IconSprite.empty()
                    ? UIDisplayUtil::GetMergeNumberSpriteName(
                          GameDataQuery::GradeToVezidErereBlock(building->BuildingGradeType))
                    : building->IconSprite;
            m_IconSprite->MakePixelPerfect();
            grade_ = building->BuildingGradeType;
            return;
        }
    }
}

void KXUIBuildingShopItemObject::SetPrice(int32_t price) {
    price_ = price;
    ShowPriceAndCount();
}

void KXUIBuildingShopItemObject::SetFreeCount(int32_t count) {
    freeCount_ = count;
    ShowPriceAndCount();
}

// A card with a free copy places it for nothing: it says so instead of showing a price, and names its
// copies; without one it shows the material price alone.
void KXUIBuildingShopItemObject::ShowPriceAndCount() {
    // Both setters end here, so the widgets follow the two stored numbers whichever arrives first.
    // With freeCount_ 2 the free caption is centred over 140 units, the icon is hidden and the
    // copies are named; at 0 the label returns to 96 units, shifted right by 16, beside its icon.
    const bool free = freeCount_ > 0;
    m_PriceLabel->SetText(free ? TextLookup::GetText(CaptionTexts::kFree).value_or("")
                               : UIDisplayUtil::FormatNumber(price_));
    m_PriceLabel->GetTransform().SetLocalPosition({free ? 0 : kPriceShift, -70, 0});
    m_PriceLabel->SetDimensions(free ? kFreeWidth : kPriceWidth, 32);
    if (m_PriceIcon != nullptr) {
        m_PriceIcon->GetNode().SetActive(!free);
    }
    m_CountLabel->GetNode().SetActive(free);
    m_CountLabel->SetText(
        free ? FieldPopupText::Format(FieldPopupText::kFreeCountText, UIDisplayUtil::FormatNumber(freeCount_))
             : "");
}

// Checks affordability against the price on the card and deducts nothing; the purchase is left to
// the handler. With a price of 50 and no free copy, 49 material brings the toast and 50 goes
// through, while one free copy goes through with no material at all.
void KXUIBuildingShopItemObject::OnClickEnter() {
    // A free copy costs no material.
    if (freeCount_ < 1 && UserProgressQuery::GetMaterial() < price_) {
        FieldPrompts::ShowNotEnoughGoldToast();
        return;
    }
    // The handler is empty until SetEventListener is called and again after OnDestroy, and calling
    // an empty std::function would throw.
    if (m_fnClick) {
        m_fnClick(*this, shopId_, shopItemId_);
    }
}

engine::Vec3 KXUIBuildingShopItemObject::GetDirectWorldPos() const {
    return m_IconSprite->GetTransform().GetPosition();
}

void KXUIBuildingShopItemObject::AddTutorialFocusComponent(const std::string& name) {
    // A name given once stays, however often the list is refreshed.
    if (GetNode().GetComponent<KXTutorialFocusObject>() == nullptr) {
        KXTutorialFocusObject::SetFocusName(GetNode(), name);
    }
}

const std::string& KXUIBuildingShopItemObject::GetTutorialFocusName() const {
    return KXTutorialFocusObject::FocusNameOf(GetNode());
}

}  // namespace kx

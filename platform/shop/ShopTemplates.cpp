#include "platform/shop/ShopTemplates.h"

#include "engine/TemplateRegistry.h"
#include "engine/ui/UIPanel.h"
#include "platform/shop/KXPopup_AdsBuyInduce.h"
#include "platform/shop/KXPopup_CashShopGetResult.h"
#include "platform/shop/KXPopup_InAppShop.h"
#include "popups/core/framework/KXPopupEvHandler.h"
#include "popups/core/framework/PopupTemplateTable.h"
#include "popups/core/templates/PopupLayout.h"
#include "popups/core/templates/PopupWidgets.h"

namespace kx {
namespace {

using L = PopupLayout;
using W = PopupWidgets;

constexpr int kShopDepth = 100;

void BuildCell(engine::Node& root, const char* background) {
    auto* cell = root.AddComponent<KXUIInAppShopItemObject>();
    W::AddSprite(root, "Background", background, {-280, -65, 280, 65}, 2);
    cell->m_DisplayLabel = W::AddLabel(root, "Name", "", {-260, -20, 60, 50}, 3, 30);
    cell->m_Button = W::AddButton(root, "Buy", "btn_yes", "", {80, -45, 260, 45}, 3);
    cell->m_PriceLabel = W::AddLabel(root, "Price", "", {80, -45, 260, 45}, 4, 28);
    engine::Node* best = root.CreateChild("BestValue");
    W::AddLabel(*best, "Sticker", "Best value", {-260, -60, 0, -25}, 4, 22);
    best->SetActive(false);
    cell->m_BestValueGroup = best;
    engine::Node* popular = root.CreateChild("MostPopular");
    W::AddLabel(*popular, "Sticker", "Most popular", {-260, -60, 0, -25}, 4, 22);
    popular->SetActive(false);
    cell->m_MostPopularGroup = popular;
}

void BuildList(engine::Node& root) {
    auto* list = root.AddComponent<KXUIInAppShopItemList>();
    list->m_ItemListGrid = root.CreateChild("Grid");
    engine::Node* more = root.CreateChild("MoreOffers");
    list->m_MoreOffersButton =
        W::AddButton(*more, "Button", "btn_no", "More offers", {-150, -520, 150, -440}, 3);
    list->m_MoreOffsetGroup = more;
    engine::Node* dummy = root.CreateChild("DummyFund");
    dummy->SetActive(false);
    list->m_DummyFundObject = dummy;
}

void BuildPopup(engine::Node& root) {
    auto* popup = root.AddComponent<KXPopup_InAppShop>();
    W::SetUpRoot(root, *popup, kShopDepth);
    W::AddDim(root);
    W::AddSprite(root, "Window", "popup_bg", {-320, -580, 320, 580}, 1);
    W::AddLabel(root, "Title", "Shop", {-260, 470, 260, 550}, 3, 44);
    W::AddPopupButton(root, *popup, KXPopupEvHandler::kClose, "Close", "btn_close", "X", {230, 480, 300, 550},
                      4);
    popup->m_ShopParent = root.CreateChild("ShopParent");
}

void BuildAdsBuyInduce(engine::Node& root) {
    auto* popup = root.AddComponent<KXPopup_AdsBuyInduce>();
    W::SetUpRoot(root, *popup, kShopDepth);
    W::AddDim(root);
    W::AddSprite(root, "Window", "popup_bg", L::kDialogPanel, 1);
    W::AddLabel(root, "Message", "Remove the ads for good?", L::kDialogMessage, 3, 32);
    popup->m_BuyButton = W::AddButton(root, "Buy", "btn_yes", "", L::kLeftButton, 4);
    popup->m_BuyPriceLabel = W::AddLabel(
        popup->m_BuyButton->GetNode(), "Price", "Buy",
        engine::ui::Rect::FromCenter(0, 0, L::kLeftButton.Width(), L::kLeftButton.Height()), 5, 30);
    W::AddPopupButton(root, *popup, KXPopupEvHandler::kClose, "Close", "btn_no", "Later", L::kRightButton, 4);
}

KXUIInAppShopItemObject* AddResultCell(engine::Node& window, const char* name, const char* background) {
    engine::Node* node = window.CreateChild(name);
    BuildCell(*node, background);
    node->SetActive(false);
    return node->GetComponent<KXUIInAppShopItemObject>();
}

void BuildCashShopGetResult(engine::Node& root) {
    auto* popup = root.AddComponent<KXPopup_CashShopGetResult>();
    W::SetUpRoot(root, *popup, kShopDepth);
    W::AddDim(root);
    W::AddSprite(root, "Window", "popup_bg", L::kDialogPanel, 1);
    W::AddLabel(root, "Title", "Thank you!", L::kDialogTitle, 3, 40);
    popup->m_Sound = root.CreateChild("Sound")->AddComponent<KXUISound>();
    popup->m_OnceItemObject = AddResultCell(root, "OnceItem", "shop_cell_once");
    popup->m_BundleItemObject = AddResultCell(root, "BundleItem", "shop_cell_bundle");
    popup->m_SimpleItemObject = AddResultCell(root, "SimpleItem", "shop_cell_simple");
    W::AddPopupButton(root, *popup, KXPopupEvHandler::kConfirm, "OK", "btn_yes", "OK", L::kSingleButton, 4);
}

}  // namespace

void ShopTemplates::RegisterAll() {
    engine::TemplateRegistry::Register(KXUIInAppShopItemObject::kSimplePath,
                                       [](engine::Node& root) { BuildCell(root, "shop_cell_simple"); });
    engine::TemplateRegistry::Register(KXUIInAppShopItemObject::kBundlePath,
                                       [](engine::Node& root) { BuildCell(root, "shop_cell_bundle"); });
    engine::TemplateRegistry::Register(KXUIInAppShopItemObject::kOncePath,
                                       [](engine::Node& root) { BuildCell(root, "shop_cell_once"); });
    engine::TemplateRegistry::Register(KXUIInAppShopItemList::kTemplatePath, &BuildList);
    PopupTemplateTable table;
    table.Initialize();
    engine::TemplateRegistry::Register(table.GetPath(PopupKind::InAppShop), &BuildPopup);
    engine::TemplateRegistry::Register(table.GetPath(PopupKind::AdsBuyInduce), &BuildAdsBuyInduce);
    engine::TemplateRegistry::Register(table.GetPath(PopupKind::CashShopGetResult), &BuildCashShopGetResult);
}

}  // namespace kx

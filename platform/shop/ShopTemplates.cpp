/*
 * Builds the node trees of the shop popup, its offer list, its offer cells and two related popups
 * in code, and registers each builder under a template path. A builder receives a root node, adds
 * the component that drives it, then creates the widgets and stores them in that component's
 * fields. BuildCell is shared: it makes the three registered cell templates and, through
 * AddResultCell, the cells inside the thank-you popup. Names, prices and icons start empty, and
 * the parts that depend on the offer start hidden. RegisterAll has to run before a template is
 * asked for by its path.
 */
#include "platform/shop/ShopTemplates.h"

#include <iterator>
#include <string>

#include "engine/TemplateRegistry.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "platform/shop/KXPopup_AdsBuyInduce.h"
#include "platform/shop/KXPopup_CashShopGetResult.h"
#include "platform/shop/KXPopup_InAppShop.h"
#include "platform/shop/KXUIGoldShopRewardItemObject.h"
#include "popups/core/framework/KXPopupEvHandler.h"
#include "popups/core/framework/PopupTemplateTable.h"
#include "popups/core/templates/CaptionTexts.h"
#include "popups/core/templates/PopupLayout.h"
#include "popups/core/templates/PopupWidgets.h"
#include "uikit/grid/ScrollListParts.h"

namespace kx {
namespace {

using L = PopupLayout;
using W = PopupWidgets;

// Used by both the shop and the remove-ads question; the thank-you popup gets 110, so it covers
// the shop it is opened from.
constexpr int kShopDepth = 100;
// Above the shop's list panels, which sit just above the shop itself.
constexpr int kShopResultDepth = kShopDepth + 10;

// Backgrounds of the bundles, in the order of the game's bundle list.
constexpr const char* kBundleBackgrounds[] = {"shop_cell_bundle", "shop_cell_once", "shop_cell_simple"};
// As many as the largest pack gives (the starter pack's five): three to a row, two rows when more show.
constexpr int kRewardIcons = 5;
// The sticker rides over the offer's icon, left of its name, on two lines where its words are long.
constexpr engine::ui::Rect kStickerBox{-278, 18, -162, 64};

// Creates a fixed pool of five hidden reward slots and records them in index order, so slot i of
// the list is the node placed for index i. A cell never has more slots than this, so a larger pack
// needs a larger kRewardIcons.
void AddRewardItems(engine::Node& root, KXUIInAppShopItemObject& cell) {
    engine::Node* list = root.CreateChild("Rewards");
    for (int i = 0; i < kRewardIcons; ++i) {
        engine::Node* node = list->CreateChild("Reward" + std::to_string(i));
        // Placed as if all five show, which gives two rows. A cell that shows three or fewer needs
        // its positions worked out again with that smaller count to get one row.
        node->GetTransform().SetLocalPosition(KXUIInAppShopItemObject::RewardIconPosition(i, kRewardIcons));
        auto* reward = node->AddComponent<KXUIGoldShopRewardItemObject>();
        // The icon reaches 16 units to each side of the node, so the count that starts at 18
        // leaves a gap of 2. Their depths, 4 and 5, lie above the cell's backgrounds at 2.
        reward->m_IconSprite = W::AddSprite(*node, "Icon", "", {-16, -16, 16, 16}, 4);
        // Begins right of its icon and ends before the next one, wide enough for "10,000" on one line: a
        // longer count shrinks, never covers the next icon.
        reward->m_CountLabel = W::AddLabel(*node, "Count", "", {18, -15, 80, 15}, 5, 20);
        // Keeps the number next to its own icon whatever its length; centred, a short count would
        // drift towards the following icon.
        reward->m_CountLabel->alignment = engine::ui::UILabel::Alignment::Left;
        node->SetActive(false);
        cell.m_GoldShopReawrdItemList.emplace_back(reward);
    }
}

// Makes a complete offer cell; the background sprite is the one thing that differs between the
// three kinds, so a change here reaches all of them and the result cells too.
void BuildCell(engine::Node& root, const char* background) {
    auto* cell = root.AddComponent<KXUIInAppShopItemObject>();
    // Covers 560 by 130 units around the node's centre, the same area as the collider's size
    // below; change the two together, or parts of the visible cell stop taking drags.
    W::AddSprite(root, "Background", background, {-280, -65, 280, 65}, 2);
    // Drags anywhere on the offer scroll the list.
    root.AddComponent<engine::ui::BoxCollider>()->size = {560, 130, 0};
    root.AddComponent<engine::ui::UIDragScrollView>();
    engine::Node* backgrounds = root.CreateChild("BundleBG");
    for (size_t i = 0; i < std::size(kBundleBackgrounds); ++i) {
        engine::ui::UISprite* sprite = W::AddSprite(*backgrounds, "BG" + std::to_string(i),
                                                    kBundleBackgrounds[i], {-276, -61, 276, 61}, 2);
        // The first background starts visible because offers that are no bundle keep it. The
        // others wait in array order, so reordering kBundleBackgrounds changes which bundle gets
        // which picture.
        sprite->GetNode().SetActive(i == 0);
        cell->m_BundleBGContainer.emplace_back(&sprite->GetNode());
    }
    cell->m_MainIconSprite = W::AddSprite(root, "MainIcon", "", {-270, -58, -175, 32}, 3);
    cell->m_DisplayLabel = W::AddLabel(root, "Name", "", {-160, 5, 110, 55}, 3, 30);
    AddRewardItems(root, *cell);
    cell->m_Button = W::AddButton(root, "Buy", "btn_yes", "", {120, -45, 270, 45}, 3);
    // The button covers part of the cell, so it carries its own drag component; a drag that begins
    // on the button then scrolls the list as well.
    cell->m_Button->GetNode().AddComponent<engine::ui::UIDragScrollView>();
    // Has the button's exact box but one depth more, so the price is drawn over it. It is a child
    // of the cell and not of the button, which means hiding the button leaves the price visible.
    cell->m_PriceLabel = W::AddLabel(root, "Price", "", {120, -45, 270, 45}, 4, 28);
    // Both stickers use the same box and depth, so showing the two groups at once would print one
    // text over the other.
    engine::Node* best = root.CreateChild("BestValue");
    W::Translate(W::AddLabel(*best, "Sticker", "Best value", kStickerBox, 5, 22), CaptionTexts::kBestValue);
    best->SetActive(false);
    cell->m_BestValueGroup = best;
    engine::Node* popular = root.CreateChild("MostPopular");
    W::Translate(W::AddLabel(*popular, "Sticker", "Most popular", kStickerBox, 5, 22),
                 CaptionTexts::kMostPopular);
    popular->SetActive(false);
    cell->m_MostPopularGroup = popular;
}

// The offers scroll inside the window above the "more offers" button.
constexpr engine::ui::ClipRegion kListRegion{0, 20, 600, 860};

void BuildList(engine::Node& root) {
    auto* list = root.AddComponent<KXUIInAppShopItemList>();
    // Made before the scroll parts because their builder takes it as an argument. The widgets that
    // stay put while the offers scroll hang under this node.
    engine::Node* high = root.CreateChild("HighPanel");
    list->m_HighPanel2 = high->AddComponent<engine::ui::UIPanel>();
    const ScrollListParts parts =
        ScrollListParts::Build(root, kListRegion, KXUIInAppShopItemList::kCellSpacing, *high);
    // The window's widgets come first in the tree, so the list draws above them.
    list->m_ScrollViewPanel = parts.panel;
    list->m_ItemListScrollView = parts.scrollView;
    list->m_ItemListGrid = parts.grid;
    list->m_ResizeScrollView = parts.resizer;
    // The button's top edge at -440 stays 30 units below the list, whose 860 units of height
    // around 20 end at -410. Growing the region downwards uses up that gap.
    engine::Node* more = high->CreateChild("MoreOffers");
    list->m_MoreOffersButton = W::TranslateCaption(
        W::AddButton(*more, "Button", "btn_no", "More offers", {-150, -520, 150, -440}, 3),
        CaptionTexts::kMoreOffers);
    // Stores the enclosing node, so switching the group hides the button together with its
    // caption.
    list->m_MoreOffsetGroup = more;
    engine::Node* dummy = high->CreateChild("DummyFund");
    dummy->SetActive(false);
    list->m_DummyFundObject = dummy;
}

void BuildPopup(engine::Node& root) {
    auto* popup = root.AddComponent<KXPopup_InAppShop>();
    W::SetUpRoot(root, *popup, kShopDepth);
    W::AddDim(root);
    W::AddSprite(root, "Window", "popup_bg", {-320, -580, 320, 580}, 1);
    W::Translate(W::AddLabel(root, "Title", "Shop", {-260, 470, 260, 550}, 3, 44), CaptionTexts::kShopTitle);
    W::AddPopupButton(root, *popup, KXPopupEvHandler::kClose, "Close", "btn_close", "X", {230, 480, 300, 550},
                      4);
    // Left empty here: the offer list is a separate template, registered under its own path.
    popup->m_ShopParent = root.CreateChild("ShopParent");
    // The panel is looked up and not added, so this must stay after the step that sets up the
    // root.
    popup->m_Panel = root.GetComponent<engine::ui::UIPanel>();
}

void BuildAdsBuyInduce(engine::Node& root) {
    auto* popup = root.AddComponent<KXPopup_AdsBuyInduce>();
    W::SetUpRoot(root, *popup, kShopDepth);
    W::AddDim(root);
    W::AddSprite(root, "Window", "popup_bg", L::kDialogPanel, 1);
    W::Translate(W::AddLabel(root, "Message", "Remove the ads for good?", L::kDialogMessage, 3, 32),
                 CaptionTexts::kRemoveAds);
    popup->m_BuyButton = W::AddButton(root, "Buy", "btn_yes", "", L::kLeftButton, 4);
    // As a child of the button, the label uses coordinates around the button's own centre, hence a
    // box of the button's size at 0, 0. The cells differ: there the price is a child of the root
    // and repeats the button's box.
    popup->m_BuyPriceLabel = W::AddLabel(
        popup->m_BuyButton->GetNode(), "Price", "Buy",
        engine::ui::Rect::FromCenter(0, 0, L::kLeftButton.Width(), L::kLeftButton.Height()), 5, 30);
    W::TranslateCaption(W::AddPopupButton(root, *popup, KXPopupEvHandler::kClose, "Close", "btn_no", "Later",
                                          L::kRightButton, 4),
                        CaptionTexts::kLater);
}

// Reuses BuildCell so that a bought item looks just like its offer, then switches off what belongs
// to buying. The cell starts hidden until the popup picks the one that fits.
KXUIInAppShopItemObject* AddResultCell(engine::Node& window, const char* name, const char* background) {
    engine::Node* node = window.CreateChild(name);
    BuildCell(*node, background);
    node->SetActive(false);
    // What was bought, not a second offer: no price button.
    auto* cell = node->GetComponent<KXUIInAppShopItemObject>();
    // The price needs its own switch, since it is a sibling of the button and would otherwise stay
    // on screen.
    cell->m_Button->GetNode().SetActive(false);
    cell->m_PriceLabel->GetNode().SetActive(false);
    return cell;
}

void BuildCashShopGetResult(engine::Node& root) {
    auto* popup = root.AddComponent<KXPopup_CashShopGetResult>();
    W::SetUpRoot(root, *popup, kShopResultDepth);
    W::AddDim(root);
    W::AddSprite(root, "Window", "popup_bg", L::kDialogPanel, 1);
    W::Translate(W::AddLabel(root, "Title", "Thank you!", L::kDialogTitle, 3, 40), CaptionTexts::kThankYou);
    popup->m_Sound = root.CreateChild("Sound")->AddComponent<KXUISound>();
    // None of the three cells is given a position, so they lie on the same spot and one at a time
    // is meant to show.
    popup->m_OnceItemObject = AddResultCell(root, "OnceItem", "shop_cell_once");
    popup->m_BundleItemObject = AddResultCell(root, "BundleItem", "shop_cell_bundle");
    popup->m_SimpleItemObject = AddResultCell(root, "SimpleItem", "shop_cell_simple");
    W::TranslateCaption(W::AddPopupButton(root, *popup, KXPopupEvHandler::kConfirm, "OK", "btn_yes", "OK",
                                          L::kSingleButton, 4),
                        CaptionTexts::kOk);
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
    // Serves only to look up the popups' paths, so a local table is enough; it is initialized
    // before the first GetPath.
    PopupTemplateTable table;
    table.Initialize();
    engine::TemplateRegistry::Register(table.GetPath(PopupKind::InAppShop), &BuildPopup);
    engine::TemplateRegistry::Register(table.GetPath(PopupKind::AdsBuyInduce), &BuildAdsBuyInduce);
    engine::TemplateRegistry::Register(table.GetPath(PopupKind::CashShopGetResult), &BuildCashShopGetResult);
}

}  // namespace kx

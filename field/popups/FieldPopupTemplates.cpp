/*
 * Builds the node trees of the field's popups in code and registers one builder for each popup
 * kind, under the path the popup table gives for that kind. A builder adds the popup component to
 * the root, lays out the widgets and stores those the popup needs later in the component's fields.
 * Most builders start with AddWindow, which also makes the node the buttons go under, and end by
 * adding a close or confirm button. The balloon and the list of all buildings set up their roots
 * themselves because their layout differs.
 */
#include "field/popups/FieldPopupTemplates.h"

#include "engine/TemplateRegistry.h"
#include "engine/ui/BoxCollider.h"
#include "field/popups/KXPopup_BuildingBoost.h"
#include "field/popups/KXPopup_FreeBuildingMakeCountUpgrade.h"
#include "field/popups/KXPopup_GoldBoost.h"
#include "field/popups/KXPopup_IngameBuildingAllInfo.h"
#include "field/popups/KXPopup_IngameBuildingBalloon.h"
#include "field/popups/KXPopup_ItemGetResult.h"
#include "field/popups/KXPopup_MakeNewBuilding.h"
#include "field/popups/KXPopup_MaterialBoost.h"
#include "field/popups/KXPopup_UseGoldBoxQuestion.h"
#include "field/popups/RewardItemIconTemplate.h"
#include "foundation/sound/players/KXUISound.h"
#include "popups/core/framework/KXPopupEvHandler.h"
#include "popups/core/framework/PopupTemplateTable.h"
#include "popups/core/templates/CaptionTexts.h"
#include "popups/core/templates/PopupLayout.h"
#include "popups/core/templates/PopupWidgets.h"

namespace kx {

namespace {

using L = PopupLayout;
using W = PopupWidgets;
using engine::ui::Rect;

// Every popup root here is set up with this depth. Inside a popup the widgets use small depths of
// their own: 1 for the panel or bubble, 2 or 3 for icons, 3 for text and 4 for buttons.
constexpr int kWindowDepth = 100;
constexpr int kTitleSize = 44;
constexpr int kTextSize = 32;
constexpr int kOfferTextSize = 28;
constexpr engine::ui::Color kNotEnoughColour{1.0f, 0.45f, 0.40f, 1};
// Rects read left, bottom, right, top around the parent's origin, with y growing upwards. This one
// is 140 by 140 with its centre at (0, 60).
constexpr Rect kIcon{-70, -10, 70, 130};
// Shared by the value or description line of several popups, so a change here moves all of them.
constexpr Rect kValue{-260, -110, 260, -30};
// The icon is 48 by 48 with its centre at y -70, the middle of kPriceValue's band from -110 to
// -30. The number starts at x -14, which is 12 to the right of the icon's edge.
constexpr Rect kPriceIcon{-74, -94, -26, -46};
constexpr Rect kPriceValue{-14, -110, 260, -30};
// "Common_ItemGet" of the sound table.
constexpr const char* kItemGetSoundId = "679683";

// The dimmed screen and the panel with its title (in the game's language when it names a text id); buttons
// go under "Window/Buttons".
engine::Node* AddWindow(engine::Node& root, KXPopupObject& popup, const std::string& title,
                        uint32_t titleText) {
    W::SetUpRoot(root, popup, kWindowDepth);
    W::AddDim(root);
    engine::Node* window = root.CreateChild("Window");
    W::AddSprite(*window, "Panel", "popup_panel", L::kDialogPanel, 1);
    engine::ui::UILabel* label = W::AddLabel(*window, "Title", title, L::kDialogTitle, 3, kTitleSize);
    // Zero means there is no text id and the title stays as passed. The item result popups use
    // this and put their own name label in the title's place.
    if (titleText != 0) {
        W::Translate(label, titleText);
    }
    // Buttons finds this node by its name, so it has to exist before any button is added.
    window->CreateChild("Buttons");
    return window;
}

// The result of Find is used unchecked, so the window must be one made by AddWindow.
engine::Node& Buttons(engine::Node& window) {
    return *window.Find("Buttons");
}

// The close action is given to the button right here, so the popup keeps no field for it. Ad and
// buy buttons are stored in fields instead, so that the popup can bind its own click to them, as
// KXPopup_BuildingBoost does in OnInitialize.
void AddClose(engine::Node& window, KXPopupObject& popup) {
    W::AddPopupButton(Buttons(window), popup, KXPopupEvHandler::kClose, "Close", "btn_close", "X",
                      L::kCornerCloseButton, 4);
}

void BuildGoldBoost(engine::Node& root) {
    auto* popup = root.AddComponent<KXPopup_GoldBoost>();
    engine::Node* window = AddWindow(root, *popup, "Gold boost", CaptionTexts::kGoldBoost);
    W::AddSprite(*window, "Icon", "Field_GoldBoost", kIcon, 2);
    popup->m_GoldLabel = W::AddLabel(*window, "Gold", "", kValue, 3, kTextSize);
    popup->m_AdsButton = W::TranslateCaption(
        W::AddButton(Buttons(*window), "Ads", "btn_ads", "Watch", L::kSingleButton, 4), CaptionTexts::kWatch);
    AddClose(*window, *popup);
}

void BuildBuildingBoost(engine::Node& root) {
    auto* popup = root.AddComponent<KXPopup_BuildingBoost>();
    engine::Node* window = AddWindow(root, *popup, "Building boost", CaptionTexts::kBuildingBoost);
    // This sprite also marks the place of the offered building: when the popup is initialised it
    // builds its picture on this node and disables the sprite.
    popup->m_BuildingIcon = W::AddSprite(*window, "Icon", "Field_BtnBuildingBoost", kIcon, 2);
    popup->m_DescLabel = W::AddLabel(*window, "Desc", "", kValue, 3, kTextSize);
    popup->m_AdsButton = W::TranslateCaption(
        W::AddButton(Buttons(*window), "Ads", "btn_ads", "Watch", L::kSingleButton, 4), CaptionTexts::kWatch);
    AddClose(*window, *popup);
}

void BuildFreeBuildingUpgrade(engine::Node& root) {
    auto* popup = root.AddComponent<KXPopup_FreeBuildingMakeCountUpgrade>();
    engine::Node* window = AddWindow(root, *popup, "Free buildings", CaptionTexts::kFreeBuildings);
    // The current count, the arrow and the next count share one line and meet at x -40 and 40, so
    // the arrow stays in the middle whatever the numbers are.
    popup->m_CurrCountLabel = W::AddLabel(*window, "Current", "", {-260, 20, -40, 110}, 3, kTitleSize);
    W::AddLabel(*window, "Arrow", ">", {-40, 20, 40, 110}, 3, kTitleSize);
    popup->m_NextCountLabel = W::AddLabel(*window, "Next", "", {40, 20, 260, 110}, 3, kTitleSize);
    // The button, the price icon and the price hang from one node, so a single SetActive in the
    // popup's Refresh hides all three once the maximum is reached.
    engine::Node* upgrade = Buttons(*window).CreateChild("Upgrade");
    popup->m_UpgradeBtnGroup = upgrade;
    popup->m_BuyButton = W::TranslateCaption(
        W::AddButton(*upgrade, "Buy", "btn_yes", "Upgrade", L::kSingleButton, 4), CaptionTexts::kUpgrade);
    // The price is in material: its icon stands left of the number.
    W::AddSprite(*upgrade, "PriceIcon", "Goods_Material", kPriceIcon, 3);
    popup->m_BuyPriceLabel = W::AddLabel(*upgrade, "Price", "", kPriceValue, 3, kTextSize);
    popup->m_BuyPriceLabel->alignment = engine::ui::UILabel::Alignment::Left;
    // The counterpart of the Upgrade node: Refresh shows exactly one of the two. That is why this
    // text may use the same band as the price, y -110 to -30.
    engine::Node* maxed = window->CreateChild("Max");
    W::Translate(W::AddLabel(*maxed, "Text", "MAX", kValue, 3, kTitleSize), CaptionTexts::kMax);
    popup->m_UpgradeMaxGroup = maxed;
    AddClose(*window, *popup);
}

void BuildMakeNewBuilding(engine::Node& root) {
    auto* popup = root.AddComponent<KXPopup_MakeNewBuilding>();
    engine::Node* window = AddWindow(root, *popup, "New building", CaptionTexts::kNewBuilding);
    // Only a bare node at (0, 50) is made here, with no sprite of its own; the popup gets it as
    // the parent for the icon.
    engine::Node* icon = window->CreateChild("Icon");
    icon->GetTransform().SetLocalPosition({0, 50, 0});
    popup->m_RewadItemIconParent = icon;
    popup->m_ItemNameLabel = W::AddLabel(*window, "Name", "", {-260, -80, 260, -30}, 3, kTextSize);
    popup->m_ItemDescLabel = W::AddLabel(*window, "Desc", "", {-260, -130, 260, -85}, 3, 24);
    W::TranslateCaption(W::AddPopupButton(Buttons(*window), *popup, KXPopupEvHandler::kConfirm, "OK",
                                          "btn_yes", "OK", L::kSingleButton, 4),
                        CaptionTexts::kOk);
}

// The balloon has no dim, panel, title or buttons, so it does not go through AddWindow. Its nodes
// nest as Position, ScreenOffset, Scale and then the rows, so moving an outer node carries
// everything inside it. The bubble is a sibling of Scale, so scaling that node changes the rows
// but not the bubble.
void BuildBalloon(engine::Node& root) {
    auto* popup = root.AddComponent<KXPopup_IngameBuildingBalloon>();
    W::SetUpRoot(root, *popup, kWindowDepth);
    engine::Node* catcher = root.CreateChild("TouchCatcher");
    popup->m_TouchCatcher = catcher;
    engine::Node* position = root.CreateChild("Position");
    popup->m_PosTransform = position;
    engine::Node* offset = position->CreateChild("ScreenOffset");
    popup->m_ScreenOffsetaTransform = offset;
    // As tall as a row of icons and their levels: over a building of the top row it stays under the goods
    // bar.
    popup->m_BGSprite = W::AddSprite(*offset, "Bubble", "popup_balloon", {-240, 0, 240, 200}, 1);
    engine::Node* scale = offset->CreateChild("Scale");
    popup->m_ScaleTransform = scale;
    // The items are stored by index and not appended, so this count must not exceed the size of
    // m_InfoItems.
    for (int i = 0; i < 3; ++i) {
        engine::Node* row = scale->CreateChild("Row" + std::to_string(i));
        // The rows stand at x -150, 0 and 150. With y 110 an icon spans 50 to 170 and its level 0
        // to 40, both inside the bubble's height of 200.
        row->GetTransform().SetLocalPosition({-150.0f + 150.0f * static_cast<float>(i), 110, 0});
        auto* item = row->AddComponent<KXUIBuildingInfoItemObject>();
        item->m_IconSprite = W::AddSprite(*row, "Icon", "", {-60, -60, 60, 60}, 2);
        // The silhouette has the same box and depth as the icon, so it covers exactly the same
        // place; its colour is set to black at 0.8 alpha.
        item->m_SilhouetteIconSprite = W::AddSprite(*row, "Silhouette", "", {-60, -60, 60, 60}, 2);
        item->m_SilhouetteIconSprite.Get()->SetColor({0, 0, 0, 0.8f});
        item->m_LevelLabel = W::AddLabel(*row, "Level", "", {-60, -110, 60, -70}, 3, 28);
        popup->m_InfoItems[static_cast<size_t>(i)] = item;
    }
}

// Sets up its own root and window because it needs a panel of 640 by 1120 instead of the dialog
// panel that AddWindow draws.
void BuildAllInfo(engine::Node& root) {
    auto* popup = root.AddComponent<KXPopup_IngameBuildingAllInfo>();
    W::SetUpRoot(root, *popup, kWindowDepth);
    W::AddDim(root);
    engine::Node* window = root.CreateChild("Window");
    engine::ui::UISprite* panel = W::AddSprite(*window, "Panel", "popup_panel", {-320, -560, 320, 560}, 1);
    // A touch on the panel keeps the popup open; one on the dim around it closes it.
    panel->GetNode().AddComponent<engine::ui::BoxCollider>();
    popup->m_BG = &panel->GetNode();
    W::Translate(W::AddLabel(*window, "Title", "Buildings", {-280, 460, 280, 540}, 3, kTitleSize),
                 CaptionTexts::kBuildings);
    for (int i = 0; i < KXPopup_IngameBuildingAllInfo::kTopLevel; ++i) {
        engine::Node* row = window->CreateChild("Row" + std::to_string(i));
        row->GetTransform().SetLocalPosition(
            {-225.0f + 150.0f * static_cast<float>(i % 4), 360.0f - 180.0f * static_cast<float>(i / 4), 0});
        auto* item = row->AddComponent<KXUIBuildingInfoItemObject>();
        item->m_IconSprite = W::AddSprite(*row, "Icon", "", {-55, -55, 55, 55}, 2);
        item->m_SilhouetteIconSprite = W::AddSprite(*row, "Silhouette", "", {-55, -55, 55, 55}, 2);
        item->m_SilhouetteIconSprite.Get()->SetColor({0, 0, 0, 0.8f});
        item->m_LevelLabel = W::AddLabel(*row, "Level", "", {-55, -95, 55, -60}, 3, 26);
        popup->m_BuildingInfoUIItemList.emplace_back(item);
    }
    // AddWindow was not used, so the node that Find looks up just below has to be made here.
    window->CreateChild("Buttons");
    // The button sits in the top right corner of this panel, 10 in from its right edge and 20
    // below its top. The popup keeps the button's node, not the button.
    popup->m_CloseButton = &W::AddPopupButton(*window->Find("Buttons"), *popup, KXPopupEvHandler::kClose,
                                              "Close", "btn_close", "X", {250, 480, 310, 540}, 4)
                                ->GetNode();
}

// Moves the node to the centre of the box and gives the template a box of the same size around
// zero, so the origin of the node is the middle of the icon. A box centred on (65, 40) puts the
// node at (65, 40).
KXUIRewardItemIcon* AddRewardIcon(engine::Node& parent, const std::string& name, const Rect& box) {
    engine::Node* node = parent.CreateChild(name);
    node->GetTransform().SetLocalPosition({(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2, 0});
    return RewardItemIconTemplate::Build(*node, Rect::FromCenter(0, 0, box.Width(), box.Height()));
}

// The item-get sound, played by the popups when they show.
KXUISound* AddItemGetSound(engine::Node& root) {
    auto* sound = root.CreateChild("Sound")->AddComponent<KXUISound>();
    sound->SaveSoundID = kItemGetSoundId;
    // The Custom trigger leaves the start to the popup, which gets the component in m_Sound.
    sound->trigger = SoundTrigger::Custom;
    return sound;
}

void BuildItemGetResult(engine::Node& root) {
    auto* popup = root.AddComponent<KXPopup_ItemGetResult>();
    engine::Node* window = AddWindow(root, *popup, "", 0);
    engine::Node* iconParent = window->CreateChild("RewardIconParent");
    // The parent is placed at the centre of kIcon, which works out as (0, 60), so an icon built
    // around its origin fills the usual icon place.
    iconParent->GetTransform().SetLocalPosition({(kIcon.x0 + kIcon.x1) / 2, (kIcon.y0 + kIcon.y1) / 2, 0});
    popup->m_RewadItemIconParent = iconParent;
    popup->m_ItemNameLabel = W::AddLabel(*window, "Name", "", L::kDialogTitle, 3, kTitleSize);
    popup->m_ItemDescLabel = W::AddLabel(*window, "Desc", "", kValue, 3, 24);
    popup->m_Sound = AddItemGetSound(root);
    W::TranslateCaption(W::AddPopupButton(Buttons(*window), *popup, KXPopupEvHandler::kConfirm, "OK",
                                          "btn_yes", "OK", L::kSingleButton, 4),
                        CaptionTexts::kOk);
}

void BuildItemListGetResult(engine::Node& root) {
    auto* popup = root.AddComponent<KXPopup_ItemListGetResult>();
    engine::Node* window = AddWindow(root, *popup, "", 0);
    popup->m_ItemNameLabel = W::AddLabel(*window, "Name", "", L::kDialogTitle, 3, kTitleSize);
    popup->m_ItemDescLabel = W::AddLabel(*window, "Desc", "", kValue, 3, 24);
    popup->m_Sound = AddItemGetSound(root);
    // Unlike the single result, which only gets a parent node, this popup has its four icons built
    // in advance. Their centres are at x -195, -65, 65 and 195, so the line is centred in the
    // window.
    for (int i = 0; i < 4; ++i) {
        const float x = -195.0f + 130.0f * static_cast<float>(i);
        popup->m_RewardItemIconList.emplace_back(AddRewardIcon(
            *window, "RewardIcon" + std::to_string(i),
            Rect::FromCenter(x, 40, RewardItemIconTemplate::kSize, RewardItemIconTemplate::kSize)));
    }
    W::TranslateCaption(W::AddPopupButton(Buttons(*window), *popup, KXPopupEvHandler::kConfirm, "OK",
                                          "btn_yes", "OK", L::kSingleButton, 4),
                        CaptionTexts::kOk);
}

void BuildMaterialBoost(engine::Node& root) {
    auto* popup = root.AddComponent<KXPopup_MaterialBoost>();
    engine::Node* window = AddWindow(root, *popup, "Material boost", CaptionTexts::kMaterialBoost);
    W::AddSprite(*window, "Icon", "Goods_Material", kIcon, 2);
    popup->m_RewardLabel = W::AddLabel(*window, "Reward", "", kValue, 3, kTextSize);
    popup->m_AdsButton = W::TranslateCaption(
        W::AddButton(Buttons(*window), "Ads", "btn_ads", "Watch", L::kSingleButton, 4), CaptionTexts::kWatch);
    AddClose(*window, *popup);
}

// One line of the gold box offer: the gold icon (or none), what the number is, and the number.
engine::ui::UILabel* AddOfferRow(engine::Node& window, const std::string& name, float top, bool goldIcon,
                                 const std::string& caption, uint32_t captionText) {
    engine::Node* row = window.CreateChild(name);
    if (goldIcon) {
        // The icon is 44 by 44 and keeps 3 free above and below: with top 70 the row spans y 20 to
        // 70 and the icon 23 to 67.
        W::AddSprite(*row, "Icon", "icon_gold", {-250, top - 47, -206, top - 3}, 3);
    }
    // The caption starts at x -196 with or without an icon, so the captions of all rows line up.
    engine::ui::UILabel* what = W::Translate(
        W::AddLabel(*row, "Caption", caption, {-196, top - 50, 60, top}, 3, kOfferTextSize), captionText);
    what->alignment = engine::ui::UILabel::Alignment::Left;
    // The value begins where the caption's box ends, at x 60, and is aligned to the right, so the
    // numbers of all rows end at x 250.
    engine::ui::UILabel* value = W::AddLabel(*row, "Value", "", {60, top - 50, 250, top}, 3, kOfferTextSize);
    value->alignment = engine::ui::UILabel::Alignment::Right;
    return value;
}

// The offer when the stage is about to be lost: what the box does, its price and the player's gold, the
// boxes left, and a button that says it buys and goes on (greyed, with the reason, without the gold).
void BuildUseGoldBoxQuestion(engine::Node& root) {
    auto* popup = root.AddComponent<KXPopup_UseGoldBoxQuestion>();
    engine::Node* window = AddWindow(root, *popup, "Gold box", CaptionTexts::kGoldBox);
    W::Translate(W::AddLabel(*window, "Offer", "Buy a gold box and pick a skill to keep playing.",
                             {-270, 78, 270, 146}, 3, kOfferTextSize),
                 CaptionTexts::kGoldBoxOffer);
    // The rows start at 70, 10 and -50. Each is 50 tall, which leaves 10 between them, and the
    // last ends at -100, just above the reason text at -104. A taller row or a fourth one would
    // run into that text.
    popup->m_NeedGoldLabel = AddOfferRow(*window, "Price", 70, true, "Price", CaptionTexts::kPrice);
    popup->m_CurrGoldLabel = AddOfferRow(*window, "Gold", 10, true, "Your gold", CaptionTexts::kYourGold);
    popup->m_GoldBoxCountLabel =
        AddOfferRow(*window, "Count", -50, false, "Boxes left", CaptionTexts::kBoxesLeft);
    // The play button gets a node of its own, so it can be switched without touching the close
    // button, which AddClose puts directly under Buttons.
    engine::Node* use = Buttons(*window).CreateChild("Use");
    popup->m_UseGoldBoxGroup = use;
    popup->m_PlayButton = W::TranslateCaption(
        W::AddButton(*use, "Play", "btn_yes", "Buy and go on", {-170, -230, 170, -140}, 4),
        CaptionTexts::kBuyAndGoOn);
    // The reason hangs from the window and not from the Use node, so it can be shown whatever the
    // state of the button group. It fills y -138 to -104, right above the button's top at -140.
    engine::Node* notEnough = window->CreateChild("NotEnough");
    engine::ui::UILabel* reason = W::Translate(
        W::AddLabel(*notEnough, "Text", "Not enough gold", {-260, -138, 260, -104}, 3, kOfferTextSize - 2),
        CaptionTexts::kNotEnoughGold);
    reason->SetColor(kNotEnoughColour);
    popup->m_NotEnoughCoinGroup = notEnough;
    AddClose(*window, *popup);
}

// The path comes from the popup table, so no path is written out here, and the table is
// initialised before it is asked. The builder is a plain function pointer that can capture
// nothing, so whatever it needs it must reach from the root it is given.
void Register(PopupKind kind, void (*builder)(engine::Node&)) {
    PopupTemplateTable table;
    table.Initialize();
    engine::TemplateRegistry::Register(table.GetPath(kind), builder);
}

}  // namespace

void FieldPopupTemplates::RegisterAll() {
    // The reward icon is not a popup kind and has no entry below, so it registers itself.
    RewardItemIconTemplate::Register();
    // The builders are local to this source file, so a new popup needs a line here as well as its
    // builder; without one nothing could reach the builder.
    Register(PopupKind::GoldBoost, &BuildGoldBoost);
    Register(PopupKind::BuildingBoost, &BuildBuildingBoost);
    Register(PopupKind::FreeBuildingMakeCountUpgrade, &BuildFreeBuildingUpgrade);
    Register(PopupKind::MakeNewBuilding, &BuildMakeNewBuilding);
    Register(PopupKind::IngameBuildingBalloon, &BuildBalloon);
    Register(PopupKind::ItemGetResult, &BuildItemGetResult);
    Register(PopupKind::ItemListGetResult, &BuildItemListGetResult);
    Register(PopupKind::MaterialBoost, &BuildMaterialBoost);
    Register(PopupKind::IngameBuildingAllInfo, &BuildAllInfo);
    Register(PopupKind::UseGoldBoxQuestion, &BuildUseGoldBoxQuestion);
}

}  // namespace kx

/*
 * Builds the in-game popups and skill items in code and registers each builder under the path its
 * template is loaded by. The popup builders share one pattern: they add the popup component to the
 * root, set the root up with its depth, add the common window, and then store the parts they
 * create in the component's fields. The two item builders do the same on a smaller scale through
 * BuildSkillItem. Those fields are the link to the run-time code, so a part that is created but
 * not stored can only be reached by its node path.
 */
#include "ingameui/popups/templates/IngamePopupTemplates.h"

#include <string>

#include "boardview/views/CellViewTemplates.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIGrid.h"
#include "foundation/sound/players/KXUISound.h"
#include "ingameui/popups/pause/KXPopup_IngamePause.h"
#include "ingameui/popups/result/KXPopup_LevelResult.h"
#include "ingameui/popups/skillexplain/KXPopup_IngameSkillExplain.h"
#include "ingameui/popups/skillselect/KXPopup_SkillSelect.h"
#include "ingameui/popups/skillselect/KXUIRankSelectSkillObject.h"
#include "ingameui/popups/skillselect/KXUISelectSkillObject.h"
#include "ingameui/popups/templates/IngamePopupLayout.h"
#include "popups/core/framework/PopupTemplateTable.h"
#include "popups/core/templates/CaptionTexts.h"
#include "popups/core/templates/PopupWidgets.h"
#include "uikit/anim/KXValueAnimation.h"

namespace kx {
namespace {

using L = IngamePopupLayout;
using W = PopupWidgets;

constexpr int kTitleSize = 44;
constexpr int kTextSize = 32;
constexpr engine::ui::Color kBonusColour{1.0f, 0.85f, 0.3f, 1};

// The two nodes the builders hang their parts on; buttons is a child of window.
struct Window {
    engine::Node* window = nullptr;
    engine::Node* buttons = nullptr;
};

// The dim goes on the root, beside the window and not inside it, so an effect on the window node,
// such as the skill select's fade, is not placed on the dim. The panel has depth 1 and the title
// 3, which leaves depth 4 for the buttons the builders add on top. The title's node name matters,
// because builders find it as "Title" to translate it.
Window AddWindow(engine::Node& root, const std::string& title) {
    Window parts;
    W::AddDim(root);
    parts.window = root.CreateChild("Window");
    W::AddSprite(*parts.window, "Panel", "popup_panel", L::kPanel, 1);
    W::AddLabel(*parts.window, "Title", title, L::kTitle, 3, kTitleSize);
    parts.buttons = parts.window->CreateChild("Buttons");
    return parts;
}

// The counter sits on the label's own node and writes to that label, so callers can reach the
// label through m_Label, as the bonus percentage does for its colour and alignment.
KXValueAnimation* AddCounter(engine::Node& parent, const std::string& name, const engine::ui::Rect& box) {
    engine::ui::UILabel* label = W::AddLabel(parent, name, "0", box, 3, kTextSize);
    auto* counter = label->GetNode().AddComponent<KXValueAnimation>();
    counter->m_Label = label;
    return counter;
}

// A caption that starts after the symbol its button's picture paints at the left end, so the two never meet.
void PlaceCaptionRightOfSymbol(UIButton& button, const engine::ui::Rect& box) {
    // The button must have been made with a "Caption" child that carries a label, since both are
    // used without a check.
    auto* caption = button.GetNode().Find("Caption")->GetComponent<engine::ui::UILabel>();
    // Moving by half the symbol's width centres the caption in the space that is left. For a
    // button 230 by 100 that is 24 to the right, and the label becomes 230 - 48 - 16 = 166 wide
    // and 84 high, with 8 units free on either side of it.
    caption->GetTransform().SetLocalPosition({L::kSwitchSymbolWidth * 0.5f, 0, 0});
    caption->SetDimensions(static_cast<int>(box.Width() - L::kSwitchSymbolWidth) - 16,
                           static_cast<int>(box.Height()) - 16);
}

// The two switches take their first picture from the popup's own fields for the active state, so
// the template and the popup agree on the sprite names.
void BuildPause(engine::Node& root) {
    auto* popup = root.AddComponent<KXPopup_IngamePause>();
    W::SetUpRoot(root, *popup, L::kPopupDepth);
    Window parts = AddWindow(root, "Pause");
    W::Translate(parts.window->Find("Title")->GetComponent<engine::ui::UILabel>(), CaptionTexts::kPause);
    popup->m_CloseButton = W::AddButton(*parts.buttons, "Close", "btn_close", "X", L::kCornerClose, 4);
    popup->m_BgmButton = W::TranslateCaption(
        W::AddButton(*parts.buttons, "Bgm", popup->m_BGMSP_ButtonActive, "Music", L::kBgmButton, 4),
        CaptionTexts::kMusic);
    popup->m_SfxButton = W::TranslateCaption(
        W::AddButton(*parts.buttons, "Sfx", popup->m_SFXSP_ButtonActive, "Sound", L::kSfxButton, 4),
        CaptionTexts::kSound);
    // The switches change their own picture, so each button needs its sprite as its target.
    for (UIButton* toggle : {popup->m_BgmButton.Get(), popup->m_SfxButton.Get()}) {
        toggle->tweenTarget = &toggle->GetNode();
        // One box serves both switches because only its width and height are read, and both are
        // 230 by 100. If the two ever differ in size, each needs its own box here.
        PlaceCaptionRightOfSymbol(*toggle, L::kBgmButton);
    }
    popup->m_RestartButton = W::TranslateCaption(
        W::AddButton(*parts.buttons, "Restart", "btn_yes", "Restart", L::kRestartButton, 4),
        CaptionTexts::kRestart);
    popup->m_GiveUpButton =
        W::TranslateCaption(W::AddButton(*parts.buttons, "GiveUp", "btn_no", "Give up", L::kGiveUpButton, 4),
                            CaptionTexts::kGiveUp);
}

// Texts are added in English and then passed to Translate or TranslateCaption with their caption
// key; the counters and the building's level have no key, as their text is a value.
void BuildLevelResult(engine::Node& root) {
    auto* popup = root.AddComponent<KXPopup_LevelResult>();
    W::SetUpRoot(root, *popup, L::kPopupDepth);
    auto* sound = root.AddComponent<KXUISound>();
    sound->trigger = SoundTrigger::Custom;
    popup->m_SoundUIPlayer = sound;
    Window parts = AddWindow(root, "Result");
    W::Translate(parts.window->Find("Title")->GetComponent<engine::ui::UILabel>(), CaptionTexts::kResult);
    // An empty node that only gives the popup a place to refer to.
    popup->m_AnimGroup = parts.window->CreateChild("AnimGroup");
    engine::ui::UILabel* clear =
        W::Translate(W::AddLabel(*parts.window, "ClearGroup", "Stage clear!", L::kClearLabel, 3, kTitleSize),
                     CaptionTexts::kStageClear);
    // The popup holds the label's node, not the label, so the whole line can be switched on or
    // off.
    popup->m_ClearGroup = &clear->GetNode();
    W::AddSprite(*parts.window, "MaterialIcon", "Goods_Material", L::kMaterialIcon, 3);
    popup->m_ValueAnimation = AddCounter(*parts.window, "Material", L::kMaterialLabel);
    // Caption, building picture, level and percentage all hang under this node, so the bonus can
    // be shown or hidden as one.
    engine::Node* percentage = parts.window->CreateChild("PercentageGroup");
    popup->m_PercentageGroup = percentage;
    W::Translate(
        W::AddLabel(*percentage, "Caption", "Best building bonus", L::kBuildingCaption, 3, kTextSize),
        CaptionTexts::kBestBuildingBonus);
    popup->m_FieldBuildingSprite = W::AddSprite(*percentage, "Building", "", L::kBuildingSprite, 3);
    engine::ui::UILabel* level = W::AddLabel(*percentage, "Level", "", L::kBuildingLevel, 3, kTextSize);
    // Left alignment makes the line read without gaps: the picture ends at x -130, the level
    // starts at -120, and the percentage starts at 10, where the level's box ends.
    level->alignment = engine::ui::UILabel::Alignment::Left;
    popup->m_BuildingLevelLabel = level;
    // "+18%": the bonus reads as what it adds.
    KXValueAnimation* percent = AddCounter(*percentage, "Percent", L::kBonusPercent);
    percent->m_ValueType = ValueType::Percentage;
    percent->m_Label->alignment = engine::ui::UILabel::Alignment::Left;
    percent->m_Label->SetColor(kBonusColour);
    popup->m_FieldBuildingPercentageLabel = percent;
    popup->m_RetryButton = W::TranslateCaption(
        W::AddButton(*parts.buttons, "Retry", "btn_yes", "Retry", L::kRetryButton, 4), CaptionTexts::kRetry);
    popup->m_ExitButton = W::TranslateCaption(
        W::AddButton(*parts.buttons, "Exit", "btn_no", "Exit", L::kExitButton, 4), CaptionTexts::kExit);
    popup->m_AdsButton = W::TranslateCaption(
        W::AddButton(*parts.buttons, "Ads", "btn_ads", "Bonus", L::kAdsButton, 4), CaptionTexts::kBonus);
}

// Builds the window with an empty grid and a small stock of hidden icon movers. The items are not
// made here; they have a template of their own.
void BuildSkillSelect(engine::Node& root) {
    auto* popup = root.AddComponent<KXPopup_SkillSelect>();
    W::SetUpRoot(root, *popup, L::kPopupDepth);
    Window parts = AddWindow(root, "Choose a skill");
    W::Translate(parts.window->Find("Title")->GetComponent<engine::ui::UILabel>(),
                 CaptionTexts::kChooseSkill);
    auto* fade = parts.window->AddComponent<engine::ui::TweenAlpha>();
    fade->from = 0;
    fade->to = 1;
    // Added switched off, so the fade waits until it is played.
    fade->SetEnabled(false);
    popup->m_twAlpha = fade;
    engine::Node* gridNode = parts.window->CreateChild("Grid");
    gridNode->GetTransform().SetLocalPosition({0, L::kGridTop, 0});
    auto* grid = gridNode->AddComponent<engine::ui::UIGrid>();
    grid->pivot = engine::ui::Pivot::Center;
    // Cells of 190 leave 50 units between icons 140 wide. Three centred items stand at -190, 0 and
    // 190, so their icons reach 260 to either side, inside the panel's 320; a fourth would push
    // them to 355.
    grid->cellWidth = L::kItemWidth;
    // Laid out by the popup alone: a layout of its own on its first frame would move the items whose
    // icons are still flying to them.
    grid->SetEnabled(false);
    popup->m_SkillIconGrid = grid;
    // The movers hang on the root and not on the window, which keeps them out of the window's
    // fade.
    engine::Node* movers = root.CreateChild("Movers");
    for (int i = 0; i < L::kIconMovers; ++i) {
        engine::Node* node = movers->CreateChild("Mover" + std::to_string(i));
        auto* mover = node->AddComponent<KXUISelectSkillIconMover>();
        // Depth 10 is above the window's parts (1 to 4) and the select item's (5 and 6), so a
        // flying icon passes in front of them.
        mover->m_IconSprite = W::AddSprite(*node, "Icon", "", L::kMoverIcon, 10);
        // The turn is on the mover's node, the same one the flight moves and scales, and the icon
        // follows as its child. StartDirect gives it its curve and duration.
        auto* turn = node->AddComponent<engine::ui::TweenRotation>();
        turn->SetEnabled(false);
        mover->m_twPos = turn;
        // Hidden at rest, the same state a mover returns to when it arrives.
        node->SetActive(false);
        popup->m_SkillIconMoverContainer.emplace_back(mover);
    }
    popup->m_CloseButton = W::AddButton(*parts.buttons, "Close", "btn_close", "X", L::kCornerClose, 4);
}

// The parts both skill items have: the icon that is tapped, its label and the explain button.
void BuildSkillItem(engine::Node& root, KXUISkillItemBase& item) {
    // Sprite name and caption start empty; SetIcon puts the skill's picture on later.
    UIButton* icon = W::AddButton(root, "Icon", "", "", L::kItemIcon, 5);
    // The button's own sprite is the icon, so the picture and the tap area are one node, and
    // GetIconWorldPos gives the button's position.
    item.m_IconSprite = icon->GetNode().GetComponent<engine::ui::UISprite>();
    item.m_IconButton = icon;
    item.m_Label = W::AddLabel(root, "Label", "?", L::kItemLabel, 6, kTextSize);
    // A short pop from 80 percent to full size in 0.2 seconds. It is on the item's root, so icon,
    // label and buttons grow together, and it stays off until ResetTween plays it.
    auto* pop = root.AddComponent<engine::ui::TweenScale>();
    pop->from = {0.8f, 0.8f, 1};
    pop->to = {1, 1, 1};
    pop->duration = 0.2f;
    pop->SetEnabled(false);
    item.m_tweener = pop;
}

void BuildSelectItem(engine::Node& root) {
    auto* item = root.AddComponent<KXUISelectSkillObject>();
    BuildSkillItem(root, *item);
    // The explain button is made by each item's builder and not by BuildSkillItem, because the two
    // items hang it on different nodes.
    item->m_ExplainButton = W::AddButton(root, "Explain", "btn_info", "?", L::kItemExplain, 6);
    item->m_TutorialFocosObject = root.CreateChild("Focus");
}

void BuildRankItem(engine::Node& root) {
    auto* item = root.AddComponent<KXUIRankSelectSkillObject>();
    BuildSkillItem(root, *item);
    // The tick uses the same box as the explain button and a higher depth, 7 over 6, so it covers
    // the button when both are shown. The template leaves both on; SetCheckSprite and
    // SetActiveExplainGroup choose between them.
    item->m_CheckSprite = W::AddSprite(root, "Check", "chk_tick", L::kItemExplain, 7);
    engine::Node* explain = root.CreateChild("ExplainGroup");
    item->m_ExplainGroup = explain;
    // Placed inside the group, so SetActiveExplainGroup hides the button along with it.
    item->m_ExplainButton = W::AddButton(*explain, "Explain", "btn_info", "?", L::kItemExplain, 6);
}

void BuildSkillExplain(engine::Node& root) {
    auto* popup = root.AddComponent<KXPopup_IngameSkillExplain>();
    W::SetUpRoot(root, *popup, L::kExplainDepth);
    // The title is empty because the skill's name has a label of its own, filled for the skill
    // being explained.
    Window parts = AddWindow(root, "");
    popup->m_SkillSprite = W::AddSprite(*parts.window, "SkillIcon", "", L::kSkillIcon, 3);
    popup->m_SkillNameLabel = W::AddLabel(*parts.window, "SkillName", "", L::kSkillName, 3, kTitleSize);
    popup->m_SkillExplainLabel =
        W::AddLabel(*parts.window, "SkillExplain", "", L::kSkillExplain, 3, kTextSize);
    engine::Node* demo = parts.window->CreateChild("Demo");
    demo->GetTransform().SetLocalPosition({0, L::kDemoBoardY, 0});
    // The scale applies to everything under this node, so a part 100 units wide on the
    // demonstration board is drawn 50 wide. Only x and y shrink.
    demo->GetTransform().SetLocalScale({L::kDemoBoardScale, L::kDemoBoardScale, 1});
    auto* system = demo->AddComponent<KXUISkillExplainSystem>();
    // This is 80 + 10 = 90, so it follows kExplainDepth if that is changed.
    system->m_BlockDepth = L::kDemoBoardDepth;
    system->m_UIBoard = CellViewTemplates::BuildBoard(*demo->CreateChild("Board"));
    system->m_UIEffectParent = demo->CreateChild("Effects");
    engine::Node* skillIcon = demo->CreateChild("SkillIconPosition");
    skillIcon->GetTransform().SetLocalPosition(
        {(L::kSkillIcon.x0 + L::kSkillIcon.x1) / 2, (L::kSkillIcon.y0 + L::kSkillIcon.y1) / 2, 0});
    system->m_SkillIconTransform = skillIcon;
    popup->m_uiSkillExplainSystem = system;
    popup->m_SkillIconGrid = parts.window->CreateChild("SkillIconGrid");
    popup->m_SkillRewardBoostGroup = parts.window->CreateChild("RewardBoost");
    popup->m_CloseButton = W::AddButton(*parts.buttons, "Close", "btn_close", "X", L::kCornerClose, 4);
}

// Takes the path from the popup table, so a template is registered under the path the table gives
// for its kind and the path is not written a second time here.
void Register(PopupKind kind, void (*builder)(engine::Node&)) {
    PopupTemplateTable table;
    table.Initialize();
    engine::TemplateRegistry::Register(table.GetPath(kind), builder);
}

}  // namespace

void IngamePopupTemplates::RegisterAll() {
    Register(PopupKind::IngamePause, &BuildPause);
    Register(PopupKind::LevelResult, &BuildLevelResult);
    Register(PopupKind::SkillSelect, &BuildSkillSelect);
    Register(PopupKind::IngameSkillExplain, &BuildSkillExplain);
    // The items are not popups and have no PopupKind, so they go in under the TemplatePath that
    // their Create functions load. Until this has run, Create has no template to clone from here.
    engine::TemplateRegistry::Register(KXUISelectSkillObject::TemplatePath, &BuildSelectItem);
    engine::TemplateRegistry::Register(KXUIRankSelectSkillObject::TemplatePath, &BuildRankItem);
}

}  // namespace kx

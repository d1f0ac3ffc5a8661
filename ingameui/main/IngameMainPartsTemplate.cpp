/*
 * Builds parts of the in-game main screen in code: the top bar buttons, skip button, focus glow,
 * selection panel, notch strip and common background. Apart from the notch strip, each function
 * stores what it built in fields of the screen passed in, which is how the screen reaches it
 * later. Overlays are built inactive and their tweens disabled, so nothing shows or fades until
 * other code switches it on.
 */
#include "ingameui/main/IngameMainPartsTemplate.h"

#include "app/core/ui/KXCommonBG.h"
#include "boardview/art/IngameArtCatalog.h"
#include "boardview/views/BlockViewArt.h"
#include "boardview/views/CellViewTemplates.h"
#include "engine/Node.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/UIPanel.h"
#include "foundation/text/KXUITextTranslation.h"
#include "ingameui/main/KXUIIngameMain.h"
#include "ingameui/parts/ActorPanelTemplates.h"
#include "ingameui/parts/KXUIIngameBannerBG.h"
#include "popups/core/templates/PopupWidgets.h"

namespace kx {
namespace {

using Rect = engine::ui::Rect;

// Half of the 1280 high screen, so this is the y of its top edge.
constexpr float kScreenHalfHeight = 640;
// Below the board's panels, whose sorting order drops to -2 while a tutorial focuses blocks.
constexpr int kCommonBGSortingOrder = -10;
constexpr int kCommonBGPanelDepth = -100;
// Tied to the item icon's size, so a change there resizes the cancel buttons too.
constexpr int kCancelSize = ActorPanelTemplates::kItemIconSize;

// Added disabled, so the fade waits until the code holding the returned tween starts it.
engine::ui::TweenAlpha* AddFadeIn(engine::Node& node, float seconds) {
    auto* fade = node.AddComponent<engine::ui::TweenAlpha>();
    fade->from = 0;
    fade->to = 1;
    fade->duration = seconds;
    fade->SetEnabled(false);
    return fade;
}

// The box is centred on the node's origin, so placing the node places the middle of the button. It
// starts hidden.
UIButton* AddCancelButton(engine::Node& parent, const char* name) {
    const float half = kCancelSize * 0.5f;
    UIButton* button =
        PopupWidgets::AddButton(parent, name, "UI_SelectCancel", "X", {-half, -half, half, half}, 8);
    button->GetNode().SetActive(false);
    return button;
}

// Buttons are 68 wide and neighbours stand 80 apart, which leaves a gap of 12.
constexpr float kTopBarButtonHalf = 34;
constexpr float kSkipFadeSeconds = 0.3f;

}  // namespace

// The table holds the address of the screen field for each button, so the loop can both build and
// wire it. Two buttons stand on each side, mirrored around the centre.
void IngameMainPartsTemplate::AddTopBarButtons(engine::Node& topBar, KXUIIngameMain& screen) {
    engine::Node* row = topBar.CreateChild("Buttons");
    row->GetTransform().SetLocalPosition({0, kTopBarButtonY, 0});
    const struct {
        const char* name;
        const char* sprite;
        float x;
        engine::Ref<UIButton>* slot;
    } kButtons[] = {
        {"GoToField", "UI_GoToFieldButton", -310, &screen.m_GoToFieldButton},
        {"Restart", "UI_RestartButton", -230, &screen.m_RestartButton},
        {"BuildingInfo", "UI_BuildingInfoButton", 230, &screen.m_BuildingInfoButton},
        {"Option", "UI_PauseButton", 310, &screen.m_OptionButton},
    };
    for (const auto& button : kButtons) {
        // The box is written in the row's coordinates: GoToField at -310 spans from -344 to -276.
        const float h = kTopBarButtonHalf;
        *button.slot = PopupWidgets::AddButton(*row, button.name, button.sprite, "",
                                               {button.x - h, -h, button.x + h, h}, 6);
    }
}

void IngameMainPartsTemplate::AddSkipButton(engine::Node& parent, KXUIIngameMain& screen) {
    engine::Node* node = parent.CreateChild("FinishTimeSkip");
    node->GetTransform().SetLocalPosition({kSkipButtonX, kSkipButtonY, 0});
    // Higher than the focus and selection panels, which use 40 and 60.
    node->AddComponent<engine::ui::UIPanel>()->SetDepth(95);
    auto* skip = node->AddComponent<KXUIIngameSkipBtn>();
    UIButton* button = PopupWidgets::AddButton(*node, "Button", "UI_SkipButton", "", {-100, -40, 100, 40}, 1);
    engine::ui::UILabel* label =
        PopupWidgets::AddLabel(button->GetNode(), "Label", "", {-90, -30, 90, 30}, 2, 34);
    // The label is created empty; its caption comes from the translation component through the
    // text id.
    label->GetNode().AddComponent<KXUITextTranslation>()->SetTranslationUID(kSkipTextId);
    skip->m_Button = button;
    skip->m_Label = label;
    // The button's box fades in with its caption, so it never shows blank while the caption comes.
    skip->m_LabelTweens = {
        engine::Ref<engine::ui::TweenAlpha>(AddFadeIn(label->GetNode(), kSkipFadeSeconds)),
        engine::Ref<engine::ui::TweenAlpha>(AddFadeIn(button->GetNode(), kSkipFadeSeconds))};
    // Hidden after the wiring is complete; the screen switches it on through the stored component.
    node->SetActive(false);
    screen.m_FinishTimeSkipBtn = skip;
}

// Builds a pulsing glow over one cell. The glow node, not the panel's node, is given as the
// position transform, so the panel stays in place while the glow moves.
void IngameMainPartsTemplate::AddFocusBlock(engine::Node& parent, KXUIIngameMain& screen) {
    engine::Node* node = parent.CreateChild("FocusBlock");
    node->AddComponent<engine::ui::UIPanel>()->SetDepth(40);
    auto* focus = node->AddComponent<KXUIIngameFocusBlock>();
    engine::Node* glowNode = node->CreateChild("Glow");
    // Six larger than a cell, so that 3 stick out on each side as a rim.
    auto* glow = BlockViewArt::AddSprite(*glowNode, "Square", IngameArtCatalog::kCellAtlas, "White_All", 1,
                                         CellViewTemplates::kCellSize + 6);
    glow->SetColor({1.0f, 0.95f, 0.45f, 0.55f});
    auto* pulse = glowNode->AddComponent<engine::ui::TweenAlpha>();
    pulse->from = 0.35f;
    pulse->to = 1;
    pulse->duration = 0.5f;
    // Half a second up and half a second back, so a full pulse takes 1 s.
    pulse->style = engine::ui::UITweener::Style::PingPong;
    pulse->SetEnabled(false);
    focus->m_twSelectedBlockAlpha = pulse;
    focus->m_PositionTransform = glowNode;
    node->SetActive(false);
    screen.m_FocusBlock = focus;
}

void IngameMainPartsTemplate::AddBlockSelectInfo(engine::Node& parent, KXUIIngameMain& screen) {
    engine::Node* node = parent.CreateChild("BlockSelectInfo");
    node->AddComponent<engine::ui::UIPanel>()->SetDepth(60);
    auto* info = node->AddComponent<KXUIBlockSelectInfo>();

    engine::Node* panel = node->CreateChild("BlockSelectPanel");
    panel->GetTransform().SetLocalPosition({0, kSelectInfoY, 0});
    engine::ui::UISprite* frame =
        PopupWidgets::AddSprite(*panel, "BG", "UI_SelectInfoBG", {-350, -75, 350, 75}, 1);
    // A list with one entry, as the panel has a single frame to tint.
    info->m_BGContainer = {
        engine::Ref<engine::ui::TweenColor>(frame->GetNode().AddComponent<engine::ui::TweenColor>())};
    info->m_BGContainer.front()->SetEnabled(false);
    info->m_ItemSprite =
        BlockViewArt::AddSprite(*panel, "ItemSprite", IngameArtCatalog::kItemAtlas, "", 3, 110);
    info->m_ItemSprite->GetTransform().SetLocalPosition({-270, 0, 0});
    info->m_ItemNameLabel = PopupWidgets::AddLabel(*panel, "ItemName", "", {-200, 10, 330, 65}, 4, 34);
    engine::ui::UILabel* explain =
        PopupWidgets::AddLabel(*panel, "ItemExplain", "", {-200, -65, 330, 5}, 4, 24);
    info->m_ItemExplainLabel = explain;
    // Despite its name this field holds the fade on the explanation; the label itself is in
    // m_ItemExplainLabel.
    info->m_BlockSelectExplainLabel = AddFadeIn(explain->GetNode(), 0.25f);
    info->m_BlockSelectPanel = panel;

    // The cancel buttons hang on the outer node, so they can be placed freely and stay visible
    // when the panel is hidden.
    info->m_ItemCancelBtn = &AddCancelButton(*node, "ItemCancelBtn")->GetNode();
    info->m_SkillCancelBtn = &AddCancelButton(*node, "SkillCancelBtn")->GetNode();
    node->SetActive(false);
    screen.m_BlockSelectInfo = info;
}

void IngameMainPartsTemplate::AddBannerBG(engine::Node& parent) {
    engine::Node* node = parent.CreateChild("BannerBG");
    node->GetTransform().SetLocalPosition({0, kScreenHalfHeight, 0});
    auto* strip = node->AddComponent<KXUIIngameBannerBG>();
    engine::ui::UISprite* sprite =
        PopupWidgets::AddSprite(*node, "Strip", "UI_BannerBG", {-360, -10, 360, 10}, 0);
    // The node already lies at the screen's top edge. With the sprite at its origin and the pivot
    // at the top, more height extends the strip downwards: 50 would cover 640 to 590.
    sprite->GetTransform().SetLocalPosition({});
    sprite->SetPivot(engine::ui::Pivot::Top);
    sprite->SetEnabled(false);
    strip->m_BGSpriteForNotch = sprite;
}

void IngameMainPartsTemplate::AddCommonBG(engine::Node& parent, KXUIIngameMain& screen) {
    engine::Node* node = parent.CreateChild("CommonBG");
    auto* panel = node->AddComponent<engine::ui::UIPanel>();
    panel->SetSortingOrder(kCommonBGSortingOrder);
    panel->SetDepth(kCommonBGPanelDepth);
    engine::Ref<KXCommonBGLoader> loader(node->AddComponent<KXCommonBGLoader>());
    // One loader stands in both lists, so the field-to-game fade works on the same background as
    // the screen itself.
    screen.m_CommonBGLoaderList = {loader};
    screen.m_FieldToINgameFadeCommonBGLoaderList = {loader};
}

}  // namespace kx

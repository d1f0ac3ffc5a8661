/*
 * Builds the node tree of the tutorial overlay in code and stores its parts in the fields of the
 * KXTutorialMainUI on the root. Register ties Build to the template path; Build makes the touch
 * locker, then the visible root with the indicator, extra-template holder, operator, text box,
 * stage selection and skip button below it. Panels stack these by sorting order: 5 for the
 * dimming, 6 left free for lifted focus targets, 7 for extra templates, 8 for operator, text box
 * and skip button. Anchor nodes have to exist before the parts hung under them.
 */
#include "popups/tutorial/overlay/TutorialMainTemplate.h"

#include <string>

#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/Animation.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Pivot.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UIPanel.h"
#include "popups/core/templates/PopupWidgets.h"
#include "popups/tutorial/overlay/KXTutorialMainUI.h"
#include "popups/tutorial/overlay/KXTutorialStageButton.h"
#include "uikit/tutorial/KXTutorialStringAnimation.h"

namespace kx {
namespace {

using engine::ui::Color;
using engine::ui::Rect;
using W = PopupWidgets;

// Larger than any screen the UI root fits to.
constexpr float kCover = 4096;
constexpr Color kDimColor{0, 0, 0, 0.6f};
constexpr Color kInvisible{1, 1, 1, 0};
// Design screen 720 x 1280, origin at its centre.
constexpr float kHalfHeight = 640;
// Two dialog lines fit the balloon before it grows.
constexpr int kDialogFontSize = 30;
constexpr int kDialogLineSpacing = 6;
// 30 + 6 = 36 units, the label's starting height for one line; two lines take 72 of the balloon's
// 150.
constexpr float kDialogLineHeight = kDialogFontSize + kDialogLineSpacing;
constexpr float kBalloonHeight = 150;
constexpr float kBalloonWidth = 480;
// The words keep inside the balloon's body, clear of its rounded ends and of the tail on its left.
constexpr float kDialogTextWidth = 400;
// The 400-wide text runs from -188 to 212 in a balloon spanning -240 to 240, so 52 units stay free
// on the tail side and 28 on the right.
constexpr float kDialogTextCentreX = 12;
// The skip button sits under the left of the top bar, right of the stage's field and restart buttons and
// below the item's explanation strip that an item step shows over the top bar: clear of the field's goods
// bar and side buttons, of the stage's score box, mission icons and round, and of the operator's dialog at
// either anchor.
constexpr float kSkipCentreX = -110;
constexpr float kSkipCentreY = 452;

// Panels with the same sorting order are told apart by depth: the root has 5 with depth 0, the
// indicator 5 with depth 1.
engine::ui::UIPanel* AddPanel(engine::Node& node, int sortingOrder, int depth) {
    auto* panel = node.AddComponent<engine::ui::UIPanel>();
    panel->SetSortingOrder(sortingOrder);
    panel->SetDepth(depth);
    return panel;
}

// A sprite that takes touches; invisible ones only catch them.
engine::ui::UISprite* AddTouchable(engine::Node& parent, const std::string& name, const std::string& sprite,
                                   const Rect& box, int depth) {
    engine::ui::UISprite* widget = W::AddSprite(parent, name, sprite, box, depth);
    widget->GetNode().AddComponent<engine::ui::BoxCollider>();
    return widget;
}

// The pivot is the edge that faces the hole: the left blocker pivots on its right edge, the top
// one on its bottom edge. Placed by that edge, a blocker extends away from the hole instead of
// over it.
engine::ui::UISprite* AddBlocker(engine::Node& parent, const std::string& name, engine::ui::Pivot pivot,
                                 float width) {
    engine::ui::UISprite* blocker =
        AddTouchable(parent, name, "tutorial_dim", Rect::FromCenter(0, 0, width, kCover), 1);
    blocker->SetPivot(pivot);
    blocker->SetColor(kDimColor);
    return blocker;
}

// One child per TutorialAnchorType: None, Top, Bottom, Middle.
std::vector<engine::Ref<engine::Node>> AddAnchors(engine::Node& parent, const std::string& name) {
    engine::Node* group = parent.CreateChild(name);
    std::vector<engine::Ref<engine::Node>> anchors;
    const struct {
        const char* name;
        float y;
    } places[] = {{"None", 0}, {"Top", kHalfHeight}, {"Bottom", -kHalfHeight}, {"Middle", 0}};
    // The vector index is the anchor type, so the order of places must follow the enum. Top and
    // Bottom lie on the screen's edges at 640 and -640, while None and Middle share the centre.
    for (const auto& place : places) {
        engine::Node* anchor = group->CreateChild(place.name);
        anchor->GetTransform().SetLocalPosition({0, place.y, 0});
        anchors.emplace_back(anchor);
    }
    return anchors;
}

void BuildIndicator(engine::Node& anchor, KXTutorialMainUI& ui) {
    engine::Node* indicator = anchor.CreateChild("Indicator");
    AddPanel(*indicator, KXTutorialMainUI::kSortingOrder, 1);
    ui.m_IndicatorObject = indicator;
    ui.m_twIndicatorLocker = indicator->AddComponent<engine::ui::TweenAlpha>();
    // Left disabled so that the fade does not run until something enables it.
    ui.m_twIndicatorLocker->SetEnabled(false);
    engine::ui::UISprite* mask = W::AddSprite(*indicator, "IndicatorMask", "Texture/Tutorial/RoundMask",
                                              Rect::FromCenter(0, 0, 300, 300), 0);
    mask->SetColor({1, 1, 1, 0.25f});
    ui.m_IndicatorMask = &mask->GetNode();
    ui.m_IndicatorMaskSprite = mask;
    // The side blockers are kCover wide and high, dimming everything left and right of the hole.
    // The top and bottom ones then need only span the hole itself, hence 300, the starting width
    // of the mask.
    ui.m_ColliderLeft = AddBlocker(*indicator, "TutorialLockerLeft", engine::ui::Pivot::Right, kCover);
    ui.m_ColliderRight = AddBlocker(*indicator, "TutorialLockerRight", engine::ui::Pivot::Left, kCover);
    ui.m_ColliderTop = AddBlocker(*indicator, "TutorialLockerTop", engine::ui::Pivot::Bottom, 300);
    ui.m_ColliderBottom = AddBlocker(*indicator, "TutorialLockerBottom", engine::ui::Pivot::Top, 300);
}

void BuildOperator(engine::Node& parent, KXTutorialMainUI& ui) {
    engine::Node* group = parent.CreateChild("Operator");
    AddPanel(*group, KXTutorialMainUI::kSortingOrder + 3, 0);
    ui.m_OperatorObject = group;
    // A full-screen catcher at depth 0, behind the balloon at depth 2 with a collider of its own.
    // The two colliders go to separate fields, so each can be switched without the other.
    engine::ui::UISprite* background = AddTouchable(*group, "OperatorLocker", "tutorial_operator_bg",
                                                    Rect::FromCenter(0, 0, kCover, kCover), 0);
    background->SetColor(kInvisible);
    ui.m_OperatorColliderBG = background->GetNode().GetComponent<engine::ui::BoxCollider>();

    engine::Node* operatorParent = group->CreateChild("OperatorParent");
    ui.m_OperatorParent = operatorParent;
    // The clips move the picture about its holder's origin.
    engine::Node* holder = operatorParent->CreateChild("OperatorTextureRoot");
    // The 200-wide picture covers -340 to -140, and the 480-wide balloon, centred at 100, covers
    // -140 to 340. They meet at -140 and together fit the 720-wide screen, so a change to one
    // width or position calls for a look at the other.
    holder->GetTransform().SetLocalPosition({-240, 0, 0});
    engine::ui::UISprite* picture =
        W::AddSprite(*holder, "OperatorTexture", "tutorial_operator", Rect::FromCenter(0, 0, 200, 260), 1);
    ui.m_OperatorTextureTransform = &picture->GetNode();
    auto* animation = picture->GetNode().AddComponent<engine::ui::Animation>();
    animation->playAutomatically = false;
    ui.m_OperatorAnimation = animation;

    engine::Node* dialog = operatorParent->CreateChild("DialogGroup");
    dialog->GetTransform().SetLocalPosition({100, 0, 0});
    ui.m_OperoatorDialogGroup = dialog;
    engine::ui::UISprite* balloon = AddTouchable(*dialog, "DialogBG", "tutorial_balloon",
                                                 Rect::FromCenter(0, 0, kBalloonWidth, kBalloonHeight), 2);
    ui.m_OperatorCollider = balloon->GetNode().GetComponent<engine::ui::BoxCollider>();
    engine::ui::UILabel* label = W::AddLabel(
        *dialog, "DialogLabel", "",
        Rect::FromCenter(kDialogTextCentreX, 0, kDialogTextWidth, kDialogLineHeight), 3, kDialogFontSize);
    label->SetSpacingY(kDialogLineSpacing);
    // The width stays at 400 and the height follows the wrapped lines. The typewriter below gets
    // both label and balloon because the balloon has to grow with the words.
    label->SetOverflow(engine::ui::UILabel::Overflow::ResizeHeight);
    auto* typewriter = dialog->AddComponent<KXTutorialOperatorDialogStringAnimation>();
    typewriter->m_Label = label;
    typewriter->m_BG = balloon;
    ui.m_DialogStringAnimation = typewriter;
    // On the balloon's lower rim near its right end, wherever the words have grown the balloon to.
    engine::ui::UISprite* alarm =
        W::AddSprite(*dialog, "DialogEndAlarm", "tutorial_end_alarm", Rect::FromCenter(0, 0, 32, 32), 4);
    // Each anchor is a fraction of the balloon's side, 0 for left or bottom and 1 for right or
    // top, plus an offset. The offsets keep the mark 32 x 32: 70 - 38 across and 12 + 20 up, so it
    // straddles the lower rim.
    alarm->leftAnchor.Set(&balloon->GetNode(), 1, -70);
    alarm->rightAnchor.Set(&balloon->GetNode(), 1, -38);
    alarm->bottomAnchor.Set(&balloon->GetNode(), 0, -12);
    alarm->topAnchor.Set(&balloon->GetNode(), 0, 20);
    ui.m_DialogEndAlarmObject = &alarm->GetNode();
}

// The tutorial stage selection: never shown in this game, built so the overlay's parts all exist.
void BuildStageSelection(engine::Node& parent, KXTutorialMainUI& ui) {
    engine::Node* root = parent.CreateChild("TutorialSelectGroupRoot");
    ui.m_TutorialSelectGroupRoot = root;
    engine::Node* group = root->CreateChild("TutorialSelectGroup");
    ui.m_TutorialSelectGroup = group;
    for (int i = 0; i < 2; ++i) {
        engine::Node* node = group->CreateChild("TutorialStage" + std::to_string(i));
        node->GetTransform().SetLocalPosition({-150.0f + 300.0f * static_cast<float>(i), 0, 0});
        auto* button = node->AddComponent<KXTutorialStageButton>();
        // Both backgrounds share one place and depth and start out active together; ActiveUI or
        // DeactiveUI has to run before just one is left.
        button->m_ActiveBG = W::AddSprite(*node, "ActiveBG", "btn_yes", Rect::FromCenter(0, 0, 240, 120), 1);
        button->m_DeactiveBG =
            W::AddSprite(*node, "DeactiveBG", "btn_no", Rect::FromCenter(0, 0, 240, 120), 1);
        auto* skill = node->CreateChild("SkillIcon")->AddComponent<KXTutorialStageSkillIcon>();
        skill->m_IconSprite = W::AddSprite(skill->GetNode(), "Icon", "", Rect::FromCenter(0, 80, 60, 60), 2);
        ui.m_TutorialStageButtonContainer.emplace_back(button);
    }
    // Only the inner group is switched off. Its root stays active, so activating the root alone
    // shows nothing.
    group->SetActive(false);
}

void BuildTextBox(engine::Node& parent, KXTutorialMainUI& ui) {
    ui.m_TextBoxGroupParent = AddAnchors(parent, "TextBoxAnchors");
    // There is one box, and it starts under the None anchor at the centre; the Top, Bottom and
    // Middle nodes start empty.
    engine::Node* box = ui.m_TextBoxGroupParent.front()->CreateChild("TextBox");
    AddPanel(*box, KXTutorialMainUI::kSortingOrder + 3, 0);
    ui.m_TextBoxGroup = box;
    engine::ui::UISprite* background = AddTouchable(*box, "TextOperatorLocker", "tutorial_operator_bg",
                                                    Rect::FromCenter(0, 0, kCover, kCover), 0);
    background->SetColor(kInvisible);
    ui.m_TextOperatorColliderBG = background->GetNode().GetComponent<engine::ui::BoxCollider>();
    engine::ui::UISprite* frame =
        AddTouchable(*box, "TextBoxBG", "tutorial_textbox", Rect::FromCenter(0, 0, 640, 200), 1);
    ui.m_TextOperatorCollider = frame->GetNode().GetComponent<engine::ui::BoxCollider>();
    ui.m_TextBoxLabel = W::AddLabel(*box, "TextBoxLabel", "", Rect::FromCenter(0, 0, 600, 170), 2, 30);
}

}  // namespace

// Has to run before KXTutorialMainUI::Create is called, since that yields none when the template
// is missing.
void TutorialMainTemplate::Register() {
    engine::TemplateRegistry::Register(KXTutorialMainUI::TemplatePath, &TutorialMainTemplate::Build);
}

void TutorialMainTemplate::Build(engine::Node& root) {
    AddPanel(root, KXTutorialMainUI::kSortingOrder, 0);
    auto* ui = root.AddComponent<KXTutorialMainUI>();

    // Beside the root, so it blocks touches between steps while the overlay itself is hidden.
    engine::ui::UISprite* locker =
        AddTouchable(root, "TutorialLocker", "tutorial_locker", Rect::FromCenter(0, 0, kCover, kCover), 0);
    locker->SetColor(kInvisible);
    ui->m_LockObject = &locker->GetNode();

    // What the player sees hangs under this node, so switching it off hides the overlay while the
    // component and the locker on the outer root stay active.
    engine::Node* visible = root.CreateChild("Root");
    ui->m_RootObject = visible;
    ui->m_IndicatorAnchorContainer = AddAnchors(*visible, "IndicatorAnchors");
    BuildIndicator(*ui->m_IndicatorAnchorContainer.front(), *ui);
    engine::Node* prefabs = ui->m_IndicatorAnchorContainer.front()->CreateChild("PrefabList");
    AddPanel(*prefabs, KXTutorialMainUI::kSortingOrder + 2, 0);
    ui->m_PrefabListParent = prefabs;
    BuildOperator(*visible, *ui);
    BuildTextBox(*visible, *ui);
    BuildStageSelection(*visible, *ui);

    // Hung directly under the visible root, not under an anchor, so the button's centre counts
    // from the middle of the screen.
    engine::Node* skip = visible->CreateChild("SkipGroup");
    AddPanel(*skip, KXTutorialMainUI::kSortingOrder + 3, 0);
    ui->m_TutorialSkipBtn = &AddTouchable(*skip, "TutorialSkipBtn", "tutorial_skip",
                                          Rect::FromCenter(kSkipCentreX, kSkipCentreY, 140, 64), 1)
                                 ->GetNode();
}

}  // namespace kx

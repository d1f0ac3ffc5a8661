/*
 * Builds the built-in popups in code. RegisterAll hands one builder function per template to the
 * engine's registry, and a builder fills the root node it is given. The five window popups follow
 * the same order: add the popup component, set up the root with it, add the window, then store
 * pointers to the labels, buttons and groups in the component. The component comes first because
 * the root setup and the button wiring need it. Clicks are wired in two ways: by a handler name on
 * the button, or by putting the button in a list or field of the component.
 */
#include "popups/core/templates/PopupTemplates.h"

#include <string>

#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UIPanel.h"
#include "popups/core/consent/KXPopup_AppEvaluateRequest.h"
#include "popups/core/consent/KXPopup_EUGDPR.h"
#include "popups/core/consent/KXPopup_Terms.h"
#include "popups/core/dialogs/KXPopup_Common.h"
#include "popups/core/dialogs/KXPopup_CommonAutoHide.h"
#include "popups/core/dialogs/KXPopup_Error.h"
#include "popups/core/dialogs/KXUIGlobalError.h"
#include "popups/core/framework/KXPopupEvHandler.h"
#include "popups/core/framework/PopupTemplateTable.h"
#include "popups/core/templates/CaptionTexts.h"
#include "popups/core/templates/PopupLayout.h"
#include "popups/core/templates/PopupWidgets.h"

namespace kx {
namespace {

using L = PopupLayout;
using W = PopupWidgets;

// Panel depths: later kinds of message lie above earlier ones; the toast above every window.
constexpr int kWindowDepth = 100;
constexpr int kErrorDepth = 150;
constexpr int kToastDepth = 300;
constexpr engine::ui::Color kToastBackdrop{0.08f, 0.09f, 0.12f, 0.94f};
// Above every popup, below the input locker's overlay.
constexpr int kGlobalErrorSortingOrder = 9;
constexpr int kTitleSize = 44;
constexpr int kMessageSize = 32;

// What AddWindow hands back to a builder. The pointers refer to nodes and widgets under the root;
// the struct owns none of them. The message stays null when no message box was asked for.
struct Window {
    engine::Node* window = nullptr;
    engine::ui::UILabel* title = nullptr;
    engine::ui::UILabel* message = nullptr;
    engine::Node* buttons = nullptr;
};

// The dimmed screen, the panel with its title and message, and an empty node for the button groups.
Window AddWindow(engine::Node& root, const engine::ui::Rect& panel, const engine::ui::Rect& title,
                 const engine::ui::Rect& message) {
    Window parts;
    // Depths under one root: dim 0, panel 1, texts 3, buttons 4, captions and ticks 5, the terms
    // locker 10. A new part needs a depth that fits between these to lie in the right layer.
    W::AddDim(root);
    parts.window = root.CreateChild("Window");
    W::AddSprite(*parts.window, "Panel", "popup_panel", panel, 1);
    // Title and message start empty. Builders with fixed wording set it right away; the message
    // box, the error box and the global error pass the labels on to their component instead.
    parts.title = W::AddLabel(*parts.window, "Title", "", title, 3, kTitleSize);
    // The terms popup passes an empty rectangle here and adds two text boxes of its own.
    if (!message.IsEmpty()) {
        parts.message = W::AddLabel(*parts.window, "Message", "", message, 3, kMessageSize);
    }
    parts.buttons = parts.window->CreateChild("Buttons");
    return parts;
}

// The group's name becomes part of a button's path, such as Window/Buttons/YesNo/Yes, so renaming
// a group breaks a lookup by that path.
engine::Node* Group(engine::Node& buttons, const std::string& name) {
    return buttons.CreateChild(name);
}

// All three button groups are built into the same strip of the panel: the single button spans x
// -120 to 120 and so overlaps both Yes (-260 to -20) and No (20 to 260). The groups are therefore
// meant to be visible one at a time.
void BuildCommon(engine::Node& root) {
    auto* popup = root.AddComponent<KXPopup_Common>();
    W::SetUpRoot(root, *popup, kWindowDepth);
    Window parts = AddWindow(root, L::kDialogPanel, L::kDialogTitle, L::kDialogMessage);
    popup->m_NameLabel = parts.title;
    popup->m_ContextLabel = parts.message;

    engine::Node* close = Group(*parts.buttons, "Close");
    // This button carries no handler name; the popup reaches it through m_CloseButtons. The other
    // three buttons of this box name their handler instead.
    popup->m_CloseButtons.emplace_back(W::TranslateCaption(
        W::AddButton(*close, "Close", "btn_no", "Close", L::kSingleButton, 4), CaptionTexts::kClose));
    engine::Node* confirm = Group(*parts.buttons, "Confirm");
    W::TranslateCaption(W::AddPopupButton(*confirm, *popup, KXPopupEvHandler::kConfirm, "OK", "btn_yes", "OK",
                                          L::kSingleButton, 4),
                        CaptionTexts::kOk);
    engine::Node* yesNo = Group(*parts.buttons, "YesNo");
    UIButton* yes = W::TranslateCaption(W::AddPopupButton(*yesNo, *popup, KXPopupEvHandler::kConfirm, "Yes",
                                                          "btn_yes", "Yes", L::kLeftButton, 4),
                                        CaptionTexts::kYes);
    // Within this box the sound component sits on Yes alone, and the popup keeps the pointer so it
    // can reach it without searching the tree.
    popup->m_YesButtonSound = yes->GetNode().AddComponent<KXUISound>();
    W::TranslateCaption(
        W::AddPopupButton(*yesNo, *popup, KXPopupEvHandler::kClose, "No", "btn_no", "No", L::kRightButton, 4),
        CaptionTexts::kNo);
    // Position tells the groups apart: 0 is Close, 1 Confirm, 2 YesNo. Rearranging the list
    // changes which group an index picks.
    popup->m_ButtonGroupContainer = {close, confirm, yesNo};
}

// The one button sits directly under Buttons, without a group, and names kClose rather than
// kConfirm, so OK counts as closing the box.
void BuildError(engine::Node& root) {
    auto* popup = root.AddComponent<KXPopup_Error>();
    W::SetUpRoot(root, *popup, kErrorDepth);
    Window parts = AddWindow(root, L::kDialogPanel, L::kDialogTitle, L::kDialogMessage);
    popup->m_NameLabel = parts.title;
    popup->m_ContextLabel = parts.message;
    W::TranslateCaption(W::AddPopupButton(*parts.buttons, *popup, KXPopupEvHandler::kClose, "OK", "btn_yes",
                                          "OK", L::kSingleButton, 4),
                        CaptionTexts::kOk);
}

// The toast has no window: a message on a dark plate of its own, so it reads over whatever is beneath;
// the two fade in and out together with the toast's panel.
void BuildAutoHide(engine::Node& root) {
    // SetUpRoot is not used here because its fade has a fixed length. The component has to exist
    // before the tween is filled in: its m_ShowTweenDuration is copied, so changing that field
    // later does not by itself change the tween.
    auto* popup = root.AddComponent<KXPopup_CommonAutoHide>();
    root.AddComponent<engine::ui::UIPanel>()->SetDepth(kToastDepth);
    auto* fade = root.AddComponent<engine::ui::TweenAlpha>();
    fade->from = 0;
    fade->to = 1;
    fade->duration = popup->m_ShowTweenDuration;
    fade->SetEnabled(false);
    // Backdrop and message share this holder, so moving it through m_PositionTransform keeps them
    // aligned. Both fill kToastLabel, 600 by 120 units around the holder's origin.
    engine::Node* holder = root.CreateChild("Position");
    engine::ui::UISprite* backdrop = W::AddSprite(*holder, "Backdrop", "popup_panel", L::kToastLabel, 0);
    backdrop->SetColor(kToastBackdrop);
    engine::ui::UILabel* label = W::AddLabel(*holder, "Message", "", L::kToastLabel, 1, kMessageSize);
    label->effectStyle = engine::ui::UILabel::Effect::Outline;
    popup->m_TweenTargetObject = &root;
    popup->m_PositionTransform = holder;
    popup->m_ContextLabel = label;
    popup->m_Backdrop = backdrop;
}

// Makes the box as a button and the mark as a sprite inside it, and returns both through the out
// pointers, which must not be null.
void AddTick(engine::Node& parent, const std::string& name, const engine::ui::Rect& box, UIButton** button,
             engine::ui::UISprite** tick) {
    *button = W::AddButton(parent, name, "chk_box", "", box, 4);
    // Leaves a margin of 12 units on each side: kTermsTick is 100 by 80, so the mark is 76 by 56.
    // The rectangle is centred on zero because the mark's parent is the button's node.
    const engine::ui::Rect inner = engine::ui::Rect::FromCenter(0, 0, box.Width() - 24, box.Height() - 24);
    *tick = W::AddSprite((*button)->GetNode(), "Tick", "chk_tick", inner, 5);
}

void BuildTerms(engine::Node& root) {
    auto* popup = root.AddComponent<KXPopup_Terms>();
    W::SetUpRoot(root, *popup, kWindowDepth);
    Window parts = AddWindow(root, L::kTermsPanel, L::kTermsTitle, {});
    // Translate returns the label it was given, so the English wording of the same id can be set
    // in one chain.
    W::Translate(parts.title, CaptionTexts::kTermsTitle)->SetText("Terms");
    popup->m_TermsLabel = W::AddLabel(*parts.window, "TermsText", "", L::kTermsText, 3, 24);
    popup->m_InfoCollectLabel = W::AddLabel(*parts.window, "InfoCollectText", "", L::kInfoCollectText, 3, 24);

    // Both AddTick calls write to these two variables, so the first pair must be stored in the
    // popup before the second call overwrites it.
    UIButton* button = nullptr;
    engine::ui::UISprite* tick = nullptr;
    AddTick(*parts.buttons, "TermsTick", L::kTermsTick, &button, &tick);
    popup->m_TermsButton = button;
    popup->m_TermsCheckSprite = tick;
    AddTick(*parts.buttons, "InfoCollectTick", L::kInfoCollectTick, &button, &tick);
    popup->m_InfoCollectButton = button;
    popup->m_InfoCollectCheckSprite = tick;
    W::Translate(
        W::AddLabel(*parts.window, "TermsTickCaption", "Agree", L::kTermsTickCaption, 3, kMessageSize),
        CaptionTexts::kIAgree);
    W::Translate(W::AddLabel(*parts.window, "InfoCollectTickCaption", "Agree", L::kInfoCollectTickCaption, 3,
                             kMessageSize),
                 CaptionTexts::kIAgree);

    // Covers the ticks once both are set, so neither can be taken back.
    engine::ui::UISprite* locker = W::AddSprite(*parts.window, "Locker", "popup_locker", L::kTermsPanel, 10);
    locker->SetColor({1, 1, 1, 0.2f});
    // Depth 10 puts the locker above the tick buttons at 4 and their marks at 5, so its collider
    // takes the clicks meant for them. It spans the whole terms panel, not just the two boxes.
    locker->GetNode().AddComponent<engine::ui::BoxCollider>();
    popup->m_LockerGroup = &locker->GetNode();

    // An empty node that marks a place: y -520 lies between the lower edge of the second tick box
    // (-480) and that of the panel (-560).
    engine::Node* offset = parts.window->CreateChild("NoticePosition");
    offset->GetTransform().SetLocalPosition({0, L::kTermsNoticeY, 0});
    popup->m_OffsetTransform = offset;
}

// The buttons here are linked to the popup through its lists and carry no handler name, so a new
// button must be added to one of them to be known to the popup.
void BuildConsent(engine::Node& root) {
    auto* popup = root.AddComponent<KXPopup_EUGDPR>();
    W::SetUpRoot(root, *popup, kWindowDepth);
    Window parts = AddWindow(root, L::kDialogPanel, L::kDialogTitle, L::kDialogMessage);
    W::Translate(parts.title, CaptionTexts::kPrivacy)->SetText("Privacy");
    W::Translate(parts.message, CaptionTexts::kAdsConsent)
        ->SetText("We and our partners use data to personalise ads. Do you agree?");
    // The link hangs on Window rather than on a group, so it does not come and go with them. Its
    // lower edge at -130 leaves 10 units to the button row, whose top is -140.
    popup->m_LearnMoreButtons.emplace_back(W::TranslateCaption(
        W::AddButton(*parts.window, "LearnMore", "btn_link", "Learn more", {-120, -130, 120, -90}, 4),
        CaptionTexts::kLearnMore));

    engine::Node* appStart = Group(*parts.buttons, "AppStart");
    popup->m_ConfirmButtons.emplace_back(W::TranslateCaption(
        W::AddButton(*appStart, "Agree", "btn_yes", "Agree", L::kSingleButton, 4), CaptionTexts::kAgree));
    engine::Node* agree = Group(*parts.buttons, "Agree_Disagree");
    popup->m_ConfirmButtons.emplace_back(W::TranslateCaption(
        W::AddButton(*agree, "Disagree", "btn_no", "Disagree", L::kLeftButton, 4), CaptionTexts::kDisagree));
    popup->m_CloseButtons.emplace_back(W::TranslateCaption(
        W::AddButton(*agree, "Agree", "btn_yes", "Agree", L::kRightButton, 4), CaptionTexts::kAgree));
    engine::Node* yesNo = Group(*parts.buttons, "YesNo");
    popup->m_ConfirmButtons.emplace_back(W::TranslateCaption(
        W::AddButton(*yesNo, "Yes", "btn_yes", "Yes", L::kLeftButton, 4), CaptionTexts::kYes));
    popup->m_CloseButtons.emplace_back(W::TranslateCaption(
        W::AddButton(*yesNo, "No", "btn_no", "No", L::kRightButton, 4), CaptionTexts::kNo));
    // Position 0 is AppStart, 1 Agree_Disagree, 2 YesNo.
    popup->m_ButtonGroupContainer = {appStart, agree, yesNo};

    // The corner button is held twice: in m_CloseButtons with the others, and as a node in
    // m_CloseButton so the popup can address it separately. Its "X" gets no translation id.
    UIButton* close = W::AddButton(*parts.window, "CloseButton", "btn_close", "X", L::kCornerCloseButton, 4);
    popup->m_CloseButtons.emplace_back(close);
    popup->m_CloseButton = &close->GetNode();
}

// Three buttons share the panel, so Rate has a rectangle of its own above the row: its lower edge
// is -130, the row's top -140. Rate names a handler, while Later and Never sit in separate fields,
// which keeps the two apart.
void BuildAppEvaluate(engine::Node& root) {
    auto* popup = root.AddComponent<KXPopup_AppEvaluateRequest>();
    W::SetUpRoot(root, *popup, kWindowDepth);
    Window parts = AddWindow(root, L::kDialogPanel, L::kDialogTitle, L::kDialogMessage);
    W::Translate(parts.title, CaptionTexts::kRatingTitle)->SetText("Enjoying the game?");
    W::Translate(parts.message, CaptionTexts::kRatingMessage)->SetText("Please rate us in the store.");
    W::TranslateCaption(W::AddPopupButton(*parts.buttons, *popup, KXPopupEvHandler::kConfirm, "Rate",
                                          "btn_yes", "Rate", {-120, -130, 120, -60}, 4),
                        CaptionTexts::kRate);
    popup->m_AfterRateButton = W::TranslateCaption(
        W::AddButton(*parts.buttons, "Later", "btn_no", "Later", L::kLeftButton, 4), CaptionTexts::kLater);
    popup->m_ExitButton = W::TranslateCaption(
        W::AddButton(*parts.buttons, "Never", "btn_no", "Never", L::kRightButton, 4), CaptionTexts::kNever);
}

// The overlay does not go through SetUpRoot, so it has no fade and no tween target, and its panel
// is placed by sorting order instead of depth.
void BuildGlobalError(engine::Node& root) {
    auto* overlay = root.AddComponent<KXUIGlobalError>();
    auto* panel = root.AddComponent<engine::ui::UIPanel>();
    panel->SetSortingOrder(kGlobalErrorSortingOrder);
    Window parts = AddWindow(root, L::kDialogPanel, L::kDialogTitle, L::kDialogMessage);
    overlay->m_Title = parts.title;
    overlay->m_Context = parts.message;
    engine::Node* confirm = Group(*parts.buttons, "Confirm");
    overlay->m_ConfirmButtons.emplace_back(W::TranslateCaption(
        W::AddButton(*confirm, "OK", "btn_yes", "OK", L::kSingleButton, 4), CaptionTexts::kOk));
    engine::Node* yesNo = Group(*parts.buttons, "YesNo");
    overlay->m_ConfirmButtons.emplace_back(W::TranslateCaption(
        W::AddButton(*yesNo, "Yes", "btn_yes", "Yes", L::kLeftButton, 4), CaptionTexts::kYes));
    overlay->m_CloseButtons.emplace_back(W::TranslateCaption(
        W::AddButton(*yesNo, "No", "btn_no", "No", L::kRightButton, 4), CaptionTexts::kNo));
    // Confirm is at 0 and YesNo at 1 here, while the message box has them at 1 and 2, so an index
    // for one does not fit the other.
    overlay->m_ButtonGroup = {confirm, yesNo};
}

// Takes the path from the template table, so a builder is stored under the same path the table
// gives for its kind. Each call initialises a table of its own and relies on none set up
// elsewhere. Nothing is built here; only the function pointer is passed on.
void Register(PopupKind kind, void (*builder)(engine::Node&)) {
    PopupTemplateTable table;
    table.Initialize();
    engine::TemplateRegistry::Register(table.GetPath(kind), builder);
}

}  // namespace

void PopupTemplates::RegisterAll() {
    Register(PopupKind::Common, &BuildCommon);
    Register(PopupKind::CommonAutoHide, &BuildAutoHide);
    Register(PopupKind::Error, &BuildError);
    Register(PopupKind::Terms, &BuildTerms);
    Register(PopupKind::GDPR, &BuildConsent);
    Register(PopupKind::AppEvaluateRequest, &BuildAppEvaluate);
    // The overlay is registered by its own path constant, without a popup kind or the table.
    engine::TemplateRegistry::Register(KXUIGlobalError::TemplatePath, &BuildGlobalError);
}

}  // namespace kx

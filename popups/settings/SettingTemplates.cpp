/*
 * Builds the node trees of the settings popup, the language list, its row and the confirmation in
 * code, and registers the builders by template path. A builder first adds the component to the
 * root, then creates the children and stores those the component needs in its fields. Boxes are
 * given as smallest x, smallest y, largest x, largest y, so the settings window from -320, -560 to
 * 320, 560 is 640 wide and 1120 high. RegisterAll has to run before these templates can be found
 * in the registry.
 */
#include "popups/settings/SettingTemplates.h"

#include "engine/TemplateRegistry.h"
#include "popups/core/framework/KXPopupEvHandler.h"
#include "popups/core/framework/PopupTemplateTable.h"
#include "popups/core/templates/CaptionTexts.h"
#include "popups/core/templates/PopupLayout.h"
#include "popups/core/templates/PopupWidgets.h"
#include "popups/settings/KXPopup_SelectLanguageConfirm.h"
#include "popups/settings/KXPopup_SelectLanguageList.h"
#include "popups/settings/KXPopup_Setting.h"

namespace kx {
namespace {

using L = PopupLayout;
using W = PopupWidgets;
using Rect = PopupWidgets::Rect;

// The settings popup takes depth 100, the language list 100 + 10 = 110 and the confirmation 120,
// so the list has a higher depth than the popup that opens it.
constexpr int kDepth = 100;
constexpr int kConfirmDepth = 120;

// Returns the wrapper node, not the sprite, so switching that node on or off takes the picture
// with it.
engine::Node* Switch(engine::Node& parent, const char* name, const char* sprite, const Rect& box) {
    engine::Node* node = parent.CreateChild(name);
    W::AddSprite(*node, "Sprite", sprite, box, 5);
    return node;
}

// A row of a switch: caption, button, and its on and off sprites.
UIButton* AddSwitch(engine::Node& root, const char* name, const char* caption, uint32_t captionText, float y,
                    engine::Ref<engine::Node>* on, engine::Ref<engine::Node>* off) {
    // The caption fills the left half of a row 70 high and ends 60 short of the button. Rows set
    // 100 apart therefore leave a gap of 30.
    W::Translate(W::AddLabel(root, std::string(name) + "Caption", caption, {-260, y - 35, 0, y + 35}, 3, 30),
                 captionText);
    // With y = 330 the box is {60, 295, 260, 365}, 200 wide and 70 high, and the pictures' box
    // becomes {-100, -35, 100, 35}.
    const Rect box{60, y - 35, 260, y + 35};
    UIButton* button = W::AddButton(root, name, "btn_toggle", "", box, 3);
    // The pictures are children of the button, so their box is the button's own, about its centre.
    const Rect face = Rect::FromCenter(0, 0, box.Width(), box.Height());
    *on = Switch(button->GetNode(), "On", "toggle_on", face);
    *off = Switch(button->GetNode(), "Off", "toggle_off", face);
    return button;
}

void BuildSetting(engine::Node& root) {
    auto* popup = root.AddComponent<KXPopup_Setting>();
    W::SetUpRoot(root, *popup, kDepth);
    W::AddDim(root);
    W::AddSprite(root, "Window", "popup_bg", {-320, -560, 320, 560}, 1);
    W::Translate(W::AddLabel(root, "Title", "Settings", {-260, 450, 260, 530}, 3, 44),
                 CaptionTexts::kSettingsTitle);
    // Closing goes through the popup's event handler by kClose, so KXPopup_Setting has no field or
    // click method for this button.
    W::AddPopupButton(root, *popup, KXPopupEvHandler::kClose, "Close", "btn_close", "X", {230, 460, 300, 530},
                      4);
    popup->m_BGMButton = AddSwitch(root, "BGM", "Music", CaptionTexts::kMusic, 330,
                                   &popup->m_BGMSP_ButtonActive, &popup->m_BGMSP_ButtonDeactive);
    popup->m_SFXButton = AddSwitch(root, "SFX", "Sound", CaptionTexts::kSound, 230,
                                   &popup->m_SFXSP_ButtonActive, &popup->m_SFXSP_ButtonDeactive);
    popup->m_PushButton = AddSwitch(root, "Push", "Notifications", CaptionTexts::kNotifications, 130,
                                    &popup->m_Push_ButtonActive, &popup->m_Push_ButtonDeactive);
    // Refresh writes the current language's name into the label under this button; the label's box
    // of 520 by 70 matches the button's size.
    popup->m_LanguageButton = W::AddButton(root, "Language", "btn_no", "", {-260, -5, 260, 65}, 3);
    popup->m_LBLanguage =
        W::AddLabel(popup->m_LanguageButton->GetNode(), "Name", "", Rect::FromCenter(0, 0, 520, 70), 5, 30);
    // The button sits under a group node, so Refresh can hide it by switching the group while the
    // button's ref stays set.
    engine::Node* gdpr = root.CreateChild("Gdpr");
    popup->m_GDPRButton =
        W::TranslateCaption(W::AddButton(*gdpr, "Button", "btn_no", "Privacy", {-260, -105, 260, -35}, 3),
                            CaptionTexts::kPrivacy);
    popup->m_GdprGroup = gdpr;
    // Gets no children: it is the counterpart Refresh switches on when the privacy button is
    // hidden, so that place stays blank and the rows below keep their positions.
    popup->m_NoneGdprGroup = root.CreateChild("NoneGdpr");
    engine::Node* restore = root.CreateChild("Restore");
    popup->m_RestoreButton =
        W::TranslateCaption(W::AddButton(*restore, "Button", "btn_no", "Restore", {-260, -205, 260, -135}, 3),
                            CaptionTexts::kRestorePurchases);
    popup->m_RestoreGroup = restore;
    popup->m_NoneRestoreGroup = root.CreateChild("NoneRestore");
    popup->m_QuitButton = W::TranslateCaption(
        W::AddButton(root, "Quit", "btn_no", "Quit", {-260, -305, 260, -235}, 3), CaptionTexts::kQuit);
    popup->m_btnCheatGroup = root.CreateChild("Cheat");
    // The hidden developer spot: a collider in the window's corner under a clear sprite.
    popup->m_DeveloperButton = W::AddButton(root, "Developer", "", "", {-320, -560, -240, -480}, 2);
    // Needs AddButton to have put a UISprite on the button's own node. Ten taps on this spot
    // switch the developer mode.
    popup->m_DeveloperButton->GetNode().GetComponent<engine::ui::UISprite>()->SetAlpha(0);
}

void BuildLanguageItem(engine::Node& root) {
    auto* item = root.AddComponent<KXPopup_SelectLanguageListItem>();
    item->m_Button = W::AddButton(root, "Button", "", "", {-260, -28, 260, 28}, 3);
    engine::Node* unselected = root.CreateChild("Unselect");
    W::AddSprite(*unselected, "Sprite", "language_bg", {-260, -28, 260, 28}, 2);
    engine::Node* selected = root.CreateChild("Select");
    W::AddSprite(*selected, "Sprite", "language_bg_selected", {-260, -28, 260, 28}, 2);
    item->m_LanguageUnselectBG = unselected;
    item->m_LanguageSelectBG = selected;
    item->m_LanguageName = W::AddLabel(root, "Name", "", {-240, -28, 240, 28}, 4, 28);
}

void BuildLanguageList(engine::Node& root) {
    auto* popup = root.AddComponent<KXPopup_SelectLanguageList>();
    W::SetUpRoot(root, *popup, kDepth + 10);
    W::AddDim(root);
    W::AddSprite(root, "Window", "popup_bg", {-300, -600, 300, 600}, 1);
    W::AddPopupButton(root, *popup, KXPopupEvHandler::kClose, "Close", "btn_close", "X", {230, 520, 290, 580},
                      4);
    // Starts without rows; a row is a template of its own, built by BuildLanguageItem.
    popup->m_Grid = root.CreateChild("Grid");
}

void BuildLanguageConfirm(engine::Node& root) {
    auto* popup = root.AddComponent<KXPopup_SelectLanguageConfirm>();
    W::SetUpRoot(root, *popup, kConfirmDepth);
    W::AddDim(root);
    W::AddSprite(root, "Window", "popup_bg", L::kDialogPanel, 1);
    W::Translate(
        W::AddLabel(root, "Message", "Change the language? The game starts again.", L::kDialogMessage, 3, 32),
        CaptionTexts::kChangeLanguage);
    popup->m_OkButton =
        W::TranslateCaption(W::AddButton(root, "OK", "btn_yes", "OK", L::kLeftButton, 4), CaptionTexts::kOk);
    popup->m_CancelButton = W::TranslateCaption(
        W::AddButton(root, "Cancel", "btn_no", "Cancel", L::kRightButton, 4), CaptionTexts::kCancel);
}

}  // namespace

void SettingTemplates::RegisterAll() {
    // The popup paths come from this table, which Initialize has to fill before GetPath is asked.
    // The row is no popup kind, so its class brings the path itself.
    PopupTemplateTable table;
    table.Initialize();
    engine::TemplateRegistry::Register(table.GetPath(PopupKind::Setting), &BuildSetting);
    engine::TemplateRegistry::Register(table.GetPath(PopupKind::SelectLanguageList), &BuildLanguageList);
    engine::TemplateRegistry::Register(table.GetPath(PopupKind::SelectLanguageConfirm),
                                       &BuildLanguageConfirm);
    engine::TemplateRegistry::Register(KXPopup_SelectLanguageListItem::kTemplatePath, &BuildLanguageItem);
}

}  // namespace kx

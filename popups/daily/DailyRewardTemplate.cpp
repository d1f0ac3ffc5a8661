/*
 * Builds the node tree of the daily reward popup in code and registers that builder under the
 * popup's template path. Build adds the popup component first, then the window parts, and stores
 * the nodes and buttons the popup must reach later in its fields. AddDay does the same for one
 * cell, which starts blank: its texts, icon and state are filled in when the popup is shown.
 */
#include "popups/daily/DailyRewardTemplate.h"

#include <string>

#include "engine/TemplateRegistry.h"
#include "popups/core/framework/KXPopupEvHandler.h"
#include "popups/core/framework/PopupTemplateTable.h"
#include "popups/core/templates/CaptionTexts.h"
#include "popups/core/templates/PopupLayout.h"
#include "popups/core/templates/PopupWidgets.h"
#include "popups/daily/KXPopup_DailyReward.h"

namespace kx {
namespace {

using W = PopupWidgets;

constexpr int kDepth = 100;
constexpr float kCellWidth = 140;
constexpr float kCellHeight = 200;

KXUIDailyRewardItemObject* AddDay(engine::Node& parent, int index) {
    engine::Node* node = parent.CreateChild("Day" + std::to_string(index + 1));
    // The grid has four cells above and three below, each row centred on x = 0 with a step of 150.
    // Index 0 gives (0 - 1.5) * 150 = -225 and y 200; index 4 starts the second row at (0 - 1) *
    // 150 = -150 and y -20.
    const int row = index / 4;
    const int column = index % 4;
    const int inRow = row == 0 ? 4 : DailyRewardTemplate::kDayCount - 4;
    const float x = (column - (inRow - 1) / 2.0f) * (kCellWidth + 10);
    node->GetTransform().SetLocalPosition({x, 200 - row * (kCellHeight + 20), 0});
    auto* cell = node->AddComponent<KXUIDailyRewardItemObject>();
    const float w = kCellWidth / 2;
    const float h = kCellHeight / 2;
    engine::Node* today = node->CreateChild("Tomorrow");
    // Twelve units larger than the cell and one depth below the frame, so only its rim shows
    // around the highlighted day.
    W::AddSprite(*today, "Background", "daily_bg_today", {-w - 12, -h - 12, w + 12, h + 12}, 2);
    cell->m_BGTomorrowGroup = today;
    W::AddSprite(*node, "Frame", "daily_bg", {-w + 4, -h + 4, w - 4, h - 4}, 3);
    cell->m_DayLabel = W::AddLabel(*node, "Day", "", {-w, h - 44, w, h - 4}, 5, 26);
    cell->m_RewardIconSprite = W::AddSprite(*node, "Icon", "", {-45, -45, 45, 45}, 4);
    cell->m_RewardCount = W::AddLabel(*node, "Count", "", {-w, -h + 4, w, -h + 44}, 5, 26);
    engine::Node* check = node->CreateChild("Check");
    W::AddSprite(*check, "Mark", "daily_check", {-40, -40, 40, 40}, 6);
    cell->m_AlreadyGetRewardCheckGroup = check;
    engine::Node* effect = node->CreateChild("Effect");
    W::AddSprite(*effect, "Glow", "daily_effect", {-w, -h, w, h}, 7);
    cell->m_EfectGroup = effect;
    return cell;
}

void Build(engine::Node& root) {
    auto* popup = root.AddComponent<KXPopup_DailyReward>();
    W::SetUpRoot(root, *popup, kDepth);
    W::AddDim(root);
    W::AddSprite(root, "Window", "popup_bg", {-340, -420, 340, 480}, 1);
    W::Translate(W::AddLabel(root, "Title", "Daily reward", {-300, 390, 300, 460}, 3, 44),
                 CaptionTexts::kDailyRewardTitle);
    engine::Node* days = root.CreateChild("Days");
    for (int i = 0; i < DailyRewardTemplate::kDayCount; ++i) {
        // The position in this list is the day index the popup works with, so cells must be added
        // in day order.
        popup->m_DailyRewardItemObjectList.emplace_back(AddDay(*days, i));
    }
    UIButton* close = W::AddPopupButton(root, *popup, KXPopupEvHandler::kClose, "Close", "btn_close", "X",
                                        {250, 390, 320, 460}, 4);
    popup->m_CloseButton = &close->GetNode();
    // Both claim buttons hang under one node, so the popup can switch them on and off together.
    engine::Node* confirm = root.CreateChild("Confirm");
    popup->m_NormalRewardButton = W::TranslateCaption(
        W::AddButton(*confirm, "Normal", "btn_yes", "Take", {-300, -390, -20, -290}, 4), CaptionTexts::kTake);
    popup->m_AdsRewardButton =
        W::TranslateCaption(W::AddButton(*confirm, "Ads", "btn_ads", "Take x2", {20, -390, 300, -290}, 4),
                            CaptionTexts::kTakeDouble);
    popup->m_ConfirmButton = confirm;
}

}  // namespace

void DailyRewardTemplate::Register() {
    PopupTemplateTable table;
    table.Initialize();
    engine::TemplateRegistry::Register(table.GetPath(PopupKind::DailyReward), &Build);
}

}  // namespace kx

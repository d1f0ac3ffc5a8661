/*
 * Builds the node tree of the cheat popup in code and registers that builder under the popup's
 * template path. Build creates the frame and then the tabs, each a node with a grid of buttons,
 * and stores the widgets in the popup's public fields. A button's node name is also the key by
 * which the popup finds its click handler, so the names here and the handler table in
 * KXPopup_Cheat have to match exactly.
 */
#include "tools/cheat/CheatTemplate.h"

#include <string>
#include <vector>

#include "engine/TemplateRegistry.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIInput.h"
#include "popups/core/framework/KXPopupEvHandler.h"
#include "popups/core/framework/PopupTemplateTable.h"
#include "popups/core/templates/PopupWidgets.h"
#include "tools/cheat/KXPopup_Cheat.h"

namespace kx {
namespace {

using W = PopupWidgets;

// Above the screens and the loading screen, below the questions and errors it opens (100 and up).
constexpr int kDepth = 95;

// The handler text becomes the button's node name and must equal a key in the popup's handler
// table, or the tap does nothing.
struct Entry {
    const char* handler;
    const char* caption;
};

// The tab's buttons in two columns from the top.
engine::Node* AddTab(engine::Node& root, KXPopup_Cheat& popup, int index, const std::vector<Entry>& entries) {
    engine::Node* tab = root.CreateChild("Tab" + std::to_string(index));
    for (size_t i = 0; i < entries.size(); ++i) {
        // Even entries go left and odd ones right, and i / 2 is the row, 90 apart. Entry 3 gets x
        // = 150 and y = 300 - 90 = 210, so its box runs from 10 to 290 across and from 172 to 248
        // in height.
        const float x = i % 2 == 0 ? -150.0f : 150.0f;
        const float y = 300.0f - static_cast<float>(i / 2) * 90.0f;
        popup.m_HandlerButtons.emplace_back(W::AddButton(
            *tab, entries[i].handler, "btn_no", entries[i].caption, {x - 140, y - 38, x + 140, y + 38}, 3));
    }
    // The tab and its button are added as a pair, because the popup matches the two lists by
    // position. AddTab must therefore be called in the order of the index.
    popup.m_Tabs.emplace_back(tab);
    // The tab button hangs on the root, not on the tab, so it stays on screen while its tab is
    // hidden. The fourth one spans 150 to 290, inside the window's edge at 320; a fifth would
    // start at 300 and stick out.
    popup.m_TabButtons.emplace_back(
        W::AddButton(root, "TabButton" + std::to_string(index), "btn_tab", "Tab " + std::to_string(index + 1),
                     {-300 + index * 150.0f, 400, -160 + index * 150.0f, 460}, 3));
    return tab;
}

// A text field: a box behind an input label that a tap selects for typing. The label's own box is the
// collider, so the whole field takes the tap.
engine::ui::UILabel* AddField(engine::Node& tab, const std::string& name, const std::string& text,
                              const engine::ui::Rect& box, engine::ui::UIInput::Validation validation) {
    W::AddSprite(tab, name + "Box", "Cheat_InputField", box, 3);
    const engine::ui::Rect inner{box.x0 + 12, box.y0 + 6, box.x1 - 12, box.y1 - 6};
    engine::ui::UILabel* label = W::AddLabel(tab, name, text, inner, 4, 30);
    label->GetNode().AddComponent<engine::ui::BoxCollider>();
    // The input sits on the label's own node because the popup looks it up there, through the
    // label, to bind the Enter key.
    auto* input = label->GetNode().AddComponent<engine::ui::UIInput>();
    input->label = label;
    input->validation = validation;
    return label;
}

void Build(engine::Node& root) {
    auto* popup = root.AddComponent<KXPopup_Cheat>();
    W::SetUpRoot(root, *popup, kDepth);
    W::AddDim(root);
    W::AddSprite(root, "Window", "popup_bg", {-320, -580, 320, 580}, 1);
    W::AddPopupButton(root, *popup, KXPopupEvHandler::kClose, "Close", "btn_close", "X", {240, 490, 310, 560},
                      4);
    AddTab(root, *popup, 0,
           {{"OnClickGetGold", "Gold"},
            {"OnClickGetStamina", "Material"},
            {"OnClickRouletteToken", "Reset lands"},
            {"OnClickClearLocalData", "Clear account"},
            {"OnClickLogOut", "Log out"}});
    engine::Node* stages =
        AddTab(root, *popup, 1, {{"OnClickStartLevel", "Start level"}, {"OnClickStartRandom", "Random"}});
    // Any text: a level that is not a number is answered by the popup.
    popup->m_lbSelectStage =
        AddField(*stages, "SelectStage", "", {-200, 95, 200, 165}, engine::ui::UIInput::Validation::None);
    popup->m_PossibleStartLevelLabel = W::AddLabel(*stages, "PossibleLevels", "", {-290, 30, 290, 90}, 4, 26);
    engine::Node* ads = AddTab(root, *popup, 2,
                               {{"OnClickShowBanner", "Banner on"},
                                {"OnClickHideBanner", "Banner off"},
                                {"OnClickADInterstitial", "Interstitial"},
                                {"OnClickAdmobReward", "Rewarded"},
                                {"OnShowMediationTestSuite", "Mediation"},
                                {"OnClickAdsLoaindPopup", "Loading toast"},
                                {"OnClickChangeAdsVolume", "Ads volume"},
                                {"OnClickLocalPush", "Push 5 s"},
                                {"OnClickRegisterPush", "Push 30 s"}});
    // AddTab returns just the tab, so the two ad buttons that the popup enables and disables are
    // picked out by node name. This has to come after the ads tab is built.
    for (const auto& button : popup->m_HandlerButtons) {
        const std::string& name = button->GetNode().GetName();
        if (name == "OnClickADInterstitial") {
            popup->m_AdmobInterButton = button;
        } else if (name == "OnClickAdmobReward") {
            popup->m_AdmobRewardButton = button;
        }
    }
    // The nine ad buttons fill five rows. The last is centred at 300 - 4 * 90 = -60 and ends at
    // -98, so the field starts below it at -115. Another row would cover the field.
    popup->m_AdsVolumeLabel =
        AddField(*ads, "AdsVolume", "1", {-200, -185, 200, -115}, engine::ui::UIInput::Validation::Float);
    engine::Node* frames = AddTab(root, *popup, 3,
                                  {{"OnClickChangeFrameRate", "Frame rate"},
                                   {"OnClickVSync00", "VSync 0"},
                                   {"OnClickVSync01", "VSync 1"},
                                   {"OnClickVSync02", "VSync 2"}});
    popup->m_FrameRateLabel =
        AddField(*frames, "FrameRate", "", {-200, 55, 200, 125}, engine::ui::UIInput::Validation::Integer);
    popup->m_ScreenSizeLabel = W::AddLabel(*frames, "ScreenSize", "", {-290, -480, 290, 0}, 4, 22);
}

}  // namespace

void CheatTemplate::Register() {
    // The table is needed just for this lookup and has to be initialized before it can give the
    // path.
    PopupTemplateTable table;
    table.Initialize();
    engine::TemplateRegistry::Register(table.GetPath(PopupKind::Cheat), &Build);
}

}  // namespace kx

#include "popups/achievement/AchievementTemplates.h"

#include "engine/TemplateRegistry.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "popups/achievement/KXPopup_Achievement.h"
#include "popups/core/framework/KXPopupEvHandler.h"
#include "popups/core/framework/PopupTemplateTable.h"
#include "popups/core/templates/CaptionTexts.h"
#include "popups/core/templates/PopupWidgets.h"
#include "uikit/grid/ScrollListParts.h"

namespace kx {
namespace {

using W = PopupWidgets;

constexpr int kDepth = 100;
// The rows scroll inside the window below its title.
constexpr engine::ui::ClipRegion kListRegion{0, -50, 600, 1000};
constexpr engine::ui::Rect kProgressBox{-200, -55, 140, -15};

engine::Node* Group(engine::Node& parent, const char* name, const char* sprite, const char* caption,
                    uint32_t captionText) {
    engine::Node* group = parent.CreateChild(name);
    W::AddSprite(*group, "Mark", sprite, {150, -40, 270, 40}, 4);
    // Inside the mark's rounded ends, so a caption that wraps ("In progress") keeps off its rim; small
    // enough that the longest word of a caption fits the mark's width whole.
    W::Translate(W::AddLabel(*group, "Caption", caption, {156, -34, 264, 34}, 5, 20), captionText);
    return group;
}

void BuildRow(engine::Node& root, bool highLevel) {
    auto* row = root.AddComponent<KXUIAchievementItemObject>();
    W::AddSprite(root, "Background", "achievement_row", {-290, -65, 290, 65}, 2);
    // Drags anywhere on the row scroll the list.
    root.AddComponent<engine::ui::BoxCollider>()->size = {580, 130, 0};
    root.AddComponent<engine::ui::UIDragScrollView>();
    row->m_DisplayLabel = W::AddLabel(root, "Description", "", {-200, 10, 140, 55}, 3, 26);
    row->m_CountLabel = W::AddLabel(root, "Count", "", kProgressBox, 5, 22);
    engine::Node* bar = root.CreateChild("Progress");
    engine::ui::UISprite* back = W::AddSprite(*bar, "Back", "progress_bg", kProgressBox, 3);
    // The bar fills from the left as far as the step's progress goes, under the count.
    engine::ui::UISprite* fill = W::AddSprite(*bar, "Fill", "progress_fill", kProgressBox, 4);
    fill->type = engine::ui::UISprite::Type::Filled;
    row->m_ProgressSlider = bar->AddComponent<engine::ui::UIProgressBar>();
    row->m_ProgressSlider->backgroundWidget = engine::Ref<engine::ui::UIWidget>(back);
    row->m_ProgressSlider->foregroundWidget = engine::Ref<engine::ui::UIWidget>(fill);
    row->m_RewardIconSprite = W::AddSprite(root, "RewardIcon", "", {-280, -40, -210, 30}, 3);
    row->m_RewardCountLabel = W::AddLabel(root, "RewardCount", "", {-280, -60, -210, -30}, 4, 20);
    if (highLevel) {
        row->m_BuildingIcon = W::AddSprite(root, "BuildingIcon", "", {-280, -40, -210, 30}, 4);
        row->m_HighBuildingLevelLabel = W::AddLabel(root, "BuildingLevel", "", {-280, 30, -210, 60}, 5, 20);
    }
    row->m_ProgressingGroup =
        Group(root, "Progressing", "achievement_progress", "In progress", CaptionTexts::kInProgress);
    row->m_CompleteGroup = Group(root, "Complete", "achievement_done", "Done", CaptionTexts::kDone);
    row->m_GetRewardGroup = Group(root, "GetReward", "btn_yes", "Claim", CaptionTexts::kClaim);
    // A clear touch area over the state groups, whose pictures and captions show through it.
    row->m_Button = W::AddButton(root, "Claim", "", "", {150, -40, 270, 40}, 6);
    row->m_Button->GetNode().GetComponent<engine::ui::UISprite>()->SetAlpha(0);
    row->m_Button->GetNode().AddComponent<engine::ui::UIDragScrollView>();
    row->m_TutorialFocusObject = &row->m_Button->GetNode();
}

void BuildPopup(engine::Node& root) {
    auto* popup = root.AddComponent<KXPopup_Achievement>();
    W::SetUpRoot(root, *popup, kDepth);
    W::AddDim(root);
    W::AddSprite(root, "Window", "popup_bg", {-320, -580, 320, 580}, 1);
    W::Translate(W::AddLabel(root, "Title", "Achievements", {-260, 470, 260, 550}, 3, 44),
                 CaptionTexts::kAchievementsTitle);
    W::AddPopupButton(root, *popup, KXPopupEvHandler::kClose, "Close", "btn_close", "X", {230, 480, 300, 550},
                      4);
    engine::Node* listNode = root.CreateChild("List");
    auto* list = listNode->AddComponent<KXUIAchievementItemList>();
    const ScrollListParts parts =
        ScrollListParts::Build(*listNode, kListRegion, KXUIAchievementItemList::kRowSpacing, *listNode);
    list->m_ResizeScrollView = parts.resizer;
    list->m_ItemListGrid = parts.grid;
    list->m_ItemListScrollView = parts.scrollView;
    list->m_ScrollViewPanel = parts.panel;
    // The popup's depth: after the window in the tree, so the rows draw above it.
    list->SetPanelDepth(0, false, kDepth);
    popup->m_ShopItemList = list;
}

}  // namespace

void AchievementTemplates::RegisterAll() {
    engine::TemplateRegistry::Register(KXUIAchievementItemObject::kTemplatePath,
                                       [](engine::Node& root) { BuildRow(root, false); });
    engine::TemplateRegistry::Register(KXUIAchievementItemObject::kBuildingHighLevelPath,
                                       [](engine::Node& root) { BuildRow(root, true); });
    PopupTemplateTable table;
    table.Initialize();
    engine::TemplateRegistry::Register(table.GetPath(PopupKind::Achievement), &BuildPopup);
}

}  // namespace kx

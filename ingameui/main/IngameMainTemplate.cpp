#include "ingameui/main/IngameMainTemplate.h"

#include "boardview/art/IngameArtCatalog.h"
#include "boardview/views/BlockViewArt.h"
#include "boardview/views/CellViewTemplates.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "ingameui/main/KXUIIngameMain.h"

namespace kx {
namespace {

engine::ui::UILabel* AddLabel(engine::Node& parent, const char* name, engine::Vec3 at, int size) {
    auto* label = parent.CreateChild(name)->AddComponent<engine::ui::UILabel>();
    label->GetTransform().SetLocalPosition(at);
    label->SetFontSize(size);
    label->SetOverflow(engine::ui::UILabel::Overflow::ResizeFreely);
    label->effectStyle = engine::ui::UILabel::Effect::Outline;
    label->SetDepth(5);
    return label;
}

// A hidden full-board cover of the stage flow (no-move notice, result lockers).
engine::Node* AddLocker(engine::Node& parent, const char* name, float alpha) {
    engine::Node* node = parent.CreateChild(name);
    auto* cover = BlockViewArt::AddSprite(*node, "Cover", IngameArtCatalog::kCellAtlas, "White_All", 0, 720);
    cover->SetAlpha(alpha);
    node->SetActive(false);
    return node;
}

void Build(engine::Node& root) {
    auto* screen = root.AddComponent<KXUIIngameMain>();
    engine::Node* group = root.CreateChild("NotBGGroup");
    group->AddComponent<engine::ui::UIPanel>();
    auto* groupTween = group->AddComponent<engine::ui::TweenAlpha>();
    groupTween->SetEnabled(false);
    screen->m_NotBGGroupPanelTween = groupTween;

    engine::Node* boardArea = group->CreateChild("BoardArea");
    boardArea->GetTransform().SetLocalPosition({0, IngameMainTemplate::kBoardY, 0});
    screen->m_UIBoard = CellViewTemplates::BuildBoard(*boardArea->CreateChild("Board"));

    for (auto [name, y, slot, panelSlot] :
         {std::tuple{"MultiRoundBGTop", 1.0f, &screen->m_MultiRoundBGTop, &screen->m_MultiRoundBGPanelTop},
          std::tuple{"MultiRoundBGBottom", -1.0f, &screen->m_MultiRoundBGBottom,
                     &screen->m_MultiRoundBGPanelBottom}}) {
        engine::Node* background = boardArea->CreateChild(name);
        auto* panel = background->AddComponent<engine::ui::UIPanel>();
        auto* cover = BlockViewArt::AddSprite(*background, "Cover", IngameArtCatalog::kCellAtlas,
                                              "CellBoardBG", 0, 720);
        cover->SetHeight(400);
        cover->GetTransform().SetLocalPosition({0, y * 200, 0});
        background->SetActive(false);
        *slot = background;
        *panelSlot = panel;
    }

    engine::Node* top = group->CreateChild("TopBar");
    top->GetTransform().SetLocalPosition({0, IngameMainTemplate::kTopBarY, 0});
    screen->m_TopPanel = top->AddComponent<engine::ui::UIPanel>();
    engine::Node* moves = top->CreateChild("Moves");
    moves->GetTransform().SetLocalPosition({-290, 0, 0});
    BlockViewArt::AddSprite(*moves, "Frame", IngameArtCatalog::kCellAtlas, "CellBoardBG", 0, 96);
    screen->m_TurnLabel = AddLabel(*moves, "TurnLabel", {0, 0, 0}, 44);
    screen->m_RoundLabel = AddLabel(*top, "RoundLabel", {290, 0, 0}, 30);
    engine::Node* missions = top->CreateChild("Missions");
    screen->m_MissionParentTransform = missions;
    auto* icons = missions->AddComponent<KXUIMissionIconGroup>();
    icons->m_Grid = missions->CreateChild("Grid");
    screen->m_MissionIconGroup = icons;

    engine::Node* actors = group->CreateChild("ActorArea");
    actors->GetTransform().SetLocalPosition({0, IngameMainTemplate::kActorAreaY, 0});
    actors->AddComponent<engine::ui::UIPanel>()->SetDepth(4);
    BlockViewArt::AddSprite(*actors, "Frame", IngameArtCatalog::kCellAtlas, "CellBoardBG", 0, 700)
        ->SetHeight(150);
    screen->m_ActorObjectParent = actors->CreateChild("ActorObjects");
    screen->m_TutorialHideGroup = {engine::Ref<engine::Node>(actors)};

    engine::Node* lockers = group->CreateChild("Lockers");
    lockers->AddComponent<engine::ui::UIPanel>()->SetDepth(80);
    screen->m_NotmatchUIGroup = AddLocker(*lockers, "NotMatch", 0.4f);
    screen->m_NotmatchUIGroup2 = AddLocker(*lockers, "NotMatch2", 0.0f);
    screen->m_NotmatchBlockLockerGroup = AddLocker(*lockers, "NotMatchBlockLocker", 0.3f);
    screen->m_ResultGameNotMatchBlockLocker = AddLocker(*lockers, "ResultLocker", 0.3f);
    screen->m_ResultGameNotMatchBlockLocker2 = AddLocker(*lockers, "ResultLocker2", 0.0f);
    screen->m_ResultGameRoundClearLocker = AddLocker(*lockers, "RoundClearLocker", 0.3f);

    screen->m_UIEffectParent = group->CreateChild("EffectParent");
}

}  // namespace

void IngameMainTemplate::Register() {
    engine::TemplateRegistry::Register(KXUIIngameMain::TemplatePath, &Build);
}

}  // namespace kx

/*
 * Builds in code the node trees that the cell, corner and board views are made from. Register
 * pairs each template path with a builder, which adds the view component to the root it is given,
 * creates the child nodes and sprites, and stores them in the component's fields. BuildBoard does
 * the same for the board view, but is called directly and returns the component. Those fields are
 * the link between the tree and the view's code, so a node that the view must drive has to be
 * stored there as well as created.
 */
#include "boardview/views/CellViewTemplates.h"

#include "boardview/art/IngameArtCatalog.h"
#include "boardview/views/BlockViewArt.h"
#include "boardview/views/KXUIBoard.h"
#include "boardview/views/KXUICellTypeObjects.h"
#include "boardview/views/UICellTypeObjectFactory.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"

namespace kx {
namespace {

// The same size goes to the cell sprites and to the board's cell width and height, so the two stay
// equal.
constexpr int kCell = CellViewTemplates::kCellSize;
constexpr const char* kAtlas = IngameArtCatalog::kCellAtlas;

void CellTemplate(engine::Node& root) {
    auto* cell = root.AddComponent<KXUICellObject>();
    cell->m_Sprite = BlockViewArt::AddSprite(root, "Sprite", kAtlas, KXUIBoard::kCellSprite, 0, kCell);
    cell->m_CellTypeObjectParent = root.CreateChild("TypeObjects");
}

// A corner has no sprite of its own, just the parent its type objects hang under.
void CornerTemplate(engine::Node& root) {
    root.AddComponent<KXUICellObjectEx>()->m_CellTypeObjectParent = root.CreateChild("TypeObjects");
}

void DecorationTemplate(engine::Node& root) {
    auto* deco = root.AddComponent<KXUICellDecorateObject>();
    deco->m_Sprite = BlockViewArt::AddSprite(root, "Sprite", kAtlas, KXUIBoard::kCellSprite, 0, kCell);
    deco->m_DecoCellSprite = BlockViewArt::AddSprite(root, "DecoSprite", kAtlas, "", 0, kCell);
}

// Both looks of the walk are built at once: the filled one, and the unfilled one made of a shadow
// and a top that start with the same picture.
void MovingWalkTemplate(engine::Node& root) {
    auto* fill = root.AddComponent<KXUICellTypeObject_MovingwalkFill>();
    fill->m_MovingWalkSprite = BlockViewArt::AddSprite(root, "Fill", kAtlas, "Movingwalk_H", 1, kCell);
    fill->m_MovingNotFillShadowSprite =
        BlockViewArt::AddSprite(root, "Shadow", kAtlas, "MovingwalkT_H", 0, kCell);
    fill->m_MovingNotFillSprite = BlockViewArt::AddSprite(root, "Top", kAtlas, "MovingwalkT_H", 1, kCell);
}

// Serves both portal ends: `kind` is stored in the component and also picks the picture,
// Portal_Src for PortalSrc and Portal_Dest for any other value.
void PortalTemplate(engine::Node& root, CellTypeObjectType kind) {
    auto* portal = root.AddComponent<KXUICellTypeObject_Portal>();
    portal->m_CellObjectPortalType = kind;
    engine::Node* particle = root.CreateChild("Particle");
    // The particle node starts hidden, so a new portal shows just its sprite until the node is
    // turned on.
    particle->SetActive(false);
    portal->m_PortalParticle = particle;
    engine::Node* group = root.CreateChild("Group");
    portal->m_PortalSpriteGroup = group;
    portal->m_PortalSprite = BlockViewArt::AddSprite(
        *group, "Sprite", kAtlas, kind == CellTypeObjectType::PortalSrc ? "Portal_Src" : "Portal_Dest", 1,
        kCell);
}

// Glow and arrow hang under one node, so moving m_HighSpriteTransform carries both. They start
// unseen in different ways: the glow has alpha 0 and a disabled sprite, the arrow has an inactive
// node, so showing them takes different calls.
void IndicatorTemplate(engine::Node& root) {
    auto* indicator = root.AddComponent<KXUICellTypeObject_Indicator>();
    engine::Node* high = root.CreateChild("High");
    indicator->m_HighSpriteTransform = high;
    auto* glow = BlockViewArt::AddSprite(*high, "Glow", kAtlas, "IndicatorGlow", 1, kCell);
    glow->SetAlpha(0);
    glow->SetEnabled(false);
    indicator->m_AlphaSprite = glow;
    // Half a cell: 78 / 2 = 39.
    auto* arrow = BlockViewArt::AddSprite(*high, "Arrow", kAtlas, "farrowforward", 2, kCell / 2);
    arrow->GetNode().SetActive(false);
    indicator->m_SpriteList.emplace_back(arrow);
}

void TutorialLockerTemplate(engine::Node& root) {
    root.AddComponent<KXUICellTypeObjectEx_TutorialLocker>()->m_Sprite =
        BlockViewArt::AddSprite(root, "Sprite", kAtlas, "White_All", 0, kCell);
}

engine::ui::UIPanel* Panel(engine::Node& parent, const char* name) {
    return parent.CreateChild(name)->AddComponent<engine::ui::UIPanel>();
}

}  // namespace

// Each path must be the one its users ask for, so it is taken from the view class or the factory
// and not typed here a second time.
void CellViewTemplates::Register() {
    engine::TemplateRegistry::Register(KXUICellObject::TemplatePath, &CellTemplate);
    engine::TemplateRegistry::Register(KXUICellObjectEx::TemplatePath, &CornerTemplate);
    engine::TemplateRegistry::Register(KXUICellDecorateObject::TemplatePath, &DecorationTemplate);
    engine::TemplateRegistry::Register(
        UICellTypeObjectFactory::TemplatePathOf(CellTypeObjectType::MovingWalkFill), &MovingWalkTemplate);
    // A builder gets just the root, so a small lambda for each portal end supplies the kind.
    engine::TemplateRegistry::Register(
        UICellTypeObjectFactory::TemplatePathOf(CellTypeObjectType::PortalSrc),
        [](engine::Node& root) { PortalTemplate(root, CellTypeObjectType::PortalSrc); });
    engine::TemplateRegistry::Register(
        UICellTypeObjectFactory::TemplatePathOf(CellTypeObjectType::PortalDest),
        [](engine::Node& root) { PortalTemplate(root, CellTypeObjectType::PortalDest); });
    engine::TemplateRegistry::Register(UICellTypeObjectFactory::TemplatePathOf(CellTypeObjectType::Indicator),
                                       &IndicatorTemplate);
    engine::TemplateRegistry::Register(UICellTypeObjectExFactory::kTutorialLockerPath,
                                       &TutorialLockerTemplate);
}

// The nesting matters: root, RoundOffset, Pivot, then the panels side by side. Moving the offset
// or the pivot therefore carries all the panels along. The component lives on `root`, and the
// caller gets a plain pointer to it.
KXUIBoard* CellViewTemplates::BuildBoard(engine::Node& root) {
    auto* board = root.AddComponent<KXUIBoard>();
    board->m_CellWidth = kCell;
    board->m_CellHeight = kCell;
    engine::Node* offset = root.CreateChild("RoundOffset");
    auto* scroll = offset->AddComponent<engine::ui::TweenPosition>();
    // Off from the start, so the offset stays put until the tween is played.
    scroll->SetEnabled(false);
    board->m_MultiRoundBoardOffsetTransform = offset;
    board->m_twMultiRoundBoardOffsetTransform = scroll;
    engine::Node* pivot = offset->CreateChild("Pivot");
    board->m_PivotTransform = pivot;

    engine::ui::UIPanel* cells = Panel(*pivot, "CellPanel");
    board->m_CellPanel = cells;
    board->m_CellDecoBG =
        BlockViewArt::AddSprite(cells->GetNode(), "CellDecoBG", kAtlas, "CellBoardBG", -2, kCell);
    board->m_CellBG = BlockViewArt::AddSprite(cells->GetNode(), "CellBG", kAtlas, "CellBoardBG", -1, kCell);
    board->m_CellGrid = cells->GetNode().CreateChild("CellGrid");

    engine::ui::UIPanel* deco = Panel(*pivot, "CellDecoPanel");
    board->m_CellDecoPanel = deco;
    board->m_CellLowDetphParent = deco->GetNode().CreateChild("CellLowDepth");
    board->m_CellDecorateGrid = deco->GetNode().CreateChild("DecoGrid");

    engine::ui::UIPanel* corners = Panel(*pivot, "CellExPanel");
    board->m_CellExPanel = corners;
    board->m_CellExGrid = corners->GetNode().CreateChild("CellExGrid");

    engine::ui::UIPanel* blocks = Panel(*pivot, "BlockPanel");
    board->m_BlockPanel = blocks;
    board->m_BlockParent = blocks->GetNode().CreateChild("Blocks");
    // The hole covers get a panel of their own, so its depth can change without touching the
    // blocks' panel.
    board->m_HoleCoverPanel = Panel(*pivot, "HoleCoverPanel");

    engine::ui::UIPanel* high = Panel(*pivot, "HighDepthPanel");
    board->m_HighDepthBlockPanel = high;
    board->m_BlockHighDepthParent = high->GetNode().CreateChild("HighDepth");

    engine::ui::UIPanel* tutorial = Panel(*pivot, "TutorialPanel");
    // The one panel that is given a depth here.
    tutorial->SetDepth(95);
    auto* fade = tutorial->GetNode().AddComponent<engine::ui::TweenAlpha>();
    fade->SetEnabled(false);
    board->m_twToturialPanelAlpha = fade;
    // The strips and the focused blocks share this group, so one switch shows or hides both.
    engine::Node* group = tutorial->GetNode().CreateChild("FocusLocker");
    board->m_TutorialFocusBlockLockerGroup = group;
    board->m_FocusBlockParent = group->CreateChild("FocusBlocks");
    // The strips stand outside the board, each growing away from the edge it is placed on, so that they
    // never dim a cell twice.
    const struct {
        // A reference to the board's own field, so the assignment in the loop below fills the
        // board even though the entries are const.
        engine::Ref<engine::ui::UISprite>& strip;
        const char* name;
        engine::ui::Pivot pivot;
    } strips[] = {{board->m_TutorialFocusBlockLeft, "Left", engine::ui::Pivot::Right},
                  {board->m_TutorialFocusBlockRight, "Right", engine::ui::Pivot::Left},
                  {board->m_TutorialFocusBlockTop, "Top", engine::ui::Pivot::Bottom},
                  {board->m_TutorialFocusBlockBottom, "Bottom", engine::ui::Pivot::Top}};
    for (const auto& entry : strips) {
        // Ten cells: 10 * 78 = 780. With its pivot on the right edge, a Left strip placed at x = 0
        // covers -780 to 0.
        entry.strip = BlockViewArt::AddSprite(*group, entry.name, kAtlas, "White_All", 0, kCell * 10);
        entry.strip->SetPivot(entry.pivot);
    }

    // The block, hole cover and tutorial panels are left out of this list.
    board->m_StaticPanelList = {cells, deco, corners, high};
    return board;
}

}  // namespace kx

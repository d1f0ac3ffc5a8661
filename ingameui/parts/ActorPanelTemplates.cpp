/*
 * Builds two node trees in code and registers each builder under the template path of its
 * component. One tree is an item icon with its sprites, count, free mark and lock; the other is an
 * actor panel holding an empty parent node for such icons. The builders store the nodes they
 * create in the component's reference fields, so later code works through those fields. Parts that
 * depend on an item's state start hidden.
 */
#include "ingameui/parts/ActorPanelTemplates.h"

#include "boardview/art/IngameArtCatalog.h"
#include "boardview/views/BlockViewArt.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/BoxCollider.h"
#include "ingameui/parts/KXUIActorObject.h"
#include "ingameui/parts/KXUIItemObject.h"
#include "popups/core/templates/CaptionTexts.h"
#include "popups/core/templates/PopupWidgets.h"

namespace kx {
namespace {

constexpr int kIcon = ActorPanelTemplates::kItemIconSize;
// 32% of the icon size from the centre: 120 * 0.32 = 38.4, so the count sits at (38.4, -38.4),
// inside the icon's half width of 60.
constexpr float kCorner = kIcon * 0.32f;

engine::ui::UILabel* AddLabel(engine::Node& parent, const char* name, engine::Vec3 at, int size, int depth) {
    auto* label = parent.CreateChild(name)->AddComponent<engine::ui::UILabel>();
    label->GetTransform().SetLocalPosition(at);
    label->SetFontSize(size);
    label->SetOverflow(engine::ui::UILabel::Overflow::ResizeFreely);
    label->effectStyle = engine::ui::UILabel::Effect::Outline;
    label->SetDepth(depth);
    return label;
}

// Depths set the stacking: frame 1, select 2, item picture 3, labels 6, lock 7. A new sprite has
// to fit into this order or it covers its neighbours.
void BuildItemObject(engine::Node& root) {
    auto* item = root.AddComponent<KXUIItemObject>();
    root.AddComponent<engine::ui::BoxCollider>()->size = {kIcon, kIcon, 0};
    auto* frame =
        BlockViewArt::AddSprite(root, "Frame", IngameArtCatalog::kCellAtlas, "CellBoardBG", 1, kIcon);
    // At 128 against the frame's 120, the highlight stands out 4 units on each side. It is
    // switched off as a sprite, while the lock below is hidden through its node.
    item->m_SelectSprite =
        BlockViewArt::AddSprite(root, "Select", IngameArtCatalog::kCellAtlas, "White_All", 2, kIcon + 8);
    item->m_SelectSprite->SetAlpha(0.5f);
    item->m_SelectSprite->SetEnabled(false);
    item->m_ItemSprite =
        BlockViewArt::AddSprite(root, "ItemSprite", IngameArtCatalog::kCellAtlas, "", 3, kIcon - 30);
    // Has to follow the assignment of m_ItemSprite, since the list copies the reference as it is
    // at this point.
    item->m_GraySpriteList = {engine::Ref<engine::ui::UISprite>(frame), item->m_ItemSprite};

    engine::Node* countShow = root.CreateChild("CountShow");
    item->m_CountShowGroup = countShow;
    engine::Node* count = countShow->CreateChild("Count");
    count->GetTransform().SetLocalPosition({kCorner, -kCorner, 0});
    item->m_CountGroup = count;
    item->m_ItemCountLabel = AddLabel(*count, "CountLabel", {}, 32, 6);
    // Shares the count's position, so the two are meant to be shown one at a time; the count is
    // the one left on at the start.
    engine::Node* free = countShow->CreateChild("Free");
    free->GetTransform().SetLocalPosition({kCorner, -kCorner, 0});
    item->m_FreeGroup = free;
    PopupWidgets::Translate(AddLabel(*free, "FreeLabel", {}, 24, 6), CaptionTexts::kFree)->SetText("FREE");
    free->SetActive(false);

    item->m_LockSprite =
        BlockViewArt::AddSprite(root, "Lock", IngameArtCatalog::kCellAtlas, "UI_Lock", 7, 56);
    item->m_LockSprite->GetNode().SetActive(false);
    engine::Node* added = root.CreateChild("AddedBtn");
    added->SetActive(false);
    item->m_AddedBtnGroup = added;
}

void BuildActorObject(engine::Node& root) {
    auto* actor = root.AddComponent<KXUIActorObject>();
    actor->m_IconPanel = root.AddComponent<engine::ui::UIPanel>();
    // The same depth that SetConsumeIconPanelDepth(false) restores in KXUIActorObject; change both
    // together.
    actor->m_IconPanel->SetDepth(4);
    engine::Node* group = root.CreateChild("IconGroup");
    actor->m_IconGroup = group;
    actor->m_ItemIconParent = group->CreateChild("ItemIcons");
}

}  // namespace

void ActorPanelTemplates::Register() {
    engine::TemplateRegistry::Register(KXUIItemObject::TemplatePath, &BuildItemObject);
    engine::TemplateRegistry::Register(KXUIActorObject::TemplatePath, &BuildActorObject);
}

}  // namespace kx

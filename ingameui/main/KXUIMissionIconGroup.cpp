#include "ingameui/main/KXUIMissionIconGroup.h"

#include <string>

#include "boardview/art/IngameArtCatalog.h"
#include "boardview/views/BlockViewArt.h"
#include "boardview/views/KXUIBlockObjectBlocks.h"
#include "boardview/views/KXUIBlockObjectGimmicks.h"
#include "engine/CloneMap.h"
#include "foundation/display/UIDisplayUtil.h"
#include "foundation/nodes/NodeUtil.h"

namespace kx {
namespace {

BlockObjectType KindOf(const MissionEntry& mission) {
    const int level = static_cast<int>(mission.MergeLevel);
    if (level >= 1 && level <= 20) {
        return UIDisplayUtil::GetBlockObjectType(BlockType::Gimmick, GimmickType::G_VezidErere,
                                                 mission.MergeLevel);
    }
    if (mission.PropType != PropType::None) {
        return UIDisplayUtil::GetBlockObjectType(mission.PropType);
    }
    if (mission.GimmickType != GimmickType::Normal && mission.GimmickType != GimmickType::None) {
        return UIDisplayUtil::GetBlockObjectType(BlockType::Gimmick, mission.GimmickType,
                                                 VezidErereBlockType::MaxCount);
    }
    return BlockObjectType::Normal;
}

}  // namespace

KXUIMissionIconGroup::Icon& KXUIMissionIconGroup::IconAt(int index) {
    while (static_cast<int>(icons_.size()) <= index) {
        engine::Node* parent = m_Grid ? m_Grid.Get() : &GetNode();
        Icon icon;
        const std::string name =
            std::string(index < 100 ? "0" : "") + (index < 10 ? "0" : "") + std::to_string(index);
        engine::Node* node = parent->CreateChild(name);
        icon.node = node;
        engine::Node* objects = node->CreateChild("Objects");
        objects->GetTransform().SetLocalScale({kIconSize / 72.0f, kIconSize / 72.0f, 1});
        icon.objects = std::make_shared<UIBlockObjectSet>();
        icon.objects->SetParent(objects);
        auto* label = node->CreateChild("Count")->AddComponent<engine::ui::UILabel>();
        label->GetTransform().SetLocalPosition({28, -26, 0});
        label->SetFontSize(26);
        label->SetDepth(99);
        label->effectStyle = engine::ui::UILabel::Effect::Outline;
        label->SetOverflow(engine::ui::UILabel::Overflow::ResizeFreely);
        icon.countLabel = label;
        icon.checkSprite = BlockViewArt::AddSprite(*node, "Check", IngameArtCatalog::kGimmickAtlas,
                                                   "G_TransmissionTower01", 100, 28);
        icon.checkSprite->GetTransform().SetLocalPosition({28, -26, 0});
        icons_.push_back(std::move(icon));
    }
    return icons_[static_cast<std::size_t>(index)];
}

bool KXUIMissionIconGroup::Initialize(const std::vector<MissionEntry>* missions) {
    if (missions == nullptr) {
        return false;
    }
    DeactiveAll();
    for (const MissionEntry& mission : *missions) {
        Show(IconAt(activeCount_), mission);
        ++activeCount_;
    }
    const float left = -(static_cast<float>(activeCount_) - 1) * kIconSpacing * 0.5f;
    for (int i = 0; i < activeCount_; ++i) {
        IconAt(i).node->GetTransform().SetLocalPosition({left + kIconSpacing * static_cast<float>(i), 0, 0});
    }
    return true;
}

void KXUIMissionIconGroup::Show(Icon& icon, const MissionEntry& mission) {
    NodeUtil::SetActive(*icon.node, true);
    icon.target = mission.TargetCount;
    icon.current = mission.CurrentCount;
    const BlockObjectType kind = KindOf(mission);
    icon.objects->HideKindsInRange(kind, BlockObjectType::BlockStart, BlockObjectType::PropEnd);
    icon.objects->ShowObject(kind, true);
    if (auto* normal = icon.objects->GetObject<KXUIBlockObject_Normal>(kind)) {
        normal->SetBlockInfo(mission.BlockType);
    }
    icon.objects->ResetSpriteDepths();
    RefreshCount(icon);
}

void KXUIMissionIconGroup::RefreshCount(Icon& icon) {
    const int remaining = icon.target - icon.current;
    if (engine::ui::UILabel* label = icon.countLabel.Get()) {
        label->SetText(std::to_string(remaining));
        NodeUtil::SetActive(label->GetNode(), remaining > 0);
    }
    if (engine::ui::UISprite* check = icon.checkSprite.Get()) {
        check->SetEnabled(remaining < 1);
    }
}

void KXUIMissionIconGroup::SetActiveAll(bool active) {
    for (int i = 0; i < activeCount_; ++i) {
        NodeUtil::SetActive(*icons_[static_cast<std::size_t>(i)].node, active);
    }
}

void KXUIMissionIconGroup::DeactiveAll() {
    for (Icon& icon : icons_) {
        if (icon.node) {
            NodeUtil::SetActive(*icon.node, false);
        }
    }
    activeCount_ = 0;
}

engine::Vec3 KXUIMissionIconGroup::GetMissionIconObjectWorldPos(int index) const {
    if (index < 0 || index >= activeCount_) {
        return {};
    }
    return icons_[static_cast<std::size_t>(index)].node->GetTransform().GetPosition();
}

engine::ui::Vec2 KXUIMissionIconGroup::GetMissionIconObjectSize(int index) const {
    if (index < 0 || index >= activeCount_) {
        return {};
    }
    return {static_cast<float>(kIconSize), static_cast<float>(kIconSize)};
}

void KXUIMissionIconGroup::IncMissionIconObjectCount(int index) {
    if (index < 0 || index >= activeCount_) {
        return;
    }
    Icon& icon = icons_[static_cast<std::size_t>(index)];
    if (icon.current < icon.target) {
        ++icon.current;
        RefreshCount(icon);
    }
}

int KXUIMissionIconGroup::GetRemaining(int index) const {
    if (index < 0 || index >= activeCount_) {
        return -1;
    }
    const Icon& icon = icons_[static_cast<std::size_t>(index)];
    return icon.target - icon.current;
}

void KXUIMissionIconGroup::RemapReferences(const engine::CloneMap& map) {
    m_Grid = map.Remap(m_Grid);
}

}  // namespace kx

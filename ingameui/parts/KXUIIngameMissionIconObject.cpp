/*
 * Turns a mission entry into a picture and a countdown. Set stores the two counts, picks one block
 * object to show and refreshes the label and tick; IncCurrCount then moves the count up one step
 * at a time through the same refresh. The block objects live in a set that is created on first
 * request, so Set does not depend on Start having run. What is displayed is derived from target
 * minus current, so code that changes either count must call RefreshCount.
 */
#include "ingameui/parts/KXUIIngameMissionIconObject.h"

#include <string>

#include "boardview/views/KXUIBlockObjectBlocks.h"
#include "boardview/views/UIBlockObjectSet.h"
#include "engine/CloneMap.h"
#include "foundation/display/UIDisplayUtil.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/nodes/TransformUtil.h"

namespace kx {
namespace {

// A mission for one of the plain colours shows that colour's block. The match-merge kinds count among the
// colour kinds on the board but have no plain-block picture: their mission shows the merge block of its
// level instead, as the icon's kind already says.
bool AsksForPlainColour(const MissionEntry& mission) {
    // Both halves of the inner test must hold to rule a colour out: a type from MatchMerge0
    // upwards with a valid merge level gets the merge picture, while the same type without a valid
    // level still counts as plain.
    return IsColourBlockType(mission.BlockType) &&
           !(mission.BlockType >= BlockType::MatchMerge0 &&
             IsValidMergeLevel(static_cast<std::int32_t>(mission.MergeLevel)));
}

BlockObjectType VisualKindOf(const MissionEntry& mission) {
    // The merge level is tested first, so it wins over a prop type or gimmick type set in the same
    // entry; the gimmick is the fallback when neither of the others applies.
    if (IsValidMergeLevel(static_cast<std::int32_t>(mission.MergeLevel))) {
        return UIDisplayUtil::GetBlockObjectType(BlockType::Gimmick, GimmickType::G_VezidErere,
                                                 mission.MergeLevel);
    }
    if (mission.PropType != PropType::None) {
        return UIDisplayUtil::GetBlockObjectType(mission.PropType);
    }
    return UIDisplayUtil::GetBlockObjectType(BlockType::Gimmick, mission.GimmickType,
                                             VezidErereBlockType::MaxCount);
}

}  // namespace

UIBlockObjectSet& KXUIIngameMissionIconObject::Objects() {
    if (!objects_) {
        objects_ = std::make_shared<UIBlockObjectSet>();
        // The parent is read only once, when the set is made, so m_ObjectParent has to be assigned
        // before the first call.
        objects_->SetParent(m_ObjectParent ? m_ObjectParent.Get() : &GetNode());
    }
    return *objects_;
}

void KXUIIngameMissionIconObject::Start() {
    // Only the drawing of the sprite is switched off; GetIconSize still reads its width and
    // height.
    if (engine::ui::UISprite* icon = m_MissionIconSprite.Get()) {
        icon->SetEnabled(false);
    }
    if (engine::ui::UISprite* check = m_CheckSprite.Get()) {
        check->SetDepth(100);
    }
    if (engine::ui::UILabel* label = m_CurrCountLabel.Get()) {
        label->SetDepth(99);
    }
}

bool KXUIIngameMissionIconObject::Set(int target, const MissionEntry& mission) {
    targetCount_ = target;
    currentCount_ = mission.CurrentCount;
    UIBlockObjectSet& objects = Objects();
    // Hiding everything first lets the same icon be filled again for another mission without
    // leaving the former block visible.
    objects.HideAll();
    if (AsksForPlainColour(mission)) {
        objects.ShowObject(BlockObjectType::Normal, true);
        if (auto* normal = objects.GetObject<KXUIBlockObject_Normal>(BlockObjectType::Normal)) {
            normal->SetBlockInfo(mission.BlockType);
        }
    } else {
        objects.ShowObject(VisualKindOf(mission), true);
    }
    // Runs after the block has been chosen and coloured, so the depths are reset for the objects
    // now on show.
    objects.ResetSpriteDepths();
    RefreshCount();
    return true;
}

void KXUIIngameMissionIconObject::IncCurrCount() {
    // The count stops at the target: with target 3 and current 3, a further call changes nothing
    // and remaining stays 0.
    if (currentCount_ < targetCount_) {
        ++currentCount_;
        RefreshCount();
    }
}

void KXUIIngameMissionIconObject::RefreshCount() {
    const int remaining = GetRemaining();
    if (engine::ui::UILabel* label = m_CurrCountLabel.Get()) {
        label->SetText(std::to_string(remaining));
        // Number and tick exclude each other: remaining 2 shows "2" without a tick, remaining 0
        // hides the label and enables the tick. A mission that starts with current above target
        // gives a negative remainder, which is hidden the same way.
        NodeUtil::SetActive(label->GetNode(), remaining > 0);
    }
    if (engine::ui::UISprite* check = m_CheckSprite.Get()) {
        check->SetEnabled(remaining < 1);
    }
}

engine::Vec3 KXUIIngameMissionIconObject::GetWorldPosition() const {
    const engine::Node* goal = m_GoalTransform ? m_GoalTransform.Get() : &GetNode();
    return goal->GetTransform().GetPosition();
}

engine::ui::Vec2 KXUIIngameMissionIconObject::GetIconSize() const {
    const engine::ui::UISprite* icon = m_MissionIconSprite.Get();
    if (icon == nullptr) {
        return {};
    }
    return {static_cast<float>(icon->GetWidth()), static_cast<float>(icon->GetHeight())};
}

bool KXUIIngameMissionIconObject::IsActive() const {
    return GetNode().IsActiveSelf();
}

void KXUIIngameMissionIconObject::SetActive(bool active) {
    NodeUtil::SetActive(GetNode(), active);
}

void KXUIIngameMissionIconObject::SetParent(engine::Node* parent) {
    if (parent != nullptr) {
        TransformUtil::AttachChild(&parent->GetTransform(), &GetNode().GetTransform());
    }
}

void KXUIIngameMissionIconObject::RemapReferences(const engine::CloneMap& map) {
    m_MissionIconSprite = map.Remap(m_MissionIconSprite);
    m_CurrCountLabel = map.Remap(m_CurrCountLabel);
    m_GoalTransform = map.Remap(m_GoalTransform);
    m_CheckSprite = map.Remap(m_CheckSprite);
    m_ObjectParent = map.Remap(m_ObjectParent);
}

}  // namespace kx

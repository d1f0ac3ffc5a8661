/*
 * Shows missions as a centred row of icons and reuses the icons from one mission list to the next.
 * One list holds every icon created, the other the current row, which is what indices refer to.
 * Initialize empties the row, takes a free or new icon for each mission, then lays the row out.
 * The calls that take an index share one range check, so a bad index gives a zero vector, -1, null
 * or no action.
 */
#include "ingameui/main/KXUIMissionIconGroup.h"

#include <cstdio>

#include "engine/CloneMap.h"
#include "engine/Destroy.h"
#include "engine/Node.h"
#include "foundation/display/UIDisplayUtil.h"
#include "foundation/nodes/NodeUtil.h"
#include "ingameui/parts/KXUIIngameMissionIconObject.h"
#include "ingameui/parts/MissionIconObjectFactory.h"

namespace kx {

bool KXUIMissionIconGroup::Initialize(const std::vector<MissionEntry>* missions) {
    if (missions == nullptr) {
        return false;
    }
    // Must come before the loop: TakeIcon reuses only inactive icons, so those of the previous row
    // have to be hidden to become free.
    DeactiveAll();
    for (std::size_t i = 0; i < missions->size(); ++i) {
        const MissionEntry& mission = (*missions)[i];
        KXUIIngameMissionIconObject* icon = TakeIcon(mission);
        // A mission without an icon leaves no gap. If the second of three gets none, the third
        // sits at index 1 but is still named 002.
        if (icon == nullptr) {
            continue;
        }
        // Three digits at least, so the icons sort by name in their order.
        std::string name = std::to_string(i);
        // 7 becomes 007 and 1000 stays as it is; the size test keeps the unsigned subtraction from
        // wrapping on longer names.
        name.insert(0, name.size() < 3 ? 3 - name.size() : 0, '0');
        icon->GetNode().SetName(name);
        // Being active also marks the icon as taken, so a second mission of the same kind in this
        // loop gets a different one.
        icon->SetActive(true);
        icon->Set(mission.TargetCount, mission);
        activeIcons_.emplace_back(icon);
    }
    LayOut();
    return true;
}

KXUIIngameMissionIconObject* KXUIMissionIconGroup::TakeIcon(const MissionEntry& mission) {
    const MissionIconKind kind = UIDisplayUtil::GetMissionIconKind(mission.GimmickType, mission.PropType,
                                                                   mission.BlockType, mission.MergeLevel);
    for (const auto& icon : createdIcons_) {
        if (icon && !icon->IsActive() && icon->GetMissionIconType() == kind) {
            return icon.Get();
        }
    }
    KXUIIngameMissionIconObject* icon = MissionIconObjectFactory::Create(kind);
    if (icon != nullptr) {
        icon->SetParent(m_Grid ? m_Grid.Get() : &GetNode());
        createdIcons_.emplace_back(icon);
    }
    return icon;
}

void KXUIMissionIconGroup::LayOut() {
    // Centres the row on the parent's origin: three icons start at -(3 - 1) * 110 * 0.5 = -110 and
    // stand at -110, 0 and 110.
    const float left = -(static_cast<float>(activeIcons_.size()) - 1) * kIconSpacing * 0.5f;
    for (std::size_t i = 0; i < activeIcons_.size(); ++i) {
        if (activeIcons_[i]) {
            activeIcons_[i]->GetNode().GetTransform().SetLocalPosition(
                {left + kIconSpacing * static_cast<float>(i), 0, 0});
        }
    }
}

KXUIIngameMissionIconObject* KXUIMissionIconGroup::GetMissionIconObject(int index) const {
    if (index < 0 || index >= GetActiveMissionIconObjectCount()) {
        return nullptr;
    }
    return activeIcons_[static_cast<std::size_t>(index)].Get();
}

engine::Vec3 KXUIMissionIconGroup::GetMissionIconObjectWorldPos(int index) const {
    const KXUIIngameMissionIconObject* icon = GetMissionIconObject(index);
    return icon != nullptr ? icon->GetWorldPosition() : engine::Vec3{};
}

engine::ui::Vec2 KXUIMissionIconGroup::GetMissionIconObjectSize(int index) const {
    const KXUIIngameMissionIconObject* icon = GetMissionIconObject(index);
    return icon != nullptr ? icon->GetIconSize() : engine::ui::Vec2{};
}

void KXUIMissionIconGroup::IncMissionIconObjectCount(int index) {
    if (KXUIIngameMissionIconObject* icon = GetMissionIconObject(index)) {
        icon->IncCurrCount();
    }
}

int KXUIMissionIconGroup::GetRemaining(int index) const {
    const KXUIIngameMissionIconObject* icon = GetMissionIconObject(index);
    return icon != nullptr ? icon->GetRemaining() : -1;
}

void KXUIMissionIconGroup::SetActiveAll(bool active) {
    // The row itself is kept, so indices and remaining counts still work while the icons are
    // hidden, whereas DeactiveAll empties it.
    for (const auto& icon : activeIcons_) {
        if (icon) {
            icon->SetActive(active);
        }
    }
}

void KXUIMissionIconGroup::DeactiveAll() {
    activeIcons_.clear();
    for (const auto& icon : createdIcons_) {
        if (icon) {
            icon->SetActive(false);
        }
    }
}

void KXUIMissionIconGroup::SetActive(bool active) {
    NodeUtil::SetActive(GetNode(), active);
}

void KXUIMissionIconGroup::DestroyForTool() {
    // The row refers to the same icons that are destroyed below, so both lists are emptied.
    activeIcons_.clear();
    for (const auto& icon : createdIcons_) {
        if (icon) {
            engine::DestroyImmediate(&icon->GetNode());
        }
    }
    createdIcons_.clear();
}

void KXUIMissionIconGroup::RemapReferences(const engine::CloneMap& map) {
    m_Grid = map.Remap(m_Grid);
}

}  // namespace kx

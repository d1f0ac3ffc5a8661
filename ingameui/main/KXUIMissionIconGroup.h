#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Geometry.h"
#include "ingame/session/MissionEntry.h"
#include "ingameui/parts/KXUIIngameMissionIconObject.h"

namespace kx {

// The missions of the current round as a row of icons, in mission order. Icons are never destroyed
// during play: a new round hides them all and reuses an inactive icon of the right kind before making
// another.
class KXUIMissionIconGroup final : public engine::Cloneable<KXUIMissionIconGroup> {
public:
    static constexpr float kIconSpacing = 110;

    // The node the icons are laid out under; the group's own node when unset.
    engine::Ref<engine::Node> m_Grid;

    // False for no list.
    bool Initialize(const std::vector<MissionEntry>* missions);
    engine::Vec3 GetMissionIconObjectWorldPos(int index) const;
    engine::ui::Vec2 GetMissionIconObjectSize(int index) const;
    KXUIIngameMissionIconObject* GetMissionIconObject(int index) const;
    int GetActiveMissionIconObjectCount() const { return static_cast<int>(activeIcons_.size()); }
    void IncMissionIconObjectCount(int index);
    void SetActiveAll(bool active);
    void DeactiveAll();
    void SetActive(bool active);
    void DestroyForTool();
    // The count still missing of an active icon; -1 outside the range.
    int GetRemaining(int index) const;
    int GetCreatedIconCount() const { return static_cast<int>(createdIcons_.size()); }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    KXUIIngameMissionIconObject* TakeIcon(const MissionEntry& mission);
    void LayOut();

    std::vector<engine::Ref<KXUIIngameMissionIconObject>> createdIcons_;
    std::vector<engine::Ref<KXUIIngameMissionIconObject>> activeIcons_;
};

}  // namespace kx

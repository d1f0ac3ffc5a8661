#pragma once

#include <vector>

#include "boardview/views/UIBlockObjectSet.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "ingame/session/MissionEntry.h"

namespace kx {

// The missions of the current round as a row of icons: the block the mission asks for (drawn by the
// block objects) and how many are still missing. Icons are kept and reused between rounds.
class KXUIMissionIconGroup final : public engine::Cloneable<KXUIMissionIconGroup> {
public:
    static constexpr float kIconSpacing = 110;
    static constexpr int kIconSize = 64;

    struct Icon {
        engine::Ref<engine::Node> node;
        engine::Ref<engine::ui::UILabel> countLabel;
        engine::Ref<engine::ui::UISprite> checkSprite;
        std::shared_ptr<UIBlockObjectSet> objects;
        int target = 0;
        int current = 0;
    };

    engine::Ref<engine::Node> m_Grid;

    bool Initialize(const std::vector<MissionEntry>* missions);
    void SetActiveAll(bool active);
    void DeactiveAll();
    int GetActiveMissionIconObjectCount() const { return activeCount_; }
    engine::Vec3 GetMissionIconObjectWorldPos(int index) const;
    engine::ui::Vec2 GetMissionIconObjectSize(int index) const;
    void IncMissionIconObjectCount(int index);
    // The count still missing of an active icon; -1 outside the range.
    int GetRemaining(int index) const;

    void RemapReferences(const engine::CloneMap& map) override;

private:
    Icon& IconAt(int index);
    void Show(Icon& icon, const MissionEntry& mission);
    static void RefreshCount(Icon& icon);

    std::vector<Icon> icons_;
    int activeCount_ = 0;
};

}  // namespace kx

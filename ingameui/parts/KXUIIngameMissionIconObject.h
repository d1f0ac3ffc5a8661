#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/kinds/ViewKinds.h"
#include "ingame/session/MissionEntry.h"

namespace kx {

class UIBlockObjectSet;

// One mission of the round: the block it asks for (drawn by block objects) and how many are still
// missing, or a check mark once none are. Flights of collected blocks land on the goal node.
class KXUIIngameMissionIconObject final : public engine::Cloneable<KXUIIngameMissionIconObject> {
public:
    engine::Ref<engine::ui::UISprite> m_MissionIconSprite;
    engine::Ref<engine::ui::UILabel> m_CurrCountLabel;
    engine::Ref<engine::Node> m_GoalTransform;
    engine::Ref<engine::ui::UISprite> m_CheckSprite;
    // Parent of the block objects; the icon's own node when unset.
    engine::Ref<engine::Node> m_ObjectParent;

    bool Set(int target, const MissionEntry& mission);
    void IncCurrCount();
    int GetRemaining() const { return targetCount_ - currentCount_; }
    engine::Vec3 GetWorldPosition() const;
    engine::ui::Vec2 GetIconSize() const;
    bool IsActive() const;
    void SetActive(bool active);
    void SetParent(engine::Node* parent);
    MissionIconKind GetMissionIconType() const { return kind_; }
    void SetMissionIconType(MissionIconKind kind) { kind_ = kind; }

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void RefreshCount();
    // Made on first use, so an icon can be filled before its first frame.
    UIBlockObjectSet& Objects();

    int targetCount_ = 0;
    int currentCount_ = 0;
    MissionIconKind kind_ = MissionIconKind::Red;
    std::shared_ptr<UIBlockObjectSet> objects_;
};

}  // namespace kx

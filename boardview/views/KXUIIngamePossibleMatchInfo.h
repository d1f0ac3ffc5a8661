#pragma once

#include <array>

#include "boardview/views/KXUIPossibleSwapEffect.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/TweenPosition.h"

namespace kx {

// A possible-match hint: an arrow that points along the swap and five highlights for the blocks.
class KXUIIngamePossibleMatchInfo final : public engine::Cloneable<KXUIIngamePossibleMatchInfo> {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Ingame/UIIngamePossibleMatchInfo";
    static constexpr int kEffectCount = 5;

    engine::Ref<engine::Node> m_PossibleMatchArrowPositionParent;
    engine::Ref<engine::Node> m_PossibleMatchArrowRotateParent;
    engine::Ref<engine::ui::TweenPosition> m_PossibleMatchArrowTween;
    engine::Ref<engine::Node> m_PossibleMatchEffectParent;

    // None when the template is not registered.
    static KXUIIngamePossibleMatchInfo* Create();

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void SetActive(bool on);
    void SetParent(engine::Node* parent);
    void SetActivePossibleMatchEffectAll(bool on);
    // None outside 0 .. 4.
    KXUIPossibleSwapEffect* GetPossibleSwapEffect(int index) const;
    // The arrow moves to the position, turns by the angle (degrees about the view axis) and restarts its
    // nudge.
    void SetRotatePossibleMatchArrowGroup(engine::Vec3 worldPosition, float angle);

private:
    std::array<engine::Ref<KXUIPossibleSwapEffect>, kEffectCount> effects_;
};

}  // namespace kx

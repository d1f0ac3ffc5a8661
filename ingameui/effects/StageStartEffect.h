#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/core/input/InputEventHandler.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationCurve.h"
#include "engine/ui/AnimationEventReceiver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ingameui/effects/CurvedFlight.h"
#include "ingameui/effects/KXUIEffect.h"
#include "ingameui/main/KXUIMissionIconGroup.h"

namespace kx {

class IngameSessionInfo;

// Moves one mission icon of the stage-start banner on a curve to its place in the mission bar.
class KXStageStartDirectMissionMover final : public engine::Cloneable<KXStageStartDirectMissionMover> {
public:
    engine::Ref<engine::ui::UIWidget> m_Widget;

    void ResetDirectInfo();
    void StartDirect(float duration, engine::Vec3 target);
    void ResetPosition();
    void SetActive(bool active);
    const CurvedFlight& GetFlight() const { return flight_; }

    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::ui::AnimationCurve moveCurve_;
    engine::ui::AnimationCurve scaleCurve_;
    engine::ui::AnimationCurve alphaCurve_;
    float duration_ = 1.0f;
    CurvedFlight flight_;
    float elapsed_ = 0;
};

// The stage-start banner: the stage's name and the round's missions on the normal or hard background (the
// hard one says so in words too); at the moment its clip lets them go, each icon flies to the mission bar and
// lands when the clip ends. While it runs it holds every input event.
class KXUIEffect_StageStartDirect final : public engine::Cloneable<KXUIEffect_StageStartDirect, KXUIEffect>,
                                          public InputEventHandler,
                                          public engine::ui::AnimationEventReceiver {
public:
    static constexpr const char* kMissionMoveEvent = "OnPlayMissionMove";
    static constexpr std::uint32_t kStageTextId = 539906;
    static constexpr std::uint32_t kHardTextId = 668162;

    engine::Ref<engine::Node> m_LockerGroup;
    engine::Ref<engine::ui::Animation> m_Animation;
    std::string m_AnimationClipName;
    engine::Ref<KXUIMissionIconGroup> m_MissionIconGroup;
    engine::Ref<engine::Node> m_NormalModeBG;
    engine::Ref<engine::Node> m_HardModeBG;
    engine::Ref<engine::ui::UILabel> m_StageNameLabel;
    engine::Ref<engine::ui::UILabel> m_HardModeLabel;

    void StartDirect(const IngameSessionInfo& session, std::vector<engine::Vec3> targets, int unused);
    void OnPlayMissionMove();
    float GetDuration() const { return duration_; }
    // The banner's icon node of a mission; none outside the icons shown.
    engine::Node* GetIconNode(int index) const;

    bool OnInputEvent(InputEventKind) override { return true; }
    void OnAnimationEvent(const engine::ui::AnimationEvent& event) override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnCreate() override;
    void OnUpdateEffect() override;
    void OnDeactivate() override;

private:
    void LeaveInputStack();
    void ShowStageName(const IngameSessionInfo& session);

    std::vector<engine::Vec3> targetPositions_;
    float duration_ = 0;
    bool movePending_ = false;
};

}  // namespace kx

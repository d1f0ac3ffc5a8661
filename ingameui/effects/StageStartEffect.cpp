/*
 * Runs the banner shown when a stage starts and the flight of its mission icons. StartDirect joins
 * the input stack, fills the icon group, picks the background and plays the clip. The clip's event
 * only sets a flag; the next OnUpdateEffect hands each icon's mover its target and the time left.
 * From then on the movers advance themselves in Update, while the banner waits for duration_ to
 * pass and finishes.
 */
#include "ingameui/effects/StageStartEffect.h"

#include <algorithm>
#include <string>

#include "app/core/input/KXInputHelper.h"
#include "boardview/tuning/BoardViewTuning.h"
#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIWidget.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/nodes/TransformUtil.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/text/TextLookup.h"
#include "ingame/session/IngameSessionInfo.h"
#include "ingameui/effects/EffectParts.h"
#include "ingameui/main/KXUIMissionIconGroup.h"

namespace kx {

// Undoes what a flight leaves behind in scale and alpha, and stops one still under way. The
// position stays as it is; ResetPosition deals with that.
void KXStageStartDirectMissionMover::ResetDirectInfo() {
    SetEnabled(false);
    TransformUtil::ResetLocalScale(&GetTransform());
    EffectParts::SetAlpha(m_Widget.Get(), 1);
}

void KXStageStartDirectMissionMover::StartDirect(float duration, engine::Vec3 target) {
    SetEnabled(true);
    elapsed_ = 0;
    // The flight begins wherever the icon stands at this moment, so the icon must already be in
    // its place when StartDirect is called.
    const engine::Vec3 start = GetTransform().GetPosition();
    const GamePropertyValues& tuning = BoardViewTuning();
    moveCurve_ = tuning.m_StartStageMissionMoveTimeAnim;
    scaleCurve_ = tuning.m_StartStageMissionScaleAnim;
    alphaCurve_ = tuning.m_StartStageMissionScaleAlphaAnim;
    EffectParts::SetAlpha(m_Widget.Get(), 1);
    duration_ = duration;
    engine::Vec3 side = CurvedFlight::LeftSide(start, target);
    // Icons right of the centre bow the other way, so the bare icons spread out as they fly.
    if (start.x > 0 && !m_Widget) {
        side = side * -1.0f;
    }
    flight_ = CurvedFlight::Make(start, target, side, tuning.m_StartStageMissionMoveCurveFactor);
}

void KXStageStartDirectMissionMover::ResetPosition() {
    TransformUtil::ResetLocalPosition(&GetTransform());
}

void KXStageStartDirectMissionMover::SetActive(bool active) {
    NodeUtil::SetActive(GetNode(), active);
}

void KXStageStartDirectMissionMover::Update() {
    // The enabled flag doubles as the mark of a flight in progress: StartDirect sets it, and
    // landing or ResetDirectInfo clears it.
    if (!IsEnabled()) {
        return;
    }
    elapsed_ += engine::Time::GetDeltaTime();
    // A duration of 0 or less counts as over: the fraction is 1, and the check at the end switches
    // the mover off in the same call. This can happen when the clip's event is handled at the very
    // end of the clip.
    const float fraction = duration_ > 0 ? elapsed_ / duration_ : 1.0f;
    // The last frame tends to overshoot: 1.05 elapsed of 1.0 gives 1.05, which is cut to 1 for the
    // move. Scale and alpha below are read at the uncut 1.05.
    GetTransform().SetPosition(flight_.At(moveCurve_.Evaluate(std::min(1.0f, fraction))));
    const float scale = scaleCurve_.Evaluate(fraction);
    GetTransform().SetLocalScale({scale, scale, scale});
    EffectParts::SetAlpha(m_Widget.Get(), alphaCurve_.Evaluate(fraction));
    if (elapsed_ >= duration_) {
        SetEnabled(false);
    }
}

void KXStageStartDirectMissionMover::RemapReferences(const engine::CloneMap& map) {
    m_Widget = map.Remap(m_Widget);
}

void KXUIEffect_StageStartDirect::OnCreate() {
    // Read here so that GetDuration already has a value before the first StartDirect, which reads
    // the length again.
    duration_ = EffectParts::ClipLength(m_Animation.Get(), m_AnimationClipName);
}

void KXUIEffect_StageStartDirect::StartDirect(const IngameSessionInfo& session,
                                              std::vector<engine::Vec3> targets, int) {
    if (KXInputHelper* input = SingletonHelper<KXInputHelper>::Instance()) {
        input->AddLast(this);
    }
    targetPositions_ = std::move(targets);
    // A flag left over from a run cut short between the clip's event and the next update would
    // launch the icons at once.
    movePending_ = false;
    KXUIMissionIconGroup* group = m_MissionIconGroup.Get();
    if (group != nullptr) {
        const RoundMissionSet* round = session.GetCurrentRoundMissions();
        // Static because the group receives a pointer: the empty list stays valid however long
        // that pointer is kept.
        static const std::vector<MissionEntry> kNoMissions;
        group->Initialize(round != nullptr ? &round->Missions : &kNoMissions);
    }
    // Both backgrounds are switched off first, since an earlier run may have shown the other one.
    // Every difficulty except Hard then gets the normal background.
    for (const auto& background : {m_NormalModeBG, m_HardModeBG}) {
        if (engine::Node* node = background.Get()) {
            NodeUtil::SetActive(*node, false);
        }
    }
    const engine::Ref<engine::Node>& shown =
        session.Difficulty == StageDifficulty::Hard ? m_HardModeBG : m_NormalModeBG;
    if (engine::Node* node = shown.Get()) {
        NodeUtil::SetActive(*node, true);
    }
    ShowStageName(session);
    if (engine::Node* locker = m_LockerGroup.Get()) {
        NodeUtil::SetActive(*locker, true);
    }
    const int shownIcons = group != nullptr ? group->GetActiveMissionIconObjectCount() : 0;
    for (int i = 0; i < shownIcons; ++i) {
        if (engine::Node* icon = GetIconNode(i)) {
            // Icons outlive a stage, so one may still carry the mover of an earlier run; found or
            // new, it is reset before the clip plays.
            auto* mover = icon->GetComponent<KXStageStartDirectMissionMover>();
            if (mover == nullptr) {
                // A mover added here has an empty m_Widget, which is the case StartDirect tests
                // when it mirrors the bow for icons at x above 0.
                mover = icon->AddComponent<KXStageStartDirectMissionMover>();
            }
            mover->ResetDirectInfo();
        }
    }
    duration_ = EffectParts::ClipLength(m_Animation.Get(), m_AnimationClipName);
    EffectParts::PlayClip(m_Animation.Get(), m_AnimationClipName);
}

void KXUIEffect_StageStartDirect::ShowStageName(const IngameSessionInfo& session) {
    // A stage opened outside the field's list (a tool board) has no number to name.
    if (engine::ui::UILabel* name = m_StageNameLabel.Get()) {
        const bool numbered = session.FieldLevel > 0;
        // A text that cannot be found leaves just the space and the number, so level 12 shows as "
        // 12".
        name->SetText(numbered ? TextLookup::GetText(kStageTextId).value_or("") + " " +
                                     std::to_string(session.FieldLevel)
                               : std::string{});
        NodeUtil::SetActive(name->GetNode(), numbered);
    }
    if (engine::ui::UILabel* hard = m_HardModeLabel.Get()) {
        hard->SetText(TextLookup::GetText(kHardTextId).value_or(""));
    }
}

engine::Node* KXUIEffect_StageStartDirect::GetIconNode(int index) const {
    // The grid also keeps the hidden icons of earlier stages, in the order they were made: only the
    // group's active list says which icon shows which mission.
    const KXUIMissionIconGroup* group = m_MissionIconGroup.Get();
    KXUIIngameMissionIconObject* icon = group != nullptr ? group->GetMissionIconObject(index) : nullptr;
    return icon != nullptr ? &icon->GetNode() : nullptr;
}

// Only records the request, and the icons set off in the next OnUpdateEffect. Without targets
// nothing is recorded and the banner simply plays to its end.
void KXUIEffect_StageStartDirect::OnPlayMissionMove() {
    if (!targetPositions_.empty()) {
        movePending_ = true;
    }
}

void KXUIEffect_StageStartDirect::OnAnimationEvent(const engine::ui::AnimationEvent& event) {
    if (event.functionName == kMissionMoveEvent) {
        OnPlayMissionMove();
    }
}

void KXUIEffect_StageStartDirect::OnUpdateEffect() {
    if (movePending_) {
        // Cleared before the loop so that one event launches the icons once; a second launch would
        // restart their flights from mid-air.
        movePending_ = false;
        for (std::size_t i = 0; i < targetPositions_.size(); ++i) {
            engine::Node* icon = GetIconNode(static_cast<int>(i));
            auto* mover = icon != nullptr ? icon->GetComponent<KXStageStartDirectMissionMover>() : nullptr;
            if (mover != nullptr) {
                // The icon gets what is left of the clip, so that it lands as the banner ends: a
                // clip of 3 with its event handled at 2 leaves 1. Target i belongs to the group's
                // active icon i, and targets without an icon or mover are skipped.
                mover->StartDirect(duration_ - GetElapsedTime(), targetPositions_[i]);
            }
        }
    }
    if (GetElapsedTime() >= duration_) {
        Finish();
    }
}

void KXUIEffect_StageStartDirect::OnDeactivate() {
    LeaveInputStack();
}

void KXUIEffect_StageStartDirect::OnDestroy() {
    LeaveInputStack();
    targetPositions_.clear();
}

// The stack was given a plain pointer to this banner, so the banner must be taken out before it
// goes away. Deactivation and destruction both call this, so Remove can run more than once, or for
// a banner that was never started.
void KXUIEffect_StageStartDirect::LeaveInputStack() {
    if (KXInputHelper* input = SingletonHelper<KXInputHelper>::Instance()) {
        input->Remove(this);
    }
}

// A Ref field added to the class needs a line here too, or it is left out of the remapping.
void KXUIEffect_StageStartDirect::RemapReferences(const engine::CloneMap& map) {
    m_LockerGroup = map.Remap(m_LockerGroup);
    m_Animation = map.Remap(m_Animation);
    m_MissionIconGroup = map.Remap(m_MissionIconGroup);
    m_NormalModeBG = map.Remap(m_NormalModeBG);
    m_HardModeBG = map.Remap(m_HardModeBG);
    m_StageNameLabel = map.Remap(m_StageNameLabel);
    m_HardModeLabel = map.Remap(m_HardModeLabel);
}

}  // namespace kx

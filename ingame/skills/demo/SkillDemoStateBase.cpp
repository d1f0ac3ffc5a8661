/*
 * Holds what the demonstration's states share: the reset on entry, the timer, the test that lets a
 * state step, and the fall and merge helpers. The machine calls Enter, then AdvanceTimer, CanStep
 * and Step in each frame.
 */
#include "ingame/skills/demo/SkillDemoStateBase.h"

#include "board/directs/IRenderManager.h"
#include "board/rules/BoardGravity.h"
#include "board/rules/MatchResolver.h"
#include "foundation/time/TimeHelper.h"
#include "ingame/session/IngameSessionInfo.h"

namespace kx {

bool SkillDemoStateBase::Init(SkillDemoState kind, const SkillDemoRefs& refs) {
    Kind = kind;
    refs_ = refs;
    return OnInit();
}

void SkillDemoStateBase::Release() {
    OnRelease();
    refs_ = {};
}

bool SkillDemoStateBase::Enter(const KindHolder* param) {
    if (param != nullptr && param->Kind != Kind) {
        return false;
    }
    // State objects are entered again in later turns; without this reset an old Finished would end
    // the state at once. A refused parameter leaves the old values.
    NextKind = SkillDemoState::None;
    Finished = false;
    Elapsed = 0;
    Wait = 0;
    return OnEnter(param);
}

void SkillDemoStateBase::Step() {
    // Cleared before OnStep, so that a wait set inside the step survives for the next CanStep.
    Wait = 0;
    OnStep();
}

bool SkillDemoStateBase::CanStep() const {
    const bool busy = refs_.RenderManager != nullptr && refs_.RenderManager->IsBusy();
    return Elapsed >= Wait && !busy;
}

void SkillDemoStateBase::AdvanceTimer() {
    Elapsed += TimeHelper::GetDeltaTime();
}

void SkillDemoStateBase::FullStepDown() {
    if (refs_.Gravity == nullptr || !refs_.Gravity->FullStepDown()) {
        return;
    }
    if (refs_.RenderManager != nullptr && refs_.Session != nullptr) {
        // Takes DropStep before it is raised, so the direct carries the number of this pass.
        refs_.RenderManager->QueueFullStepDownDirect(refs_.Session->DropStep);
    }
    if (refs_.Session != nullptr) {
        refs_.Session->IncDropStep();
    }
}

bool SkillDemoStateBase::ResolveMoved() {
    if (refs_.Resolver == nullptr || !refs_.Resolver->ResolveMovedMerges()) {
        return false;
    }
    refs_.Resolver->EndResolve();
    return true;
}

}  // namespace kx

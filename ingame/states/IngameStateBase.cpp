/*
 * Runs the life of one turn state around the hooks its subclass fills in, and holds the board
 * steps the states share. Init stores the services, Enter resets the outcome and the clock, and
 * Step runs OnStep, which answers through SetNext and Finish. Step does not check CanStep itself,
 * so the caller has to ask first. Chain and drop counters live in the session and therefore carry
 * over from one state to the next.
 */
#include "ingame/states/IngameStateBase.h"

#include "board/BoardModel.h"
#include "board/directs/IRenderManager.h"
#include "board/rules/BoardGravity.h"
#include "board/rules/MatchResolver.h"
#include "foundation/time/TimeHelper.h"
#include "ingame/commands/IngameCommandQueue.h"
#include "ingame/input/IngameInputSelection.h"
#include "ingame/session/IngameSessionInfo.h"
#include "ingame/states/IIngameStateController.h"
#include "ingame/states/IIngameTutorialSteps.h"
#include "ingame/states/IngameStateMachine.h"
#include "ingame/states/IngameStateParam.h"

namespace kx {

namespace {
constexpr float kReplayEndDelaySeconds = 0.2f;
}

bool IngameStateBase::Init(IngameState stateId, const IngameStateRefs& refs) {
    stateId_ = stateId;
    refs_ = refs;
    return OnInit();
}

void IngameStateBase::Release() {
    // OnRelease runs first because it may still need the services that the next line drops.
    OnRelease();
    refs_ = IngameStateRefs{};
}

bool IngameStateBase::Enter(const IngameStateParam* param) {
    // A parameter meant for another state is refused before anything is reset; entering without a
    // parameter is allowed.
    if (param != nullptr && param->Target != stateId_) {
        return false;
    }
    next_ = IngameState::None;
    finished_ = false;
    elapsed_ = 0.0f;
    SetWait(0.0f);
    return OnEnter(param);
}

void IngameStateBase::Tick() {
    // A paused game keeps the whole wait ahead of it.
    if (TimeHelper::GetTimeScale() <= 0.0f) {
        elapsed_ = 0.0f;
    }
    OnTick();
}

void IngameStateBase::AdvanceTimer() {
    // The clock counts from Enter or the last paused tick, and SetWait does not restart it: with
    // 0.5 s elapsed, a wait of 0.2 s is already over.
    elapsed_ += TimeHelper::GetDeltaTime();
}

bool IngameStateBase::CanStep() const {
    if (elapsed_ < wait_) {
        return false;
    }
    // Skipping the finish time lifts only the check for a busy presentation; the wait above still
    // applies.
    return refs_.Session->IsFinishTimeSkipped || !refs_.RenderManager->IsBusy();
}

void IngameStateBase::Step() {
    // Usually no wait is set, and then SetWait(0) would change nothing.
    if (wait_ != 0.0f) {
        SetWait(0.0f);
    }
    OnStep();
}

void IngameStateBase::SetWait(float seconds) {
    // A replay and auto mode take no new waits, and wait_ keeps the value it had.
    if (IsReplaying() || refs_.Machine->IsAutoMode()) {
        return;
    }
    wait_ = seconds;
}

void IngameStateBase::FullStepDown() {
    // The blocks that fill today's holes count as new ones.
    if (!refs_.Gravity->FullStepDown(true)) {
        return;
    }
    IngameSessionInfo& session = *refs_.Session;
    if (session.GetSpawnMatchChance(SpawnMatchRule::ExistMatchingBlockInNewBlock) > 0.0f) {
        refs_.Resolver->FindPendingBoardMerges();
    }
    // The direct is queued with the step number before it is raised, so the first fall after
    // BeginTurnCounters carries the reset value. A fall that moves nothing returns earlier and
    // uses up no number.
    refs_.RenderManager->QueueFullStepDownDirect(session.DropStep);
    session.IncDropStep();
}

void IngameStateBase::BeginTurnCounters() {
    refs_.Session->ResetChainStep();
    refs_.Session->ResetDropStep();
}

bool IngameStateBase::NoRunningDirects() const {
    return refs_.Session->RunningDirectCount < 1;
}

bool IngameStateBase::ResolveMatches() {
    return refs_.InputSelection->HasPendingSwap() ? ResolveSwap() : ResolveMoved();
}

bool IngameStateBase::ResolveSwap() {
    IngameInputSelection& selection = *refs_.InputSelection;
    const bool resolved = refs_.Resolver->ResolveSwapMerge(selection.SwapFrom, selection.SwapTo);
    refs_.Resolver->ReleaseCellLists();
    // The points are cleared only after the resolver has read them, and whether or not the swap
    // merged.
    selection.ClearPoints();
    return resolved;
}

bool IngameStateBase::ResolveMoved() {
    MatchResolver& resolver = *refs_.Resolver;
    if (resolver.ResolveMovedMerges()) {
        resolver.EndResolve();
        return true;
    }
    // Pending makes are tried only when no moved block merged. The counters start over once both
    // find nothing, so a chain keeps counting across repeated calls.
    if (resolver.ProcessPendingMakes()) {
        return true;
    }
    BeginTurnCounters();
    return false;
}

bool IngameStateBase::IsRoundComplete() const {
    return refs_.Session->IsCurrentRoundComplete();
}

bool IngameStateBase::IsStageComplete() const {
    return IsRoundComplete() && refs_.Session->IsLastRound();
}

bool IngameStateBase::CheckReplayEnd() {
    if (!IsReplaying() || !refs_.CommandQueue->IsReplayDone()) {
        return false;
    }
    if (refs_.Controller != nullptr) {
        refs_.Controller->EndReplay(kReplayEndDelaySeconds);
    }
    // EndReplay comes first because SetWait is ignored while the mode is still LoadLastStage; the
    // delay takes hold only if the mode has changed by then.
    SetWait(kReplayEndDelaySeconds);
    return true;
}

bool IngameStateBase::IsReplaying() const {
    return refs_.CommandQueue->Mode == StartMode::LoadLastStage;
}

bool IngameStateBase::IsTutorialRunning() const {
    return refs_.TutorialSteps != nullptr && refs_.TutorialSteps->IsRunning();
}

bool IngameStateBase::HasCompletingTutorialStep() const {
    if (!IsTutorialRunning()) {
        return false;
    }
    const std::optional<TutorialActionType> kind = refs_.TutorialSteps->CurrentStepCompleteType();
    return kind.has_value() && *kind != TutorialActionType::DontComplete;
}

bool IngameStateBase::TryCompleteTutorialStep(TutorialActionType action, int value1, int value2) {
    return refs_.TutorialSteps != nullptr && refs_.TutorialSteps->TryCompleteStep(action, value1, value2);
}

void IngameStateBase::StartTutorialStep() {
    if (refs_.TutorialSteps != nullptr) {
        refs_.TutorialSteps->StartCurrentStep();
    }
}

}  // namespace kx

#pragma once

#include "ingame/player/IngameSkillSlot.h"
#include "ingame/states/IngameState.h"
#include "ingame/states/IngameStateRefs.h"
#include "tables/records/TableEnums.h"

namespace kx {

class IngameStateParam;

// One state of the turn flow. The machine steps a state only when its wait has run out and the board
// presentation is idle; a step that needs the presentation to catch up sets a wait or queues a direct.
class IngameStateBase {
public:
    IngameStateBase() = default;
    IngameStateBase(const IngameStateBase&) = delete;
    IngameStateBase& operator=(const IngameStateBase&) = delete;
    virtual ~IngameStateBase() = default;

    bool Init(IngameState stateId, const IngameStateRefs& refs);
    void Release();
    bool Enter(const IngameStateParam* param);
    void Exit() { OnExit(); }
    void Tick();
    void AdvanceTimer();
    bool CanStep() const;
    void Step();
    void SetWait(float seconds);
    void SetNext(IngameState state) { next_ = state; }
    void Finish() { finished_ = true; }

    IngameState GetStateId() const { return stateId_; }
    IngameState GetNext() const { return next_; }
    bool IsFinished() const { return finished_; }
    float GetElapsed() const { return elapsed_; }
    float GetWait() const { return wait_; }

protected:
    virtual bool OnInit() = 0;
    virtual void OnRelease() = 0;
    virtual bool OnEnter(const IngameStateParam* param) = 0;
    virtual void OnExit() = 0;
    virtual void OnStep() = 0;
    virtual void OnTick() {}

    // Steps shared by the states.
    void FullStepDown();
    void BeginTurnCounters();
    bool NoRunningDirects() const;
    bool ResolveMatches();
    bool ResolveSwap();
    bool ResolveMoved();
    bool IsRoundComplete() const;
    bool IsStageComplete() const;
    bool CheckReplayEnd();
    bool IsReplaying() const;
    // The running tutorial (none: no tutorial runs).
    bool IsTutorialRunning() const;
    // A tutorial runs and its current step completes by an action (not DontComplete).
    bool HasCompletingTutorialStep() const;
    bool TryCompleteTutorialStep(TutorialActionType action, int value1 = 0, int value2 = 0);
    void StartTutorialStep();

    const IngameStateRefs& Refs() const { return refs_; }
    IngameSkillSlot& ScratchSkill() { return scratchSkill_; }

private:
    bool finished_ = false;
    float elapsed_ = 0.0f;
    float wait_ = 0.0f;
    IngameState stateId_ = IngameState::None;
    IngameState next_ = IngameState::None;
    IngameStateRefs refs_;
    IngameSkillSlot scratchSkill_;
};

}  // namespace kx

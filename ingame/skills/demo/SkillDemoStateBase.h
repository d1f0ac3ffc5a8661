#pragma once

#include "ingame/skills/demo/SkillDemoRefs.h"
#include "ingame/skills/demo/SkillDemoState.h"

namespace kx {

// One turn step of the demonstration board. A state steps only once its wait has run out and the
// presentation is idle; it finishes by naming its successor (None: the machine stops).
class SkillDemoStateBase {
public:
    virtual ~SkillDemoStateBase() = default;

    bool Init(SkillDemoState kind, const SkillDemoRefs& refs);
    void Release();
    // False for a parameter meant for another state.
    bool Enter(const KindHolder* param);
    void Exit() { OnExit(); }
    void Tick() { OnTick(); }
    void Step();
    bool CanStep() const;
    void AdvanceTimer();

    void SetWait(float seconds) { Wait = seconds; }
    void SetNext(SkillDemoState kind) { NextKind = kind; }
    void Finish() { Finished = true; }

    bool IsFinished() const { return Finished; }
    SkillDemoState GetKind() const { return Kind; }
    SkillDemoState GetNextKind() const { return NextKind; }
    float GetElapsed() const { return Elapsed; }

protected:
    virtual bool OnInit() { return true; }
    virtual void OnRelease() {}
    virtual bool OnEnter(const KindHolder* param) { return true; }
    virtual void OnExit() {}
    virtual void OnStep() = 0;
    virtual void OnTick() {}

    // One gravity pass, shown as a full step-down.
    void FullStepDown();
    // True when the moved blocks matched or merged.
    bool ResolveMoved();

    const SkillDemoRefs& Refs() const { return refs_; }

private:
    bool Finished = false;
    float Elapsed = 0;
    float Wait = 0;
    SkillDemoState Kind = SkillDemoState::None;
    SkillDemoState NextKind = SkillDemoState::None;
    SkillDemoRefs refs_;
};

}  // namespace kx

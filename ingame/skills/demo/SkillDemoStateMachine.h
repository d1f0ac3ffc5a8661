#pragma once

#include <map>
#include <memory>

#include "ingame/skills/demo/SkillDemoStateBase.h"

namespace kx {

class SkillDemoStateFactory;

// The five-state turn machine of the demonstration board. Each frame it moves on from a finished state
// or lets the current one step, at most ten times and only while the presentation is idle.
class SkillDemoStateMachine {
public:
    static constexpr int kMaxStepsPerFrame = 10;

    bool Init(const SkillDemoStateFactory& factory);
    // False when that state is already the current one (it is not entered again) or unknown.
    bool ChangeState(SkillDemoState kind, const KindHolder* param);
    bool EnterStartGame();
    void Tick();
    void Reset();
    SkillDemoState GetCurrentKind() const;
    SkillDemoStateBase* GetState(SkillDemoState kind) const;
    void Release();

private:
    SkillDemoStateBase* current_ = nullptr;
    std::map<SkillDemoState, std::unique_ptr<SkillDemoStateBase>> states_;
};

}  // namespace kx

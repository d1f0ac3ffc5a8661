/*
 * Owns one object per state kind and moves between them. A state can name its successor and
 * finish, which Tick acts on in the next frame, or call ChangeState from within its own step,
 * which takes effect at once.
 */
#include "ingame/skills/demo/SkillDemoStateMachine.h"

#include "ingame/skills/demo/SkillDemoStateFactory.h"

namespace kx {

bool SkillDemoStateMachine::Init(const SkillDemoStateFactory& factory) {
    for (int kind = static_cast<int>(SkillDemoState::StartGame);
         kind <= static_cast<int>(SkillDemoState::EndTurn); ++kind) {
        const auto demoState = static_cast<SkillDemoState>(kind);
        states_[demoState] = factory.Create(demoState);
    }
    return true;
}

bool SkillDemoStateMachine::ChangeState(SkillDemoState kind, const KindHolder* param) {
    SkillDemoStateBase* next = GetState(kind);
    if (next == nullptr || next == current_) {
        return false;
    }
    if (current_ != nullptr) {
        current_->Exit();
    }
    current_ = next;
    current_->Enter(param);
    return true;
}

bool SkillDemoStateMachine::EnterStartGame() {
    ChangeState(SkillDemoState::StartGame, nullptr);
    return true;
}

void SkillDemoStateMachine::Tick() {
    if (current_ == nullptr) {
        return;
    }
    if (current_->IsFinished()) {
        if (current_->GetNextKind() == SkillDemoState::None) {
            current_->Exit();
            current_ = nullptr;
            return;
        }
        // The change uses up this frame; the new state is ticked and stepped from the next one.
        if (ChangeState(current_->GetNextKind(), nullptr)) {
            return;
        }
    }
    current_->Tick();
    current_->AdvanceTimer();
    // current_ is read anew on each pass, since a step may have switched it. With an idle
    // presentation, StartGame, StartTurn and ExecuteSkill take three steps in one frame; the last
    // one finishes, which ends the loop.
    for (int steps = 0; current_ != nullptr && steps < kMaxStepsPerFrame && current_->CanStep();) {
        current_->Step();
        ++steps;
        if (current_ == nullptr || current_->IsFinished()) {
            break;
        }
    }
}

void SkillDemoStateMachine::Reset() {
    if (current_ != nullptr) {
        current_->Exit();
    }
    // The state objects stay, so the machine can be started again.
    current_ = nullptr;
}

SkillDemoState SkillDemoStateMachine::GetCurrentKind() const {
    return current_ != nullptr ? current_->GetKind() : SkillDemoState::None;
}

SkillDemoStateBase* SkillDemoStateMachine::GetState(SkillDemoState kind) const {
    auto found = states_.find(kind);
    return found != states_.end() ? found->second.get() : nullptr;
}

void SkillDemoStateMachine::Release() {
    for (auto& [kind, state] : states_) {
        if (state) {
            state->Release();
        }
    }
    states_.clear();
    // current_ points into states_, so it must not outlive the clear.
    current_ = nullptr;
}

}  // namespace kx

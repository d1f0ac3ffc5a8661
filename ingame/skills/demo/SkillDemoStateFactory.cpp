/*
 * Turns a state kind into its state object and gives it the shared references, which must be set
 * by Init before Create is called.
 */
#include "ingame/skills/demo/SkillDemoStateFactory.h"

#include "ingame/skills/demo/SkillDemoStates.h"

namespace kx {

bool SkillDemoStateFactory::Init(const SkillDemoRefs& refs) {
    refs_ = refs;
    return true;
}

std::unique_ptr<SkillDemoStateBase> SkillDemoStateFactory::Create(SkillDemoState kind) const {
    std::unique_ptr<SkillDemoStateBase> state;
    switch (kind) {
        case SkillDemoState::StartGame:
            state = std::make_unique<SkillDemoStateStartGame>();
            break;
        case SkillDemoState::StartTurn:
            state = std::make_unique<SkillDemoStateStartTurn>();
            break;
        case SkillDemoState::ProcessBlockLoop:
            state = std::make_unique<SkillDemoStateProcessBlockLoop>();
            break;
        case SkillDemoState::ExecuteSkill:
            state = std::make_unique<SkillDemoStateExecute>();
            break;
        case SkillDemoState::EndTurn:
            state = std::make_unique<SkillDemoStateEndTurn>();
            break;
        // None and MaxCount end here, as do values outside the enum.
        default:
            return nullptr;
    }
    // The state remembers this kind: Enter compares parameters with it, and the machine reports it
    // as the current kind.
    state->Init(kind, refs_);
    return state;
}

}  // namespace kx

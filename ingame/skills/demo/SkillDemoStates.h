#pragma once

#include <cstdint>

#include "board/kinds/BoardPoint.h"
#include "ingame/skills/demo/SkillDemoStateBase.h"

namespace kx {

// Hands over to the first turn at once.
class SkillDemoStateStartGame final : public SkillDemoStateBase {
protected:
    void OnStep() override;
};

// Clears the turn's marks and goes to the skill.
class SkillDemoStateStartTurn final : public SkillDemoStateBase {
protected:
    void OnStep() override;
};

// Uses the shown skill on the top-left cell and the one below it.
class SkillDemoStateExecute final : public SkillDemoStateBase {
public:
    static constexpr BoardPoint kFirstTarget{0, 0};
    static constexpr BoardPoint kSecondTarget{0, 1};

protected:
    void OnStep() override;

private:
    std::uint32_t BlockIdAt(BoardPoint point) const;
};

// Lets blocks fall and merge, one step per idle presentation, until the board is still.
class SkillDemoStateProcessBlockLoop final : public SkillDemoStateBase {
public:
    enum class SubStep { FullStepDown = 0, Match = 1 };

    SubStep GetSubStep() const { return subStep_; }

protected:
    bool OnEnter(const KindHolder* param) override;
    void OnStep() override;

private:
    SubStep subStep_ = SubStep::FullStepDown;
};

// Asks the runner for the next cycle; the machine then stands still.
class SkillDemoStateEndTurn final : public SkillDemoStateBase {
protected:
    void OnStep() override;
};

}  // namespace kx

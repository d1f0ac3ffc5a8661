#pragma once

#include <cstdint>

namespace kx {

// The turns of the skill demonstration board.
enum class SkillDemoState : std::int32_t {
    None = 0,
    StartGame = 1,
    StartTurn = 2,
    ProcessBlockLoop = 3,
    ExecuteSkill = 4,
    EndTurn = 5,
    MaxCount = 6,
};

// A parameter handed to a state on entry; it names the state it is meant for.
class KindHolder {
public:
    explicit KindHolder(SkillDemoState kind) : Kind(kind) {}
    virtual ~KindHolder() = default;

    SkillDemoState Kind;
};

}  // namespace kx

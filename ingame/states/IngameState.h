#pragma once

#include <cstdint>

namespace kx {

// The states of a stage's turn flow. The numeric order is relied on: ids are compared with < and >.
enum class IngameState : std::int32_t {
    None = 0,
    StartGame = 1,
    PreStartTurn = 2,
    StartTurn = 3,
    ProcessBlockLoop = 4,
    InputIdle = 5,
    PreEndTurn = 6,
    EndTurn = 7,
    EndGame = 8,
    FinishTimeDirect = 9,
    ResultGame = 10,
    MaxCount = 11,
};

inline constexpr std::int32_t kIngameStateCount = static_cast<std::int32_t>(IngameState::MaxCount);

}  // namespace kx

#pragma once

#include <cstdint>

#include "ingame/commands/IngameCommandType.h"

namespace kx {

// One executed move of a stage. Block ids name blocks as they were when the command was made; they follow
// their blocks, so a replay from the same start finds the same blocks.
struct IngameCommand {
    IngameCommandType Type = IngameCommandType::SwapBlock;
    std::uint32_t Arg1 = 0;
    std::uint32_t Arg2 = 0;
    std::uint32_t Arg3 = 0;

    static IngameCommand Create(IngameCommandType type, std::uint32_t arg1, std::uint32_t arg2,
                                std::uint32_t arg3) {
        return IngameCommand{type, arg1, arg2, arg3};
    }

    friend bool operator==(const IngameCommand&, const IngameCommand&) = default;
};

}  // namespace kx

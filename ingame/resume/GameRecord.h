#pragma once

#include <cstdint>
#include <vector>

#include "ingame/commands/IngameCommand.h"

namespace kx {

struct GameRecordItem {
    std::uint32_t ItemUID = 0;
    std::uint16_t Count = 0;

    friend bool operator==(const GameRecordItem&, const GameRecordItem&) = default;
};

// What is stored at every turn start so that an interrupted stage can be replayed from its beginning.
struct GameRecord {
    std::int32_t BuildNumber = 0;
    std::uint32_t Reserved = 0;
    std::int32_t FieldLevel = 0;
    std::uint32_t StageUID = 0;
    std::uint32_t LayoutCrc = 0;
    std::int32_t RandomSeed = 0;
    std::int32_t PlayTime = 0;  // whole seconds
    std::int32_t StageKind = 0;
    std::vector<GameRecordItem> Items;
    std::vector<IngameCommand> Commands;

    friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

}  // namespace kx

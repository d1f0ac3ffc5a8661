#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

#include "tables/records/StageRecords.h"

namespace kx::test {

// The colour a layout letter names: R, G, P, Y, and sky for any other.
inline BlockType ColourOfLetter(char c) {
    switch (c) {
        case 'R':
            return BlockType::Red;
        case 'G':
            return BlockType::Green;
        case 'P':
            return BlockType::Purple;
        case 'Y':
            return BlockType::Yellow;
        default:
            return BlockType::Sky;
    }
}

// Gives the stage a single round over its whole height: each of `spawns` drops at rate 1, every column has
// a normal supply at the top, and each mission asks for `count` blocks of its kind.
inline void AddPlainRound(KXStageData& stage, std::int32_t height, std::int32_t columns,
                          std::initializer_list<BlockType> spawns,
                          std::initializer_list<std::pair<BlockType, std::int32_t>> missions) {
    auto round = std::make_unique<KXStageRoundData>();
    round->Height = height;
    for (BlockType type : spawns) {
        auto spawn = std::make_unique<KXGenDataInfo>();
        spawn->BlockType = type;
        spawn->Rate = 1;
        round->GenList.push_back(std::move(spawn));
    }
    for (std::int32_t x = 0; x < columns; ++x) {
        auto supply = std::make_unique<KXSupplyInfo>();
        supply->X = x;
        supply->SupplyType = SupplyType::Normal;
        round->SupplyList.push_back(std::move(supply));
    }
    for (const auto& [type, count] : missions) {
        auto mission = std::make_unique<KXRoundMissionData>();
        mission->Count = count;
        mission->BlockType = type;
        round->MissionDataList.push_back(std::move(mission));
    }
    stage.StageRoundDataList.push_back(std::move(round));
}

}  // namespace kx::test

#pragma once

#include <cstdint>
#include <vector>

#include "board/StageCellEntry.h"
#include "ingame/session/MissionEntry.h"
#include "ingame/setup/StageSetupEntries.h"

namespace kx {

// One round of the stage: its rows of the board, spawn table, supply cells and missions.
class RoundMissionSet {
public:
    std::int32_t StartY = 0;
    std::int32_t Height = 0;
    const std::vector<StageBlockEntry>* SpawnEntries = nullptr;
    const std::vector<StageCellLayerEntry>* SupplyCells = nullptr;
    std::vector<MissionEntry> Missions;

    bool HasMissions() const { return !Missions.empty(); }
    // False for a round without missions.
    bool AllComplete() const;
    MissionEntry* GetMission(std::int32_t index) {
        return index >= 0 && index < static_cast<std::int32_t>(Missions.size())
                   ? &Missions[static_cast<std::size_t>(index)]
                   : nullptr;
    }
    const MissionEntry* GetMission(std::int32_t index) const {
        return const_cast<RoundMissionSet*>(this)->GetMission(index);
    }
    // A merge mission is tested by level first, then every mission by kind; -1 when none matches. Inline,
    // like the tests it makes: the rules ask for every block they collect and every move they weigh.
    std::int32_t FindMissionIndex(BlockType blockType, GimmickType gimmickType, PropType propType,
                                  VezidErereBlockType mergeLevel) const {
        // Walked by pointer: the index is worked out only for the mission found.
        const MissionEntry* first = Missions.data();
        for (const MissionEntry* m = first; m != first + Missions.size(); ++m) {
            if (m->MatchesMergeLevel(mergeLevel) || m->Matches(blockType, gimmickType, propType)) {
                return static_cast<std::int32_t>(m - first);
            }
        }
        return -1;
    }
    MissionEntry* FindMission(BlockType blockType, GimmickType gimmickType, PropType propType,
                              VezidErereBlockType mergeLevel);
};

}  // namespace kx

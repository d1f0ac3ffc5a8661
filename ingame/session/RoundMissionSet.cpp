#include "ingame/session/RoundMissionSet.h"

#include <algorithm>

namespace kx {

bool RoundMissionSet::AllComplete() const {
    return HasMissions() && std::all_of(Missions.begin(), Missions.end(),
                                        [](const MissionEntry& m) { return m.IsComplete(); });
}

std::int32_t RoundMissionSet::FindMissionIndex(BlockType blockType, GimmickType gimmickType,
                                               PropType propType, VezidErereBlockType mergeLevel) const {
    for (std::size_t i = 0; i < Missions.size(); ++i) {
        if (Missions[i].MatchesMergeLevel(mergeLevel) ||
            Missions[i].Matches(blockType, gimmickType, propType)) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

MissionEntry* RoundMissionSet::FindMission(BlockType blockType, GimmickType gimmickType, PropType propType,
                                           VezidErereBlockType mergeLevel) {
    return GetMission(FindMissionIndex(blockType, gimmickType, propType, mergeLevel));
}

}  // namespace kx

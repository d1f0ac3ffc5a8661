/*
 * Answers whether a round is finished and hands out the mission that a block counts for.
 */
#include "ingame/session/RoundMissionSet.h"

#include <algorithm>

namespace kx {

bool RoundMissionSet::AllComplete() const {
    // all_of is true for an empty list, so without the first test a round with no missions would
    // count as finished.
    return HasMissions() && std::all_of(Missions.begin(), Missions.end(),
                                        [](const MissionEntry& m) { return m.IsComplete(); });
}

MissionEntry* RoundMissionSet::FindMission(BlockType blockType, GimmickType gimmickType, PropType propType,
                                           VezidErereBlockType mergeLevel) {
    // A failed search gives -1, which GetMission turns into null.
    return GetMission(FindMissionIndex(blockType, gimmickType, propType, mergeLevel));
}

}  // namespace kx

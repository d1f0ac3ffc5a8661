#pragma once

#include <cstdint>
#include <optional>

namespace kx {

// Where a new building goes and what it becomes there. Planned first, so that a request that cannot
// place its building fails before anything is paid or changed.
class BuildingPlacement {
public:
    // None when no land can take the building (also when the land's building has no next grade).
    static std::optional<BuildingPlacement> PlanAtRandomLand(uint32_t buildingId);
    static std::optional<BuildingPlacement> PlanAtLand(int32_t landId, uint32_t buildingId);

    // Collects the land's gold when it merges, sets the building and restarts the land's gold timer.
    void Place();

    int32_t LandID = 0;
    uint32_t MadeBuildingID = 0;
    uint32_t ResultBuildingID = 0;
    int64_t StartMakeGoldTimeSec = 0;
    int32_t EarnGold = 0;
    bool IsMerged = false;
};

}  // namespace kx

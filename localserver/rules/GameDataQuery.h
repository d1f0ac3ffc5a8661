#pragma once

#include <cstdint>

#include "tables/records/TableEnums.h"

namespace kx {

// Questions over the data tables that the economy needs.
class GameDataQuery {
public:
    // grade + 1; 0 for MaxCount.
    static int32_t GetBuildingLevel(BuildingGradeType grade);
    // level - 1 for levels 1 to 20; MaxCount otherwise.
    static BuildingGradeType LevelToBuildingGrade(int64_t level);
    // The grade of a building item; MaxCount when the id is no building of the item table.
    static BuildingGradeType GetBuildingGradeOfItem(uint32_t itemId);
};

}  // namespace kx

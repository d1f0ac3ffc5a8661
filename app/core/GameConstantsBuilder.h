#pragma once

#include <string>

#include "tables/IDerivedTableValues.h"

namespace kx {

// Derives the GameConstants lists and ids from the loaded Field, Shop, Item, Skill and Achievement tables.
class GameConstantsBuilder : public IDerivedTableValues {
public:
    bool Build(TagDataLoader& loader, std::string* error) override;

    // The building level of a grade: grade + 1, 0 for MaxCount.
    static int32_t GetBuildingLevel(int32_t grade);
    // The item of the first entry of the first group of an assigned drop; 0 when there is none.
    static uint32_t GetFirstAssignedItemId(uint32_t rewardDropId);
};

}  // namespace kx

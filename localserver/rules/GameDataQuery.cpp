#include "localserver/rules/GameDataQuery.h"

#include "foundation/singleton/SingletonHelper.h"
#include "tables/records/ItemRecords.h"

namespace kx {

int32_t GameDataQuery::GetBuildingLevel(BuildingGradeType grade) {
    return grade == BuildingGradeType::MaxCount ? 0 : static_cast<int32_t>(grade) + 1;
}

BuildingGradeType GameDataQuery::LevelToBuildingGrade(int64_t level) {
    return level >= 1 && level <= 20 ? static_cast<BuildingGradeType>(level - 1)
                                     : BuildingGradeType::MaxCount;
}

BuildingGradeType GameDataQuery::GetBuildingGradeOfItem(uint32_t itemId) {
    const KXItemCategory* items = SingletonHelper<KXItemCategory>::Instance();
    const auto* building =
        items == nullptr ? nullptr : dynamic_cast<const KXItemData_Building*>(items->GetItemByUID(itemId));
    return building == nullptr ? BuildingGradeType::MaxCount : building->BuildingGradeType;
}

}  // namespace kx

/*
 * Loading rows are grouped by loading type: KXLoadingCategory maps the number of a LoadingType to
 * a KXLoadingGroupData, and the group owns the KXLoadingData rows for that type.
 * DefaultDescriptionList stands beside the map and is not tied to a type.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tables/DataCategory.h"
#include "tables/OrderedMap.h"
#include "tables/records/TableEnums.h"

namespace kx {

class KXLoadingData : public DataRow {
    KX_TAG_ROW()
public:
    uint32_t TargetStageID = 0;
    std::vector<int32_t> RangeStartStageLevelList;
    std::vector<int32_t> RangeEndStageLevelList;
    uint32_t LoadingDescriptionUID = 0;
    std::string LoadingPrefab;
    bool IsCashShopLoading = false;
    std::string LoadingDescription;
};

class KXLoadingGroupData : public DataRow {
    KX_TAG_ROW()
public:
    std::string Name;
    // The group owns these rows through unique_ptr, so a group can be moved but not copied, and
    // pointers to its rows end with it.
    std::vector<std::unique_ptr<KXLoadingData>> LoadingDataList;
};

class KXLoadingDescriptionData : public DataRow {
    KX_TAG_ROW()
public:
    uint32_t LoadingDescriptionUID = 0;
    std::string LoadingDescription;
};

class KXLoadingCategory : public DataCategory {
    KX_TAG_ROW()
public:
    KXLoadingCategory() = default;
    explicit KXLoadingCategory(std::string name) : DataCategory(std::move(name)) {}

    // The enum is cast to int32_t because Datas is keyed by the plain number, so a group is found
    // only if its key equals the numeric value of its LoadingType. The result is null when the
    // type has no group.
    KXLoadingGroupData* GetDataByType(LoadingType type) const {
        return Datas.Find(static_cast<int32_t>(type));
    }

    OrderedMap<int32_t, KXLoadingGroupData> Datas;
    std::vector<std::unique_ptr<KXLoadingDescriptionData>> DefaultDescriptionList;
};

}  // namespace kx

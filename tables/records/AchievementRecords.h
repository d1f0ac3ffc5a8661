#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tables/DataCategory.h"
#include "tables/OrderedMap.h"
#include "tables/records/TableEnums.h"

namespace kx {

class KXAchievementItemData : public DataRow {
    KX_TAG_ROW()
public:
    uint32_t UID = 0;
    int64_t GoalValue01 = 0;
    uint32_t RewardID = 0;
};

class KXAchievementData : public DataRow {
    KX_TAG_ROW()
public:
    KXAchievementItemData* GetAchievementItemDataByID(uint32_t uid) const;
    KXAchievementItemData* GetAchievementItemDataByAt(int32_t index) const;
    int32_t GetAchievementItemDataIndexByID(uint32_t uid) const;
    // The id of the step after the given one (the first step for an unknown id), 0 after the last.
    uint32_t GetNextAchievementItemDataByID(uint32_t uid) const;
    uint32_t GetPrevAchievementItemDataByID(uint32_t uid) const;

    uint32_t UID = 0;
    uint32_t DescriptionUID = 0;
    kx::AchievementType AchievementType = kx::AchievementType::AccumGold;
    int32_t UIOrder = 0;
    std::vector<std::unique_ptr<KXAchievementItemData>> AchievementItemDatas;
    std::string Description;
};

class KXAchievementCategory : public DataCategory {
    KX_TAG_ROW()
public:
    KXAchievementCategory() : DataCategory("AchievementCategory") {}
    explicit KXAchievementCategory(std::string name) : DataCategory(std::move(name)) {}

    KXAchievementData* GetByID(uint32_t uid) const { return Datas.Find(uid); }
    KXAchievementData* GetByAchievementType(AchievementType type) const;

    OrderedMap<uint32_t, KXAchievementData> Datas;
};

}  // namespace kx

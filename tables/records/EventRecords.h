#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tables/DataCategory.h"
#include "tables/OrderedMap.h"
#include "tables/records/TableEnums.h"

namespace kx {

class KXRouletteRewardData : public DataRow {
    KX_TAG_ROW()
public:
    float Rate = 0;
    uint32_t RewardID = 0;
    uint32_t ChangeRewardID = 0;
};

class KXRouletteCategory : public DataCategory {
    KX_TAG_ROW()
public:
    KXRouletteCategory() = default;
    explicit KXRouletteCategory(std::string name) : DataCategory(std::move(name)) {}
    std::vector<std::unique_ptr<KXRouletteRewardData>> SlotDataList;
};

class KXQuestData : public DataRow {
    KX_TAG_ROW()
public:
    uint32_t UID = 0;
    int32_t GroupID = 0;
    float Rate = 0;
    std::string NameTool;
    uint32_t DescriptionUID = 0;
    std::string IconAtlas;
    std::string IconSprite;
    kx::QuestType QuestType = kx::QuestType::Normal;
    int32_t CompleteValue01 = 0;
    uint32_t RewardID = 0;
    std::string Description;
};

class KXQuestCategory : public DataCategory {
    KX_TAG_ROW()
public:
    KXQuestCategory() = default;
    explicit KXQuestCategory(std::string name) : DataCategory(std::move(name)) {}
    KXQuestData* GetQuestDataByUID(uint32_t uid) const;
    std::vector<std::unique_ptr<KXQuestData>> QuestList;
};

class KXDailyRewardData : public DataRow {
    KX_TAG_ROW()
public:
    float Rate = 0;
    uint32_t RewardID = 0;
};

class KXDailyRewardCategory : public DataCategory {
    KX_TAG_ROW()
public:
    KXDailyRewardCategory() = default;
    explicit KXDailyRewardCategory(std::string name) : DataCategory(std::move(name)) {}
    // An index out of range gives the first row.
    KXDailyRewardData* GetDailyRewardAt(int32_t index) const;
    std::vector<std::unique_ptr<KXDailyRewardData>> RewardList;
};

class KXChestData : public DataRow {
    KX_TAG_ROW()
public:
    uint32_t UID = 0;
    std::string NameForTool;
    std::vector<uint32_t> RewardList;
    int32_t OpenAccumUseStarCount = 0;
    int32_t MaxStarCount = 0;
};

class KXChestCategory : public DataCategory {
    KX_TAG_ROW()
public:
    KXChestCategory() = default;
    explicit KXChestCategory(std::string name) : DataCategory(std::move(name)) {}
    KXChestData* GetStarChestByID(uint32_t id) const;
    KXChestData* GetStarChestByAccumUseStarCount(int32_t starCount) const;
    std::vector<std::unique_ptr<KXChestData>> StarChestList;
};

class KXFestivalData : public DataRow {
    KX_TAG_ROW()
public:
    uint32_t UID = 0;
    uint32_t DisplayNameUID = 0;
    uint32_t DescriptionUID = 0;
    uint32_t GuideDescriptionUID = 0;
    std::string IconAtlas;
    std::string IconSprite;
    std::string MissionIconAtlas;
    std::string MissionIconSprite;
    std::string ImageAtlas;
    std::string ImageSprite;
    uint32_t MissionNameUID = 0;
    uint32_t MissionDescriptionUID = 0;
    int32_t MissionClearScore = 0;
    uint32_t MissionClearRewardUID = 0;
    std::string DisplayName;
    std::string Description;
    std::string GuideDescription;
    std::string MissionName;
    std::string MissionDescription;
};

class KXFestivalScheduleData : public DataRow {
    KX_TAG_ROW()
public:
    int32_t TotalDurationDay = 3;
    int32_t EnableJoinTime = 12;
    int32_t FestivalDurationDay = 2;
    int32_t ResultRemainTime = 12;
    std::vector<uint32_t> FestivalRefUIDList;
};

class KXFestivalScoreClassData : public DataRow {
    KX_TAG_ROW()
public:
    int32_t Class = 0;
    int32_t Min = 0;
    int32_t Max = 0;
    uint32_t RewardUID = 0;
};

class KXStartConditionData : public DataRow {
    KX_TAG_ROW()
public:
    uint32_t StartConditionValue1 = 0;
    uint32_t StartConditionValue2 = 0;
};

class KXFestivalCategory : public DataCategory {
    KX_TAG_ROW()
public:
    KXFestivalCategory() : DataCategory("FestivalCategory") {}
    explicit KXFestivalCategory(std::string name) : DataCategory(std::move(name)) {}
    KXFestivalData* GetAt(uint32_t uid) const;

    std::vector<std::unique_ptr<KXFestivalData>> Datas;
    std::vector<std::unique_ptr<KXFestivalScoreClassData>> ClassDataList;
    std::vector<std::unique_ptr<KXStartConditionData>> StartConditionDataList;
    std::vector<std::unique_ptr<KXFestivalScheduleData>> FestivalScheduleDataList;
    std::vector<int32_t> SpecialBlockScoreList;
    float SpecialBlockScoreWeight = 1.0f;
};

class KXOnecoinThemeGroup : public DataRow {
    KX_TAG_ROW()
public:
    int32_t ClearStageLevel = 0;
    std::vector<uint32_t> OnecoinThemeUIDList;
};

class KXBossEventThemeGroup : public DataRow {
    KX_TAG_ROW()
public:
    int32_t ClearStageLevel = 0;
    std::vector<uint32_t> BossEventThemeUIDList;
};

}  // namespace kx

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tables/DataCategory.h"

namespace kx {

class KXFreeBuildingUpgradeData : public DataRow {
    KX_TAG_ROW()
public:
    int32_t PriceAmount = 0;
    int32_t MaxCount = 0;
};

class KXLandBuyPriceData : public DataRow {
    KX_TAG_ROW()
public:
    int32_t PriceAmount = 0;
};

class KXContentsCommonCategory : public DataCategory {
    KX_TAG_ROW()
public:
    KXContentsCommonCategory() = default;
    explicit KXContentsCommonCategory(std::string name) : DataCategory(std::move(name)) {}

    int32_t AppEvaluateFirstShowClearStageLevel = 0;
    int32_t AppEvaluateAfterShowDelayHour = 0;
    int32_t BuildingMakeIntervalTimeSec = 0;
    int32_t AddBuildingMakeTimeSec = 0;
    int32_t DailyRewardStartStageLevel = 0;
    std::vector<std::unique_ptr<KXFreeBuildingUpgradeData>> FreeBuildingUpgradeDataList;
    int32_t InitBuildingMakeCount = 0;
    int32_t InitMakeLandCount = 0;
    int32_t InitGoldRewardCount = 0;
    int32_t InitConsumeRewardCount = 0;
    int32_t AdsIntersStartRoundClearLevel = 0;
    int32_t AchievementUIShowClearLevel = 0;
    int32_t UseConsumeStartLevel1 = 0;
    int32_t UseConsumeStartLevel2 = 0;
    int32_t UseConsumeStartLevel3 = 0;
    int32_t CanBuyLandClearLevel = 0;
    int32_t BuildingBoostStartClearLevel = 0;
    float BuildingGetGoldIntervalTimeSec = 0;
    std::vector<std::unique_ptr<KXLandBuyPriceData>> LandBuyPriceDataList;
    std::vector<int32_t> IngameUseSkillBuyPriceList;
    std::vector<int32_t> IngameClearBuildingRewardList;
    int32_t IngameFailedRewardMaterial = 0;
    float IngameClearRewardMaterial_BonusMulFactor = 1.0f;
    float IngameClearRewardMaterial_HardModeFactor = 1.0f;
    std::vector<int32_t> IngameEndBuildingRewardList;
    int32_t BuildingBoostNextOpenTimeSec = 0;
    uint32_t BuildingBoostRewardItemID = 0;
    int32_t GoldBoostNextOpenTimeSec = 0;
    int32_t AdsBuildingShopNextOpenTimeSec = 0;
    std::vector<uint32_t> AdsBuildingShopRewardUIDList;
};

// A category without content.
class KXIngameCommonCategory : public DataCategory {
    KX_TAG_ROW()
public:
    KXIngameCommonCategory() = default;
    explicit KXIngameCommonCategory(std::string name) : DataCategory(std::move(name)) {}
};

}  // namespace kx

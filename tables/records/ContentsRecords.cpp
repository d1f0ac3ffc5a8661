#include "tables/records/ContentsRecords.h"

#include "tables/TagTypeBuilder.h"

namespace kx {

using P = TagPropertyType;
using C = KXContentsCommonCategory;

KX_TAG_ROW_DEFINE(KXFreeBuildingUpgradeData,
                  TagTypeBuilder<KXFreeBuildingUpgradeData>("KXFreeBuildingUpgradeData",
                                                            DataRow::StaticType())
                      .ClassTag("FreeBuildingUpgradeData")
                      .Field(P::Int, "PriceAmount", &KXFreeBuildingUpgradeData::PriceAmount)
                      .Field(P::Int, "MaxCount", &KXFreeBuildingUpgradeData::MaxCount))

KX_TAG_ROW_DEFINE(KXLandBuyPriceData,
                  TagTypeBuilder<KXLandBuyPriceData>("KXLandBuyPriceData", DataRow::StaticType())
                      .ClassTag("LandBuyPriceData")
                      .Field(P::Int, "PriceAmount", &KXLandBuyPriceData::PriceAmount))

KX_TAG_ROW_DEFINE(KXContentsCommonCategory,
                  TagTypeBuilder<C>("KXContentsCommonCategory", DataRow::StaticType())
                      .CategoryTag("ContentsCommonCategory")
                      .Field(P::Int, "AppEvaluateFirstShowClearStageLevel",
                             &C::AppEvaluateFirstShowClearStageLevel)
                      .Field(P::Int, "AppEvaluateAfterShowDelayHour", &C::AppEvaluateAfterShowDelayHour)
                      .Field(P::Int, "BuildingMakeIntervalTimeSec", &C::BuildingMakeIntervalTimeSec)
                      .Field(P::Int, "AddBuildingMakeTimeSec", &C::AddBuildingMakeTimeSec)
                      .Field(P::Int, "DailyRewardStartStageLevel", &C::DailyRewardStartStageLevel)
                      .RowList("FreeBuildingUpgradeDataList", &C::FreeBuildingUpgradeDataList)
                      .Field(P::Int, "InitBuildingMakeCount", &C::InitBuildingMakeCount)
                      .Field(P::Int, "InitMakeLandCount", &C::InitMakeLandCount)
                      .Field(P::Int, "InitGoldRewardCount", &C::InitGoldRewardCount)
                      .Field(P::Int, "InitConsumeRewardCount", &C::InitConsumeRewardCount)
                      .Field(P::Int, "AdsIntersStartRoundClearLevel", &C::AdsIntersStartRoundClearLevel)
                      .Field(P::Int, "AchievementUIShowClearLevel", &C::AchievementUIShowClearLevel)
                      .Field(P::Int, "UseConsumeStartLevel1", &C::UseConsumeStartLevel1)
                      .Field(P::Int, "UseConsumeStartLevel2", &C::UseConsumeStartLevel2)
                      .Field(P::Int, "UseConsumeStartLevel3", &C::UseConsumeStartLevel3)
                      .Field(P::Int, "CanBuyLandClearLevel", &C::CanBuyLandClearLevel)
                      .Field(P::Int, "BuildingBoostStartClearLevel", &C::BuildingBoostStartClearLevel)
                      .Field(P::Float, "LandGetGoldTimeSec", &C::BuildingGetGoldIntervalTimeSec)
                      .RowList("LandBuyPriceDataList", &C::LandBuyPriceDataList)
                      .ValueList("IngameUseSkillBuyPriceList", &C::IngameUseSkillBuyPriceList)
                      .ValueList("IngameClearBuildingRewardList", &C::IngameClearBuildingRewardList)
                      .Field(P::Int, "IngameFailedRewardMaterial_Normal", &C::IngameFailedRewardMaterial)
                      .Field(P::Float, "IngameClearRewardMaterial_BonusMulFactor",
                             &C::IngameClearRewardMaterial_BonusMulFactor)
                      .Field(P::Float, "IngameClearRewardMaterial_HardModeFactor",
                             &C::IngameClearRewardMaterial_HardModeFactor)
                      .ValueList("IngameMakeBuildingRewardList", &C::IngameEndBuildingRewardList)
                      .Field(P::Int, "BuildingBoostNextOpenTimeSec", &C::BuildingBoostNextOpenTimeSec)
                      .Field(P::UInt, "BuildingBoostRewardItemID", &C::BuildingBoostRewardItemID)
                      .Field(P::Int, "GoldBoostNextOpenTimeSec", &C::GoldBoostNextOpenTimeSec)
                      .Field(P::Int, "AdsBuildingShopNextOpenTimeSec", &C::AdsBuildingShopNextOpenTimeSec)
                      .ValueList("AdsBuildingShopRewardUIDList", &C::AdsBuildingShopRewardUIDList))

KX_TAG_ROW_DEFINE(KXIngameCommonCategory,
                  TagTypeBuilder<KXIngameCommonCategory>("KXIngameCommonCategory", DataRow::StaticType())
                      .CategoryTag("IngameCommonCategory"))

}  // namespace kx

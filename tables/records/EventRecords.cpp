#include "tables/records/EventRecords.h"

#include "tables/TagTypeBuilder.h"

namespace kx {

using P = TagPropertyType;

KX_TAG_ROW_DEFINE(KXRouletteRewardData,
                  TagTypeBuilder<KXRouletteRewardData>("KXRouletteRewardData", DataRow::StaticType())
                      .ClassTag("RouletteRewardData")
                      .Field(P::Float, "Rate", &KXRouletteRewardData::Rate)
                      .Field(P::UInt, "RewardID", &KXRouletteRewardData::RewardID)
                      .Field(P::UInt, "ChangeRewardID", &KXRouletteRewardData::ChangeRewardID))

KX_TAG_ROW_DEFINE(KXRouletteCategory,
                  TagTypeBuilder<KXRouletteCategory>("KXRouletteCategory", DataRow::StaticType())
                      .CategoryTag("RouletteCategory")
                      .RowList("SlotDataList", &KXRouletteCategory::SlotDataList))

KX_TAG_ROW_DEFINE(KXQuestData, TagTypeBuilder<KXQuestData>("KXQuestData", DataRow::StaticType())
                                   .ClassTag("QuestData")
                                   .Field(P::UniqueID, "UID", &KXQuestData::UID)
                                   .Field(P::Int, "GroupID", &KXQuestData::GroupID)
                                   .Field(P::Float, "Rate", &KXQuestData::Rate)
                                   .Field(P::String, "NameTool", &KXQuestData::NameTool)
                                   .Translation("DescriptionUID", &KXQuestData::DescriptionUID, "Description")
                                   .Field(P::Atlas, "IconAtlas", &KXQuestData::IconAtlas)
                                   .Field(P::Sprite, "IconSprite", &KXQuestData::IconSprite)
                                   .Enum("QuestType", &KXQuestData::QuestType)
                                   .Field(P::Int, "CompleteValue01", &KXQuestData::CompleteValue01)
                                   .Field(P::UInt, "RewardID", &KXQuestData::RewardID)
                                   .Unstored("Description", &KXQuestData::Description))

KX_TAG_ROW_DEFINE(KXQuestCategory, TagTypeBuilder<KXQuestCategory>("KXQuestCategory", DataRow::StaticType())
                                       .CategoryTag("QuestCategory")
                                       .RowList("QuestList", &KXQuestCategory::QuestList))

KX_TAG_ROW_DEFINE(KXDailyRewardData,
                  TagTypeBuilder<KXDailyRewardData>("KXDailyRewardData", DataRow::StaticType())
                      .ClassTag("DailyRewardData")
                      .Field(P::Float, "Rate", &KXDailyRewardData::Rate)
                      .Field(P::UInt, "RewardID", &KXDailyRewardData::RewardID))

KX_TAG_ROW_DEFINE(KXDailyRewardCategory,
                  TagTypeBuilder<KXDailyRewardCategory>("KXDailyRewardCategory", DataRow::StaticType())
                      .CategoryTag("DailyRewardCategory")
                      .RowList("RewardList", &KXDailyRewardCategory::RewardList))

KX_TAG_ROW_DEFINE(KXChestData,
                  TagTypeBuilder<KXChestData>("KXChestData", DataRow::StaticType())
                      .ClassTag("ChestData")
                      .Field(P::UniqueID, "UID", &KXChestData::UID)
                      .Field(P::String, "NameForTool", &KXChestData::NameForTool)
                      .ValueList("RewardList", &KXChestData::RewardList)
                      .Field(P::Int, "OpenAccumUseStarCount", &KXChestData::OpenAccumUseStarCount)
                      .Field(P::Int, "MaxStarCount", &KXChestData::MaxStarCount))

KX_TAG_ROW_DEFINE(KXChestCategory, TagTypeBuilder<KXChestCategory>("KXChestCategory", DataRow::StaticType())
                                       .CategoryTag("ChestCategory")
                                       .RowList("StarChestList", &KXChestCategory::StarChestList))

KX_TAG_ROW_DEFINE(KXFestivalData,
                  TagTypeBuilder<KXFestivalData>("KXFestivalData", DataRow::StaticType())
                      .ClassTag("FestivalData")
                      .Field(P::UniqueID, "UID", &KXFestivalData::UID)
                      .Translation("DisplayNameUID", &KXFestivalData::DisplayNameUID, "DisplayName")
                      .Translation("DescriptionUID", &KXFestivalData::DescriptionUID, "Description")
                      .Translation("GuideDescriptionUID", &KXFestivalData::GuideDescriptionUID,
                                   "GuideDescription")
                      .Field(P::Atlas, "IconAtlas", &KXFestivalData::IconAtlas)
                      .Field(P::Sprite, "IconSprite", &KXFestivalData::IconSprite)
                      .Field(P::Atlas, "MissionIconAtlas", &KXFestivalData::MissionIconAtlas)
                      .Field(P::Sprite, "MissionIconSprite", &KXFestivalData::MissionIconSprite)
                      .Field(P::Atlas, "ImageAtlas", &KXFestivalData::ImageAtlas)
                      .Field(P::Sprite, "ImageSprite", &KXFestivalData::ImageSprite)
                      .Translation("MissionNameUID", &KXFestivalData::MissionNameUID, "MissionName")
                      .Translation("MissionDescriptionUID", &KXFestivalData::MissionDescriptionUID,
                                   "MissionDescription")
                      .Field(P::Int, "MissionClearScore", &KXFestivalData::MissionClearScore)
                      .Field(P::UInt, "MissionClearRewardUID", &KXFestivalData::MissionClearRewardUID)
                      .Unstored("DisplayName", &KXFestivalData::DisplayName)
                      .Unstored("Description", &KXFestivalData::Description)
                      .Unstored("GuideDescription", &KXFestivalData::GuideDescription)
                      .Unstored("MissionName", &KXFestivalData::MissionName)
                      .Unstored("MissionDescription", &KXFestivalData::MissionDescription))

KX_TAG_ROW_DEFINE(KXFestivalScheduleData,
                  TagTypeBuilder<KXFestivalScheduleData>("KXFestivalScheduleData", DataRow::StaticType())
                      .ClassTag("FestivalScheduleData")
                      .Field(P::Int, "TotalDurationDay", &KXFestivalScheduleData::TotalDurationDay)
                      .Field(P::Int, "EnableJoinTime", &KXFestivalScheduleData::EnableJoinTime)
                      .Field(P::Int, "FestivalDurationDay", &KXFestivalScheduleData::FestivalDurationDay)
                      .Field(P::Int, "ResultRemainTime", &KXFestivalScheduleData::ResultRemainTime)
                      .ValueList("FestivalRefUIDList", &KXFestivalScheduleData::FestivalRefUIDList))

KX_TAG_ROW_DEFINE(KXFestivalScoreClassData,
                  TagTypeBuilder<KXFestivalScoreClassData>("KXFestivalScoreClassData", DataRow::StaticType())
                      .ClassTag("FestivalScoreClassData")
                      .Field(P::Int, "Class", &KXFestivalScoreClassData::Class)
                      .Field(P::Int, "Min", &KXFestivalScoreClassData::Min)
                      .Field(P::Int, "Max", &KXFestivalScoreClassData::Max)
                      .Field(P::UInt, "RewardUID", &KXFestivalScoreClassData::RewardUID))

KX_TAG_ROW_DEFINE(KXStartConditionData,
                  TagTypeBuilder<KXStartConditionData>("KXStartConditionData", DataRow::StaticType())
                      .ClassTag("StartConditionData")
                      .Field(P::UInt, "StartConditionValue1", &KXStartConditionData::StartConditionValue1)
                      .Field(P::UInt, "StartConditionValue2", &KXStartConditionData::StartConditionValue2))

KX_TAG_ROW_DEFINE(KXFestivalCategory,
                  TagTypeBuilder<KXFestivalCategory>("KXFestivalCategory", DataRow::StaticType())
                      .CategoryTag("FestivalCategory")
                      .RowList("Datas", &KXFestivalCategory::Datas)
                      .RowList("ClassDataList", &KXFestivalCategory::ClassDataList)
                      .RowList("StartConditionDataList", &KXFestivalCategory::StartConditionDataList)
                      .RowList("FestivalScheduleDataList", &KXFestivalCategory::FestivalScheduleDataList)
                      .ValueList("SpecialBlockScoreList", &KXFestivalCategory::SpecialBlockScoreList)
                      .Field(P::Float, "SpecialBlockScoreWeight",
                             &KXFestivalCategory::SpecialBlockScoreWeight))

KX_TAG_ROW_DEFINE(KXOnecoinThemeGroup,
                  TagTypeBuilder<KXOnecoinThemeGroup>("KXOnecoinThemeGroup", DataRow::StaticType())
                      .ClassTag("OnecoinThemeGroup")
                      .Field(P::Int, "ClearStageLevel", &KXOnecoinThemeGroup::ClearStageLevel)
                      .ValueList("OnecoinThemeUIDList", &KXOnecoinThemeGroup::OnecoinThemeUIDList))

KX_TAG_ROW_DEFINE(KXBossEventThemeGroup,
                  TagTypeBuilder<KXBossEventThemeGroup>("KXBossEventThemeGroup", DataRow::StaticType())
                      .ClassTag("BossEventThemeGroup")
                      .Field(P::Int, "ClearStageLevel", &KXBossEventThemeGroup::ClearStageLevel)
                      .ValueList("BossEventThemeUIDList", &KXBossEventThemeGroup::BossEventThemeUIDList))

KXQuestData* KXQuestCategory::GetQuestDataByUID(uint32_t uid) const {
    for (const auto& row : QuestList) {
        if (row && row->UID == uid) {
            return row.get();
        }
    }
    return nullptr;
}

KXDailyRewardData* KXDailyRewardCategory::GetDailyRewardAt(int32_t index) const {
    if (RewardList.empty()) {
        return nullptr;
    }
    if (index < 0 || static_cast<size_t>(index) >= RewardList.size()) {
        index = 0;
    }
    return RewardList[static_cast<size_t>(index)].get();
}

KXChestData* KXChestCategory::GetStarChestByID(uint32_t id) const {
    for (const auto& row : StarChestList) {
        if (row && row->UID == id) {
            return row.get();
        }
    }
    return nullptr;
}

KXChestData* KXChestCategory::GetStarChestByAccumUseStarCount(int32_t starCount) const {
    if (StarChestList.empty()) {
        return nullptr;
    }
    for (size_t i = 0; i < StarChestList.size(); ++i) {
        if (StarChestList[i]->OpenAccumUseStarCount > starCount) {
            // Below every threshold the last chest applies.
            return i == 0 ? StarChestList.back().get() : StarChestList[i - 1].get();
        }
    }
    return StarChestList.back().get();
}

KXFestivalData* KXFestivalCategory::GetAt(uint32_t uid) const {
    for (const auto& row : Datas) {
        if (row && row->UID == uid) {
            return row.get();
        }
    }
    return nullptr;
}

}  // namespace kx

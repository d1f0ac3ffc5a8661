/*
 * Binds the rows that make up a stage to their tag names. KXStageData is the root: it binds a
 * single KXLayerData through Class, and its rounds and supply entries through RowList. The layer
 * binds its size with lists of blocks, portals and moving walks, while a round binds a start row,
 * a height and its own mission, supply and generation lists. KXStageCategory loads and saves a
 * KXStageData as one file, so what is bound here decides what such a file can carry. KXGenDataInfo
 * and KXStageVersionInfo are also used directly by that category.
 */
#include "tables/records/StageRecords.h"

#include "tables/TagTypeBuilder.h"

namespace kx {

using P = TagPropertyType;

// Has neither a class tag nor fields, unlike the definitions below. Their tags follow no single
// pattern, so a tag cannot be worked out from its class: KXBlockInfo keeps its full name,
// KXStageData uses "StageData", and KXLayerTrainRoadCoordInfo uses "TrainRoadCoordInfo". Field
// names can differ from members too: "SupplyGenList" is bound to SupplyGenQueueList, and
// "ShuffleRateMin" to ShuffleAverageCountMin. Search for both spellings before renaming either
// one. The kind has to suit the member as well: SaveDateTimeSec is bound as Int64, while the
// Version beside it is an Int.
KX_TAG_ROW_DEFINE(EmptyDataRow, TagTypeBuilder<EmptyDataRow>("EmptyDataRow", DataRow::StaticType()))

KX_TAG_ROW_DEFINE(KXBlockInfo, TagTypeBuilder<KXBlockInfo>("KXBlockInfo", DataRow::StaticType())
                                   .ClassTag("KXBlockInfo")
                                   .Field(P::Int, "X", &KXBlockInfo::X)
                                   .Field(P::Int, "Y", &KXBlockInfo::Y)
                                   .Enum("BlockType", &KXBlockInfo::BlockType)
                                   .Enum("BlockTypeExt", &KXBlockInfo::BlockTypeExt)
                                   .Enum("BlockPropType", &KXBlockInfo::BlockPropType)
                                   .Field(P::Int, "Value01", &KXBlockInfo::Value01)
                                   .Field(P::Int, "Value02", &KXBlockInfo::Value02)
                                   .Field(P::Int, "Value03", &KXBlockInfo::Value03)
                                   .Field(P::Int, "HP", &KXBlockInfo::HP)
                                   .Field(P::Int, "PropHP", &KXBlockInfo::PropHP))

KX_TAG_ROW_DEFINE(KXGenDataInfo, TagTypeBuilder<KXGenDataInfo>("KXGenDataInfo", DataRow::StaticType())
                                     .ClassTag("KXGenDataInfo")
                                     .Enum("BlockType", &KXGenDataInfo::BlockType)
                                     .Enum("BlockTypeExt", &KXGenDataInfo::BlockTypeExt)
                                     .Enum("BlockPropType", &KXGenDataInfo::BlockPropType)
                                     .Field(P::Int, "HP", &KXGenDataInfo::HP)
                                     .Field(P::Int, "PropHP", &KXGenDataInfo::PropHP)
                                     .Field(P::Int, "Value01", &KXGenDataInfo::Value01)
                                     .Field(P::Int, "Value02", &KXGenDataInfo::Value02)
                                     .Field(P::Int, "Value03", &KXGenDataInfo::Value03)
                                     .Field(P::Int, "Rate", &KXGenDataInfo::Rate))

KX_TAG_ROW_DEFINE(KXSupplyInfo, TagTypeBuilder<KXSupplyInfo>("KXSupplyInfo", DataRow::StaticType())
                                    .ClassTag("KXSupplyInfo")
                                    .Field(P::Int, "X", &KXSupplyInfo::X)
                                    .Field(P::Int, "Y", &KXSupplyInfo::Y)
                                    .Enum("SupplyType", &KXSupplyInfo::SupplyType)
                                    .Enum("StageSupplyGenType", &KXSupplyInfo::StageSupplyGenType)
                                    .RowList("GenList", &KXSupplyInfo::GenList))

KX_TAG_ROW_DEFINE(KXLayerWallInfo, TagTypeBuilder<KXLayerWallInfo>("KXLayerWallInfo", DataRow::StaticType())
                                       .ClassTag("KXLayerWallInfo")
                                       .Field(P::Int, "CoordX", &KXLayerWallInfo::CoordX)
                                       .Field(P::Int, "CoordY", &KXLayerWallInfo::CoordY))

KX_TAG_ROW_DEFINE(KXLayerBalloonGenInfo,
                  TagTypeBuilder<KXLayerBalloonGenInfo>("KXLayerBalloonGenInfo", DataRow::StaticType())
                      .ClassTag("KXLayerBalloonGenInfo")
                      .Field(P::Int, "X", &KXLayerBalloonGenInfo::X)
                      .Field(P::Int, "Y", &KXLayerBalloonGenInfo::Y))

KX_TAG_ROW_DEFINE(KXLayerFulldownDirInfo,
                  TagTypeBuilder<KXLayerFulldownDirInfo>("KXLayerFulldownDirInfo", DataRow::StaticType())
                      .ClassTag("KXLayerFulldownDirInfo")
                      .Field(P::Int, "X", &KXLayerFulldownDirInfo::X)
                      .Field(P::Int, "Y", &KXLayerFulldownDirInfo::Y)
                      .Enum("FullstepDownNodeType", &KXLayerFulldownDirInfo::FullstepDownNodeType)
                      .Enum("FullstepDownDirType", &KXLayerFulldownDirInfo::FullstepDownDirType))

KX_TAG_ROW_DEFINE(KXLayerCellInfo, TagTypeBuilder<KXLayerCellInfo>("KXLayerCellInfo", DataRow::StaticType())
                                       .ClassTag("KXLayerCellInfo")
                                       .Field(P::Int, "CoordX", &KXLayerCellInfo::CoordX)
                                       .Field(P::Int, "CoordY", &KXLayerCellInfo::CoordY)
                                       .Enum("CellType", &KXLayerCellInfo::CellType)
                                       .Field(P::Int, "HP", &KXLayerCellInfo::HP))

KX_TAG_ROW_DEFINE(KXLayerAnimalInfo,
                  TagTypeBuilder<KXLayerAnimalInfo>("KXLayerAnimalInfo", DataRow::StaticType())
                      .ClassTag("LayerAnimalInfo")
                      .Field(P::Int, "CoordX", &KXLayerAnimalInfo::CoordX)
                      .Field(P::Int, "CoordY", &KXLayerAnimalInfo::CoordY))

KX_TAG_ROW_DEFINE(KXLayerRandomAnimalInfo,
                  TagTypeBuilder<KXLayerRandomAnimalInfo>("KXLayerRandomAnimalInfo", DataRow::StaticType())
                      .ClassTag("LayerRandomAnimalInfo")
                      .ValueList("CoordXList", &KXLayerRandomAnimalInfo::CoordXList)
                      .ValueList("CoordYList", &KXLayerRandomAnimalInfo::CoordYList)
                      .Field(P::Int, "MakeCount", &KXLayerRandomAnimalInfo::MakeCount))

KX_TAG_ROW_DEFINE(KXLayerTrainRoadCoordInfo,
                  TagTypeBuilder<KXLayerTrainRoadCoordInfo>("KXLayerTrainRoadCoordInfo",
                                                            DataRow::StaticType())
                      .ClassTag("TrainRoadCoordInfo")
                      .Field(P::Int, "X", &KXLayerTrainRoadCoordInfo::X)
                      .Field(P::Int, "Y", &KXLayerTrainRoadCoordInfo::Y))

KX_TAG_ROW_DEFINE(KXLayerTrainRoadInfo,
                  TagTypeBuilder<KXLayerTrainRoadInfo>("KXLayerTrainRoadInfo", DataRow::StaticType())
                      .ClassTag("LayerTrainRoadInfo")
                      .RowList("CoordInfoList", &KXLayerTrainRoadInfo::CoordInfoList))

KX_TAG_ROW_DEFINE(KXLayerMovingwalkCoordInfo,
                  TagTypeBuilder<KXLayerMovingwalkCoordInfo>("KXLayerMovingwalkCoordInfo",
                                                             DataRow::StaticType())
                      .ClassTag("LayerMovingwalkCoordInfo")
                      .Field(P::Int, "X", &KXLayerMovingwalkCoordInfo::X)
                      .Field(P::Int, "Y", &KXLayerMovingwalkCoordInfo::Y)
                      .Enum("MovingwalkType", &KXLayerMovingwalkCoordInfo::MovingwalkType))

KX_TAG_ROW_DEFINE(KXLayerMovingwalkInfo,
                  TagTypeBuilder<KXLayerMovingwalkInfo>("KXLayerMovingwalkInfo", DataRow::StaticType())
                      .ClassTag("LayerMovingwalkInfo")
                      .RowList("CoordInfoList", &KXLayerMovingwalkInfo::CoordInfoList))

KX_TAG_ROW_DEFINE(KXLayerPortalInfo,
                  TagTypeBuilder<KXLayerPortalInfo>("KXLayerPortalInfo", DataRow::StaticType())
                      .ClassTag("KXLayerPortalInfo")
                      .Field(P::Int, "SrcCoordX", &KXLayerPortalInfo::SrcCoordX)
                      .Field(P::Int, "SrcCoordY", &KXLayerPortalInfo::SrcCoordY)
                      .Field(P::Int, "DestCoordX", &KXLayerPortalInfo::DestCoordX)
                      .Field(P::Int, "DestCoordY", &KXLayerPortalInfo::DestCoordY))

KX_TAG_ROW_DEFINE(KXLayerCarpetMissionData,
                  TagTypeBuilder<KXLayerCarpetMissionData>("KXLayerCarpetMissionData", DataRow::StaticType())
                      .ClassTag("LayerCarpetMissionData")
                      .Field(P::Int, "Count", &KXLayerCarpetMissionData::Count)
                      .Enum("BlockType", &KXLayerCarpetMissionData::BlockType))

KX_TAG_ROW_DEFINE(KXLayerCarpetInfo,
                  TagTypeBuilder<KXLayerCarpetInfo>("KXLayerCarpetInfo", DataRow::StaticType())
                      .ClassTag("KXLayerCarpetInfo")
                      .Field(P::Int, "CoordX", &KXLayerCarpetInfo::CoordX)
                      .Field(P::Int, "CoordY", &KXLayerCarpetInfo::CoordY)
                      .Field(P::Int, "SizeX", &KXLayerCarpetInfo::SizeX)
                      .Field(P::Int, "SizeY", &KXLayerCarpetInfo::SizeY)
                      .RowList("MissionDataList", &KXLayerCarpetInfo::MissionDataList))

KX_TAG_ROW_DEFINE(KXFindRandomSeedRateData,
                  TagTypeBuilder<KXFindRandomSeedRateData>("KXFindRandomSeedRateData", DataRow::StaticType())
                      .ClassTag("FindRandomSeedRateData")
                      .Field(P::Int, "Value", &KXFindRandomSeedRateData::Value)
                      .Field(P::Float, "MinRate", &KXFindRandomSeedRateData::MinRate)
                      .Field(P::Float, "MaxRate", &KXFindRandomSeedRateData::MaxRate))

KX_TAG_ROW_DEFINE(KXFindRandomSeedData,
                  TagTypeBuilder<KXFindRandomSeedData>("KXFindRandomSeedData", DataRow::StaticType())
                      .ClassTag("FindRandomSeedData")
                      .Field(P::Int, "TestCount", &KXFindRandomSeedData::TestCount)
                      .Field(P::Int, "FindCount", &KXFindRandomSeedData::FindCount)
                      .Field(P::Int, "MinimumRandomSeed", &KXFindRandomSeedData::MinimumRandomSeed)
                      .Field(P::Int, "MaximumRandomSeed", &KXFindRandomSeedData::MaximumRandomSeed)
                      .Field(P::Float, "ClearRateMin", &KXFindRandomSeedData::ClearRateMin)
                      .Field(P::Float, "ClearRateMax", &KXFindRandomSeedData::ClearRateMax)
                      .Field(P::Float, "WinComboCountMin", &KXFindRandomSeedData::WinComboPerTurnCountMin)
                      .Field(P::Float, "WinComboCountMax", &KXFindRandomSeedData::WinComboPerTurnCountMax)
                      .Field(P::Float, "ShuffleRateMin", &KXFindRandomSeedData::ShuffleAverageCountMin)
                      .Field(P::Float, "ShuffleRateMax", &KXFindRandomSeedData::ShuffleAverageCountMax)
                      .RowList("WinRemainMoveTurnRateList", &KXFindRandomSeedData::WinRemainMoveTurnRateList)
                      .RowList("LoseRemainMissionCountRateList",
                               &KXFindRandomSeedData::LoseRemainMissionCountRateList))

KX_TAG_ROW_DEFINE(KXLayerData, TagTypeBuilder<KXLayerData>("KXLayerData", DataRow::StaticType())
                                   .ClassTag("KXLayerData")
                                   .Field(P::Int, "SizeX", &KXLayerData::SizeX)
                                   .Field(P::Int, "SizeY", &KXLayerData::SizeY)
                                   .RowList("BlockList", &KXLayerData::BlockList)
                                   .RowList("PortalList", &KXLayerData::PortalList)
                                   .RowList("MovingWalkInfoList", &KXLayerData::MovingWalkInfoList))

KX_TAG_ROW_DEFINE(KXRoundMissionData,
                  TagTypeBuilder<KXRoundMissionData>("KXRoundMissionData", DataRow::StaticType())
                      .ClassTag("RoundMissionData")
                      .Field(P::Int, "Count", &KXRoundMissionData::Count)
                      .Field(P::Int, "AddCount", &KXRoundMissionData::AddCount)
                      .Enum("MatchBlockType", &KXRoundMissionData::MatchBlockType)
                      .Enum("BlockType", &KXRoundMissionData::BlockType)
                      .Enum("BlockTypeExt", &KXRoundMissionData::BlockTypeExt)
                      .Enum("BlockPropType", &KXRoundMissionData::BlockPropType))

KX_TAG_ROW_DEFINE(KXStageRoundData,
                  TagTypeBuilder<KXStageRoundData>("KXStageRoundData", DataRow::StaticType())
                      .ClassTag("KXStageRoundData")
                      .Field(P::Int, "StartY", &KXStageRoundData::StartY)
                      .Field(P::Int, "Height", &KXStageRoundData::Height)
                      .RowList("MissionDataList", &KXStageRoundData::MissionDataList)
                      .RowList("SupplyList", &KXStageRoundData::SupplyList)
                      .RowList("GenList", &KXStageRoundData::GenList))

KX_TAG_ROW_DEFINE(KXStageData, TagTypeBuilder<KXStageData>("KXStageData", DataRow::StaticType())
                                   .ClassTag("StageData")
                                   .Field(P::UniqueID, "UID", &KXStageData::UID)
                                   .Field(P::Int, "DataVersion", &KXStageData::DataVersion)
                                   .Field(P::String, "Author", &KXStageData::Author)
                                   .Field(P::String, "NameTool", &KXStageData::NameTool)
                                   .Field(P::Int, "RandomSeed", &KXStageData::RandomSeed)
                                   .Enum("StageType", &KXStageData::StageType)
                                   .Class("LayerData", &KXStageData::LayerData)
                                   .RowList("StageRoundDataList", &KXStageData::StageRoundDataList)
                                   .RowList("SupplyGenList", &KXStageData::SupplyGenQueueList)
                                   .Field(P::Float, "FinishTimeDropMatchingCheckRate",
                                          &KXStageData::FinishTimeDropMatchingCheckRate)
                                   .Field(P::Float, "FinishTimeDropMatchingCheckRateFactor",
                                          &KXStageData::FinishTimeDropMatchingCheckRateFactor))

KX_TAG_ROW_DEFINE(KXStageVersionInfo,
                  TagTypeBuilder<KXStageVersionInfo>("KXStageVersionInfo", DataRow::StaticType())
                      .ClassTag("StageVersionInfo")
                      .Field(P::Int, "Version", &KXStageVersionInfo::Version)
                      .Field(P::Int64, "SaveDateTimeSec", &KXStageVersionInfo::SaveDateTimeSec)
                      .Field(P::String, "AppVersionText", &KXStageVersionInfo::AppVersionText))

}  // namespace kx

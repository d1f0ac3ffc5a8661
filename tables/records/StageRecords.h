/*
 * Plain data rows that describe one puzzle stage as a tree, with KXStageData at the root. It owns
 * one KXLayerData, which holds the board size, blocks, portals and moving walks, and a list of
 * rounds, which hold missions, supplies and generation entries. Children are held by unique_ptr,
 * directly or in vectors, so destroying a parent frees its whole subtree and a row with children
 * cannot be copied, only moved or rebuilt. The rows have no logic: members start from the defaults
 * written here, and range or consistency checks are left to the code that reads them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tables/DataCategory.h"
#include "tables/OrderedMap.h"
#include "tables/records/TableEnums.h"

namespace kx {

// Adds no fields of its own to DataRow, so two instances differ only in what the base holds.
class EmptyDataRow : public DataRow {
    KX_TAG_ROW()
};

class KXBlockInfo : public DataRow {
    KX_TAG_ROW()
public:
    int32_t X = 0;
    int32_t Y = 0;
    // The kx:: qualifier is required because the member has the same name as its enum. Inside the
    // class, plain BlockType means the member, so an unqualified declaration would be ill-formed
    // or change meaning.
    kx::BlockType BlockType = kx::BlockType::None;
    kx::GimmickType BlockTypeExt = kx::GimmickType::None;
    kx::PropType BlockPropType = kx::PropType::None;
    int32_t Value01 = 0;
    int32_t Value02 = 0;
    int32_t Value03 = 0;
    int32_t HP = 0;
    int32_t PropHP = 0;
};

// Carries the same kind, HP and Value fields as KXBlockInfo, but a Rate in place of a position. It
// is shared by supply points, rounds and the stage queue, so a field added here appears in all
// three lists.
class KXGenDataInfo : public DataRow {
    KX_TAG_ROW()
public:
    kx::BlockType BlockType = kx::BlockType::None;
    kx::GimmickType BlockTypeExt = kx::GimmickType::None;
    kx::PropType BlockPropType = kx::PropType::None;
    int32_t HP = 0;
    int32_t PropHP = 0;
    int32_t Value01 = 0;
    int32_t Value02 = 0;
    int32_t Value03 = 0;
    int32_t Rate = 0;
};

class KXSupplyInfo : public DataRow {
    KX_TAG_ROW()
public:
    int32_t X = 0;
    int32_t Y = 0;
    kx::SupplyType SupplyType = kx::SupplyType::None;
    // SpawnMode has no None value, so a row left untouched already means Global.
    kx::SpawnMode StageSupplyGenType = kx::SpawnMode::Global;
    std::vector<std::unique_ptr<KXGenDataInfo>> GenList;
};

class KXLayerWallInfo : public DataRow {
    KX_TAG_ROW()
public:
    int32_t CoordX = 0;
    int32_t CoordY = 0;
};

class KXLayerBalloonGenInfo : public DataRow {
    KX_TAG_ROW()
public:
    int32_t X = 0;
    int32_t Y = 0;
};

class KXLayerFulldownDirInfo : public DataRow {
    KX_TAG_ROW()
public:
    int32_t X = 0;
    int32_t Y = 0;
    kx::FullstepDownNodeType FullstepDownNodeType = kx::FullstepDownNodeType::None;
    // Top is the zero value and there is no None, so the direction alone cannot show that a row is
    // unset; FullstepDownNodeType can, since it starts as None.
    kx::FulldownDirType FullstepDownDirType = kx::FulldownDirType::Top;
};

class KXLayerCellInfo : public DataRow {
    KX_TAG_ROW()
public:
    int32_t CoordX = 0;
    int32_t CoordY = 0;
    kx::CellType CellType = kx::CellType::None;
    int32_t HP = 0;
};

class KXLayerAnimalInfo : public DataRow {
    KX_TAG_ROW()
public:
    int32_t CoordX = 0;
    int32_t CoordY = 0;
};

class KXLayerRandomAnimalInfo : public DataRow {
    KX_TAG_ROW()
public:
    // X and Y values sit in two separate lists, unlike the coordinate rows elsewhere. The row does
    // not tie their lengths together, so code that walks both by one index must check both sizes.
    std::vector<int32_t> CoordXList;
    std::vector<int32_t> CoordYList;
    int32_t MakeCount = 0;
};

class KXLayerTrainRoadCoordInfo : public DataRow {
    KX_TAG_ROW()
public:
    int32_t X = 0;
    int32_t Y = 0;
};

class KXLayerTrainRoadInfo : public DataRow {
    KX_TAG_ROW()
public:
    // The vector keeps its entries in insertion order, so sorting or merging them changes the
    // sequence a reader sees.
    std::vector<std::unique_ptr<KXLayerTrainRoadCoordInfo>> CoordInfoList;
};

class KXLayerMovingwalkCoordInfo : public DataRow {
    KX_TAG_ROW()
public:
    int32_t X = 0;
    int32_t Y = 0;
    // The type is stored per coordinate rather than per walk, so one walk can mix Fill and NotFill
    // entries.
    kx::MovingWalkType MovingwalkType = kx::MovingWalkType::None;
};

class KXLayerMovingwalkInfo : public DataRow {
    KX_TAG_ROW()
public:
    std::vector<std::unique_ptr<KXLayerMovingwalkCoordInfo>> CoordInfoList;
};

class KXLayerPortalInfo : public DataRow {
    KX_TAG_ROW()
public:
    // Both ends default to (0, 0), which looks like a real coordinate; no sentinel marks a portal
    // that has not been filled in.
    int32_t SrcCoordX = 0;
    int32_t SrcCoordY = 0;
    int32_t DestCoordX = 0;
    int32_t DestCoordY = 0;
};

class KXLayerCarpetMissionData : public DataRow {
    KX_TAG_ROW()
public:
    int32_t Count = 0;
    kx::BlockType BlockType = kx::BlockType::None;
};

class KXLayerCarpetInfo : public DataRow {
    KX_TAG_ROW()
public:
    int32_t CoordX = 0;
    int32_t CoordY = 0;
    int32_t SizeX = 0;
    int32_t SizeY = 0;
    std::vector<std::unique_ptr<KXLayerCarpetMissionData>> MissionDataList;
};

class KXFindRandomSeedRateData : public DataRow {
    KX_TAG_ROW()
public:
    int32_t Value = 0;
    float MinRate = 0;
    float MaxRate = 0;
};

class KXFindRandomSeedData : public DataRow {
    KX_TAG_ROW()
public:
    int32_t TestCount = 100;
    int32_t FindCount = 10;
    int32_t MinimumRandomSeed = 1;
    // This is the largest int32_t, so a loop counter of that type must not step past it. With the
    // defaults the inclusive range holds 2147483647 - 1 + 1 = 2147483647 seeds, which still fits;
    // a minimum of 0 would make the count one too large for int32_t.
    int32_t MaximumRandomSeed = 2147483647;
    float ClearRateMin = 0;
    float ClearRateMax = 1.0f;
    float WinComboPerTurnCountMin = 0;
    float WinComboPerTurnCountMax = 0;
    float ShuffleAverageCountMin = 0;
    float ShuffleAverageCountMax = 0;
    std::vector<std::unique_ptr<KXFindRandomSeedRateData>> WinRemainMoveTurnRateList;
    std::vector<std::unique_ptr<KXFindRandomSeedRateData>> LoseRemainMissionCountRateList;
};

class KXLayerData : public DataRow {
    KX_TAG_ROW()
public:
    int32_t SizeX = 0;
    int32_t SizeY = 0;
    std::vector<std::unique_ptr<KXBlockInfo>> BlockList;
    std::vector<std::unique_ptr<KXLayerPortalInfo>> PortalList;
    std::vector<std::unique_ptr<KXLayerMovingwalkInfo>> MovingWalkInfoList;
};

class KXRoundMissionData : public DataRow {
    KX_TAG_ROW()
public:
    int32_t Count = 0;
    int32_t AddCount = 0;
    // Zero is a real block kind here, not None, so an unset row cannot be told from one that chose
    // VezidErereBlock0.
    kx::VezidErereBlockType MatchBlockType = kx::VezidErereBlockType::VezidErereBlock0;
    kx::BlockType BlockType = kx::BlockType::None;
    kx::GimmickType BlockTypeExt = kx::GimmickType::None;
    kx::PropType BlockPropType = kx::PropType::None;
};

class KXStageRoundData : public DataRow {
    KX_TAG_ROW()
public:
    int32_t StartY = 0;
    int32_t Height = 0;
    std::vector<std::unique_ptr<KXRoundMissionData>> MissionDataList;
    std::vector<std::unique_ptr<KXSupplyInfo>> SupplyList;
    std::vector<std::unique_ptr<KXGenDataInfo>> GenList;
};

class KXStageData : public DataRow {
    KX_TAG_ROW()
public:
    uint32_t UID = 0;
    int32_t DataVersion = 0;
    // The default is non-empty Korean text meaning "there is none", so empty() does not detect an
    // unset author. The literal is not ASCII, so the source encoding has to be preserved when
    // editing.
    std::string Author = "없다";
    std::string NameTool;
    int32_t RandomSeed = 0;
    kx::StageDifficulty StageType = kx::StageDifficulty::Normal;
    // Starts null: a newly built stage has no board until a layer is assigned, so test the pointer
    // before reading sizes or blocks.
    std::unique_ptr<KXLayerData> LayerData;
    std::vector<std::unique_ptr<KXStageRoundData>> StageRoundDataList;
    std::vector<std::unique_ptr<KXGenDataInfo>> SupplyGenQueueList;
    float FinishTimeDropMatchingCheckRate = 0;
    float FinishTimeDropMatchingCheckRateFactor = 0;
};

class KXStageVersionInfo : public DataRow {
    KX_TAG_ROW()
public:
    int32_t Version = 0;
    // A signed 32-bit count of seconds runs out after about 68 years, hence the 64-bit type; do
    // not narrow it when copying.
    int64_t SaveDateTimeSec = 0;
    std::string AppVersionText;
};

}  // namespace kx

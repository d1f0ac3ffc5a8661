/*
 * Turns a stage record from the tables into the parameters a stage starts from, either fresh from
 * a field row or resumed from recorded bytes. Both ways find the stage through FindPlayableStage
 * and convert it with FillStageSetup. The resume then lays the recorded seed, commands and items
 * over the converted stage. When a check fails the caller gets no parameters at all rather than
 * half-filled ones.
 */
#include "ingame/setup/StageSetupBuilder.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/core/GameConstants.h"
#include "board/BoardModel.h"
#include "engine/Log.h"
#include "foundation/env/AppEnvironment.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingame/player/IIngamePlayerState.h"
#include "ingame/resume/GameRecordCodec.h"
#include "ingame/resume/GameRecordReadError.h"
#include "ingame/resume/StageLayoutCrc.h"
#include "tables/TagFormatError.h"
#include "tables/records/FieldRecords.h"
#include "tables/records/StageCategory.h"

namespace kx {

namespace {

constexpr const char* kPlayerId = "1";
// Only the first three consumable items have an owned count in the player's account.
constexpr std::int32_t kCountedConsumeItems = 3;

// Null means either that no stage category is published or that it has no such stage; the caller
// reports both with the same message. A damaged stage file surfaces here as a TagFormatError,
// which the caller catches.
KXStageData* FindStage(std::uint32_t stageUID) {
    KXStageCategory* stages = SingletonHelper<KXStageCategory>::Instance();
    return stages != nullptr ? stages->GetStageByUID(stageUID) : nullptr;
}

// The stage, or none with what is wrong in `error`: no such stage, a damaged stage file (named), or a
// board beyond the limits.
const KXStageData* FindPlayableStage(std::uint32_t stageUID, std::string& error) {
    const KXStageData* stage = nullptr;
    try {
        stage = FindStage(stageUID);
    } catch (const TagFormatError& damaged) {
        error = "stage " + std::to_string(stageUID) + " cannot be read: " + damaged.what();
        return nullptr;
    }
    if (stage == nullptr) {
        error = "no stage " + std::to_string(stageUID) + " in the tables";
        return nullptr;
    }
    // A stage without layer data passes this test. It gets no cells, and in new parameters its
    // size stays at the default 8 x 8.
    if (stage->LayerData != nullptr &&
        !BoardModel::FitsLimits(stage->LayerData->SizeX, stage->LayerData->SizeY)) {
        error = "stage " + std::to_string(stageUID) + " has a board of " +
                std::to_string(stage->LayerData->SizeX) + " x " + std::to_string(stage->LayerData->SizeY) +
                ", outside 0 .. " + std::to_string(BoardModel::kMaxSizeX) + " x 0 .. " +
                std::to_string(BoardModel::kMaxSizeY);
        return nullptr;
    }
    return stage;
}

// Replaces what `out` held and turns the rates into shares of their sum. Rates of 1, 1 and 2 sum
// to 4 and give chances of 0.25, 0.25 and 0.5. The sum has to be complete before the first share
// can be worked out, hence two walks over the rows; null rows count in neither.
void ConvertSpawnRows(const std::vector<std::unique_ptr<KXGenDataInfo>>& rows,
                      std::vector<StageBlockEntry>& out) {
    out.clear();
    out.reserve(rows.size());
    float rateSum = 0.0f;
    for (const auto& row : rows) {
        if (row != nullptr) {
            rateSum += static_cast<float>(row->Rate);
        }
    }
    for (const auto& row : rows) {
        if (row == nullptr) {
            continue;
        }
        StageBlockEntry entry;
        entry.BlockType = row->BlockType;
        entry.GimmickType = row->BlockTypeExt;
        entry.PropType = row->BlockPropType;
        entry.HP = row->HP;
        entry.Value01 = row->Value01;
        entry.Value02 = row->Value02;
        entry.Value03 = row->Value03;
        entry.PropHP = row->PropHP;
        // A table whose rates sum to 0 offers nothing rather than dividing by zero.
        entry.Chance = rateSum > 0.0f ? static_cast<float>(row->Rate) / rateSum : 0.0f;
        out.push_back(entry);
    }
}

// Adds to `out` without clearing it, unlike ConvertSpawnRows, so it expects an empty list.
// FillStageSetup passes that of a round it has just added.
void ConvertSupplyRows(const std::vector<std::unique_ptr<KXSupplyInfo>>& rows,
                       std::vector<StageCellLayerEntry>& out) {
    out.reserve(rows.size());
    for (const auto& row : rows) {
        if (row == nullptr) {
            continue;
        }
        StageCellLayerEntry& entry = out.emplace_back();
        entry.X = row->X;
        entry.Y = row->Y;
        entry.SupplyType = row->SupplyType;
        entry.SpawnMode = row->StageSupplyGenType;
        // A cell in Global mode keeps an empty spawn list; its row's own GenList is not read.
        if (entry.SpawnMode != SpawnMode::Global) {
            ConvertSpawnRows(row->GenList, entry.SpawnEntries);
        }
    }
}

// Filled in place in the set-up's list: a board's worth of cells is copied no second time.
void FillCellEntry(const KXBlockInfo& row, StageCellEntry& entry) {
    entry.X = row.X;
    entry.Y = row.Y;
    entry.BlockType = row.BlockType;
    entry.GimmickType = row.BlockTypeExt;
    entry.PropType = row.BlockPropType;
    entry.HP = row.HP;
    entry.Value01 = row.Value01;
    entry.Value02 = row.Value02;
    entry.Value03 = row.Value03;
    entry.PropHP = row.PropHP;
}

// The cells and, from the same walk over the block rows, the layout's CRC.
void FillLayout(IngameStageSetup& setup, const KXLayerData& layer) {
    setup.SizeX = layer.SizeX;
    setup.SizeY = layer.SizeY;
    setup.Cells.reserve(layer.BlockList.size());
    // The buffer keeps its memory between calls on the same thread. It is sized for every row, but
    // null rows write nothing, so its tail may hold bytes of an earlier layout. crcFilled marks
    // where the valid bytes end, and only those go into the CRC.
    thread_local std::vector<std::uint8_t> crcBytes;
    crcBytes.resize(layer.BlockList.size() * StageLayoutCrc::kBytesPerBlock);
    std::size_t crcFilled = 0;
    for (const auto& row : layer.BlockList) {
        if (row == nullptr) {
            continue;
        }
        // The bytes are written before the test for empty blocks: an empty row counts in the CRC
        // although it gets no cell entry.
        StageLayoutCrc::WriteRowBytes(*row, crcBytes.data() + crcFilled);
        crcFilled += StageLayoutCrc::kBytesPerBlock;
        if (!StageSetupBuilder::IsNoneOrEmptyBlock(*row)) {
            FillCellEntry(*row, setup.Cells.emplace_back());
        }
    }
    // An empty block list gives 0 without running the CRC.
    setup.LayoutCrc =
        layer.BlockList.empty()
            ? 0
            : StageLayoutCrc::OfRowBytes(std::span<const std::uint8_t>(crcBytes.data(), crcFilled));
    for (const auto& row : layer.PortalList) {
        if (row != nullptr) {
            setup.Portals.push_back({row->SrcCoordX, row->SrcCoordY, row->DestCoordX, row->DestCoordY});
        }
    }
    for (const auto& row : layer.MovingWalkInfoList) {
        // A line needs three positions to move anything.
        if (row == nullptr || row->CoordInfoList.size() < 3) {
            continue;
        }
        StageListEntry& line = setup.MovingWalks.emplace_back();
        for (const auto& coord : row->CoordInfoList) {
            if (coord != nullptr) {
                line.Coords.push_back({coord->MovingwalkType, coord->X, coord->Y});
            }
        }
    }
}

// A recorded number must pass this before it is cast to StageKind, since the cast itself would
// accept any value.
bool IsKnownStageKind(std::int32_t value) {
    return value == static_cast<std::int32_t>(StageKind::Normal) ||
           value == static_cast<std::int32_t>(StageKind::NormalRandom);
}

}  // namespace

// `error` is written only when the stage cannot be used; a null field row returns nothing and
// leaves it untouched.
std::optional<IngameStartParams> StageSetupBuilder::BuildFromFieldData(const KXFieldData* fieldRow,
                                                                       StageKind stageKind,
                                                                       std::string* error) {
    if (fieldRow == nullptr) {
        return std::nullopt;
    }
    IngameStartParams params;
    params.FieldLevel = fieldRow->Level;
    params.StageKind = stageKind;
    if (!FillStageSetupByUID(params, fieldRow->StageMapUID, error)) {
        return std::nullopt;
    }
    params.PlayerData.PlayerId = kPlayerId;
    params.PlayerData.StartItems = BuildStartItems();
    return params;
}

// All checks come before the parameters are built. A record is taken up only if it decodes, comes
// from this build, names a known stage kind and an existing field level, and its stage still has
// the recorded layout.
std::optional<IngameStartParams> StageSetupBuilder::BuildFromRecord(StartMode startMode,
                                                                    std::span<const std::uint8_t> bytes) {
    GameRecord record;
    try {
        record = GameRecordCodec::Decode(bytes);
    } catch (const GameRecordReadError&) {
        return std::nullopt;
    }
    if (record.BuildNumber != AppEnvironment::GetBuildNumber() || !IsKnownStageKind(record.StageKind)) {
        return std::nullopt;
    }
    const KXFieldCategory* fields = SingletonHelper<KXFieldCategory>::Instance();
    // The level is looked up only to make sure that it exists in the Normal list; the row itself
    // is not used.
    if (fields == nullptr || fields->GetFieldByLevel(FieldListKind::Normal, record.FieldLevel) == nullptr) {
        return std::nullopt;
    }
    std::string error;
    const KXStageData* stage = FindPlayableStage(record.StageUID, error);
    if (stage == nullptr) {
        // Only a stage that is absent, damaged or beyond the board limits is logged; the other
        // refusals are silent.
        engine::Log::Error("stage resume: " + error);
        return std::nullopt;
    }
    // The recorded commands are replayed on this board, so a layout changed since the recording
    // would make them act on different blocks.
    if (StageLayoutCrc::Compute(stage) != record.LayoutCrc) {
        return std::nullopt;
    }
    IngameStartParams params;
    // Must run before the recorded values are set: it writes the table's own RandomSeed and would
    // overwrite the recorded one.
    FillStageSetup(&params.StageSetup, stage);
    params.StartMode = startMode;
    params.StageSetup.RandomSeed = record.RandomSeed;
    // The commands are moved out, so the record's list must not be read after this.
    params.Commands = std::move(record.Commands);
    params.FieldLevel = record.FieldLevel;
    params.StageSetup.LayoutCrc = record.LayoutCrc;
    params.StageKind = static_cast<StageKind>(record.StageKind);
    params.PlayerData.PlayerId = kPlayerId;
    params.PlayTime = record.PlayTime;
    // Counts come from the record and not from the player's account, which may have changed since
    // the stage began.
    for (const GameRecordItem& item : record.Items) {
        params.PlayerData.StartItems.push_back({item.ItemUID, item.Count});
    }
    return params;
}

// With either pointer null the set-up is left as it was.
void StageSetupBuilder::FillStageSetup(IngameStageSetup* setup, const KXStageData* stage) {
    if (setup == nullptr || stage == nullptr) {
        return;
    }
    setup->StageUID = stage->UID;
    setup->RandomSeed = stage->RandomSeed;
    setup->Difficulty = stage->StageType;
    // FillLayout sets the real value below; a stage without layer data keeps 0.
    setup->LayoutCrc = 0;  // the layout's own, when it has one
    setup->FinishTimeMatchRate = stage->FinishTimeDropMatchingCheckRate;
    setup->FinishTimeMatchRateFactor = stage->FinishTimeDropMatchingCheckRateFactor;
    // A setup filled before describes this stage alone: its cells and rounds were added to what it held.
    setup->Cells.clear();
    setup->Portals.clear();
    setup->MovingWalks.clear();
    setup->Rounds.clear();
    if (stage->LayerData != nullptr) {
        FillLayout(*setup, *stage->LayerData);
    }
    ConvertSpawnRows(stage->SupplyGenQueueList, setup->SpawnTable);
    setup->Rounds.reserve(stage->StageRoundDataList.size());
    for (const auto& row : stage->StageRoundDataList) {
        if (row == nullptr) {
            continue;
        }
        StageSetupLists& round = setup->Rounds.emplace_back();
        round.StartY = row->StartY;
        round.Height = row->Height;
        ConvertSpawnRows(row->GenList, round.SpawnEntries);
        ConvertSupplyRows(row->SupplyList, round.SupplyCells);
        // Points into the stage record instead of copying, so the loaded stage must outlive the
        // set-up and the session rounds that use these rows.
        round.MissionRows = &row->MissionDataList;
    }
}

// A failure is logged even when the caller passes no `error`, and leaves the parameters unchanged.
bool StageSetupBuilder::FillStageSetupByUID(IngameStartParams& params, std::uint32_t stageUID,
                                            std::string* error) {
    std::string problem;
    const KXStageData* stage = FindPlayableStage(stageUID, problem);
    if (stage == nullptr) {
        engine::Log::Error("stage set-up: " + problem);
        if (error != nullptr) {
            *error = problem;
        }
        return false;
    }
    FillStageSetup(&params.StageSetup, stage);
    return true;
}

// Each consumable item gets an entry in the order of ConsumeItemUIDs, even with a count of 0.
// Items at position 3 and beyond get 0, as do all of them when no player state is published.
std::vector<StartItemEntry> StageSetupBuilder::BuildStartItems() {
    const IIngamePlayerState* player = SingletonHelper<IIngamePlayerState>::Instance();
    std::vector<StartItemEntry> items;
    items.reserve(GameConstants::ConsumeItemUIDs.size());
    for (std::size_t i = 0; i < GameConstants::ConsumeItemUIDs.size(); ++i) {
        const auto position = static_cast<std::int32_t>(i);
        const std::int32_t count = player != nullptr && position < kCountedConsumeItems
                                       ? player->GetOwnedConsumeItemCount(position)
                                       : 0;
        items.push_back({GameConstants::ConsumeItemUIDs[i], count});
    }
    return items;
}

// Only BlockType is looked at: a row of these two kinds is left out of the cells even if it names
// a gimmick or a prop.
bool StageSetupBuilder::IsNoneOrEmptyBlock(const KXBlockInfo& row) {
    return row.BlockType == BlockType::None || row.BlockType == BlockType::Empty;
}

}  // namespace kx

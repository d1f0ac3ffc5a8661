/*
 * Defines the records that carry ids, cells, numbers and flags but no snapshots. Each class is
 * tied to one DirectKind through DirectDataOf, and two templates share the block pair and single
 * cell layouts. A caller takes a record, fills it through Set or its public fields, and queues it.
 * Since pooled records are reused, the defaults below hold only for a newly built one.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "board/MatchShapeType.h"
#include "board/directs/DirectData.h"
#include "board/kinds/BoardPoint.h"

namespace kx {

// Records with plain payloads. A record keeps its payload across Reset: a caller sets every field it
// relies on.

class DirectStageStartData final : public DirectDataOf<DirectKind::StageStartDirect> {
public:
    bool StageStartTutorial = false;
};

class DirectEmotionForcePlayData final : public DirectDataOf<DirectKind::EmotionForcePlay> {
public:
    bool TopDown = false;
};

// No payload: being queued is the whole message.
class DirectGameWinData final : public DirectDataOf<DirectKind::GameWin> {};

namespace detail {
// Shared layout for records about two blocks. The kind is a parameter, so each final class below
// is still a separate type that the cast in GetDirectData can tell apart.
template <DirectKind K>
class BlockPairData : public DirectDataOf<K> {
public:
    std::uint32_t BlockId1 = 0;
    std::uint32_t BlockId2 = 0;

    void Set(std::uint32_t blockId1, std::uint32_t blockId2) {
        BlockId1 = blockId1;
        BlockId2 = blockId2;
    }
};

// Shared layout for records that concern a single cell.
template <DirectKind K>
class CellData : public DirectDataOf<K> {
public:
    BoardPoint Cell;

    void Set(BoardPoint cell) { Cell = cell; }
};
}  // namespace detail

class DirectSwapSuccessData final : public detail::BlockPairData<DirectKind::SwapSuccess> {};
class DirectReserveSwapSuccessData final : public detail::BlockPairData<DirectKind::ReserveSwapSuccess> {};
class DirectSwapFailedData final : public detail::BlockPairData<DirectKind::SwapFailed> {};

class DirectReserveSwapData final : public detail::BlockPairData<DirectKind::ReserveSwap> {
public:
    // The inherited Set writes the two ids only, so assign this as well or the value from the
    // record's previous use remains.
    bool PlayNudge = false;
};

class DirectComboPlusData final : public DirectDataOf<DirectKind::ComboPlus> {
public:
    // There is no Set here; the caller assigns both the count and the cell on each use.
    std::int32_t ComboCount = 0;
    BoardPoint Cell;
};

class DirectIngameMakeBuildingData final : public DirectDataOf<DirectKind::IngameMakeBuidling> {
public:
    std::int32_t BuildingLevel = 0;
    BoardPoint Cell;

    void Set(BoardPoint cell, std::int32_t buildingLevel) {
        Cell = cell;
        BuildingLevel = buildingLevel;
    }
};

class DirectPossibleMatchData final : public DirectDataOf<DirectKind::PossibleMatch> {
public:
    // Room for 64 cells up front; a longer list still works but allocates.
    DirectPossibleMatchData() { Cells.reserve(64); }

    BoardPoint From;
    BoardPoint To;
    std::vector<BoardPoint> Cells;
    MatchShapeType Shape = MatchShapeType::MaxCount;
    bool Flag = false;  // only the block at From is hinted

    void Set(BoardPoint from, BoardPoint to, const std::vector<BoardPoint>& cells, MatchShapeType shape,
             bool flag) {
        From = from;
        To = to;
        // Copies into the existing storage, so the caller keeps its own list and a reused record
        // allocates only when the new list exceeds the room it already has.
        Cells.assign(cells.begin(), cells.end());
        Shape = shape;
        Flag = flag;
    }
};

// The sound is a value of the in-game sound system's kinds.
class DirectPlaySoundData final : public DirectDataOf<DirectKind::PlaySound> {
public:
    std::int32_t Sound = 0;

    void Set(std::int32_t sound) { Sound = sound; }
};

class DirectUseSkillData final : public DirectDataOf<DirectKind::UseSkill> {
public:
    std::uint32_t SkillId = 0;
};

class DirectMoveNextRoundData final : public DirectDataOf<DirectKind::MoveNextRound> {
public:
    std::int32_t Round = 0;  // first row of the window of the round that is left

    void Set(std::int32_t round) { Round = round; }
};

class DirectGradePointPlusData final : public DirectDataOf<DirectKind::GradePointPlus> {
public:
    // Assigned directly by the caller; 64 bits wide, unlike the 32-bit counters of the other
    // records.
    std::int64_t GradePoints = 0;
};

class DirectImpossibleSwapBlockWarningData final
    : public detail::CellData<DirectKind::ImpossibleSwapBlockWarning> {};
class DirectImpossibleSelectBlockWarningData final
    : public detail::CellData<DirectKind::ImpossibleSelectBlockWarning> {};

class DirectMakeRewardMaterialData final : public DirectDataOf<DirectKind::MakeRewardMaterial> {
public:
    std::int32_t CellX = 0;
    std::int32_t CellY = 0;
    std::int32_t Amount = 0;

    void Set(std::int32_t cellX, std::int32_t cellY, std::int32_t amount) {
        CellX = cellX;
        CellY = cellY;
        Amount = amount;
    }
};

}  // namespace kx

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/BlockSpawnEntry.h"
#include "board/BoardChanges.h"
#include "board/FallPathSegment.h"
#include "board/kinds/BlockKinds.h"
#include "board/kinds/BoardPoint.h"

namespace kx {

// The block standing at one board position. Blocks move by moving these records, so the id follows the block.
// Level, Value2 and Value3 are the logic copies; the Shown copies are what the presentation displays.
// A cell of a board tells the board's change log when what the match searches read of it changes: the
// setters below do, and a write straight to BlockType, GimmickType, PropType, Level, Matched or PropBroken
// must be followed by NoteChanged.
class BoardCell {
public:
    BoardCell();

    // What every board-wide read asks of a cell (its match colour and whether it is matchable) comes first,
    // so that a read touches one cache line per cell; the made flags, which every step-down ages in every
    // cell, sit beside it.
    std::uint32_t BlockId = 0;
    kx::BlockType BlockType = kx::BlockType::Empty;
    kx::GimmickType GimmickType = kx::GimmickType::Normal;
    kx::PropType PropType = kx::PropType::None;
    std::int32_t Level = 0;
    bool Matched = false;
    bool PropBroken = false;
    bool IsNewBlock = false;
    bool IsStageBlock = false;
    bool PresentBoxTriggered = false;
    bool MissionCounted = false;
    bool MadeThisStep = false;
    bool StepBlocked = false;
    std::int32_t MadeLastStep = 0;
    BoardPoint Position;
    // The rest of the step state, which the fall loop reads and a step-down clears, side by side.
    bool WaitPending = false;
    bool WaitFlag = false;
    bool Selectable = false;
    std::int32_t WaitTurn = -1;
    std::int32_t MoveTurn = -1;
    std::int32_t VisitTurn = -1;
    BoardPoint PortalFrom = BoardPoint::None();
    std::vector<FallPathSegment> FallPath;
    std::int32_t GimmickHp = 0;
    std::int32_t GimmickMaxHp = 0;
    std::int32_t ShownLevel = 0;
    std::int32_t ShownValue2 = 0;
    std::int32_t Value2 = 0;
    std::int32_t ShownValue3 = 0;
    std::int32_t Value3 = 0;
    std::int32_t PropHp = 0;
    std::int32_t PropMaxHp = 0;
    std::optional<BlockSpawnEntry> SpawnEntry;

    void SetBlock(kx::BlockType blockType, kx::GimmickType gimmickType, kx::PropType propType,
                  std::int32_t gimmickHp, std::int32_t propHp, std::int32_t level, std::int32_t value2,
                  std::int32_t value3);
    void SetLevelValues(std::int32_t level, std::int32_t value2, std::int32_t value3);
    void SetLevel(std::int32_t level);
    void SetShownLevel(std::int32_t level);
    void SyncShownLevel() { ShownLevel = Level; }
    void SetGimmickHp(std::int32_t hp);
    void SetGimmickHpClamped(std::int32_t hp);
    void AddGimmickHp(std::int32_t delta);
    void SetPropHp(std::int32_t hp);
    void AddPropHp(std::int32_t delta);
    void ClearPropHp();
    void SetPosition(std::int32_t x, std::int32_t y) { Position = {x, y}; }
    // Stamps the row: the step-down ages made flags only in rows written since it last did.
    void MarkMadeThisStep() {
        MadeThisStep = true;
        NoteBlockChanged();
    }
    void AgeMadeFlag();
    void ClearMadeLastStep() { MadeLastStep = 0; }
    void ClearMadeFlags();
    void ClearMatchFlags() {
        if (Matched || PropBroken) {
            Matched = PropBroken = false;
            NoteBlockChanged();
        }
    }
    void SetMatched(bool matched) {
        Matched = matched;
        NoteFlagsChanged();
    }
    void SetPropBroken(bool broken) {
        PropBroken = broken;
        NoteFlagsChanged();
    }
    void SetPropType(kx::PropType propType) {
        PropType = propType;
        NoteBlockChanged();
    }
    // Stamps the cell's row in the change log of the board that holds it, as a row that may hold a match
    // flag.
    void NoteChanged() {
        NoteBlockChanged();
        if (changes_.Log != nullptr) {
            changes_.Log->MarkFlags(Position.Y);
        }
    }
    // The board that takes this record keeps its log here; none for a record of no board.
    void AttachChanges(BoardChanges* changes) { changes_.Log = changes; }
    // Inline: every move and refill of a step-down records one.
    void AddFallPathSegment(std::int32_t turn, BoardPoint from, BoardPoint to, FulldownDirType enterSide,
                            FulldownDirType exitSide, bool wait, std::int32_t waitTurn, bool throughPortal,
                            PipeType pipe) {
        FallPath.push_back({turn, turn, from, to, enterSide, exitSide, wait, waitTurn, throughPortal, pipe});
    }
    // Inline: every step-down clears the step state of each cell the last one wrote.
    void ResetStepState() {
        FallPath.clear();
        MoveTurn = VisitTurn = WaitTurn = -1;
        StepBlocked = WaitPending = Selectable = WaitFlag = false;
        PortalFrom = BoardPoint::None();
    }
    // Back to an Empty cell; keeps BlockId, Position, IsNewBlock and the made flags.
    void Reset();
    // Reset and then SetBlock with the entry's block, in one write of each field: every new block of a
    // refill is written this way.
    void ResetToBlock(const BlockSpawnEntry& entry);

    std::size_t GetFallPathCount() const { return FallPath.size(); }
    const FallPathSegment& GetFallPathSegment(std::size_t index) const { return FallPath[index]; }
    BoardPoint GetLastFallPoint() const;
    // Decides which cell of a match receives the new block: the latest arrival wins.
    std::int32_t GetArrivalPriority() const;

    bool HasProp() const { return PropType != kx::PropType::None; }
    bool IsPropCovered() const { return HasProp(); }
    bool HasBubbleOrIce() const { return IsBubbleOrIce(PropType); }
    bool HasBlock() const { return kx::HasBlock(BlockType); }
    // Inline: the rules ask these of every cell of the board, several times a turn.
    bool IsPlainBlock() const {
        return OccupiesPosition(BlockType) &&
               (GimmickType == kx::GimmickType::None || GimmickType == kx::GimmickType::Normal) &&
               PropType == kx::PropType::None;
    }
    bool IsLeveledBlock() const { return IsMatchCandidate() && IsValidMergeLevel(Level); }
    bool IsMaxLevelBlock() const;
    bool IsMatchCandidate() const {
        return !HasBubbleOrIce() && ToInt(GimmickType) <= ToInt(kx::GimmickType::G_VezidErere);
    }
    bool IsVezidErereBlock() const;
    bool IsGimmick() const { return IsGimmickType(GimmickType); }
    bool IsObstacleGimmick() const { return IsObstacleGimmickType(GimmickType); }
    bool IsWallOrPowerGimmick() const;
    bool IsHpGimmick() const;
    bool IsMovableBlock() const { return OccupiesPosition(BlockType) && !IsObstacleGimmick(); }
    bool IsEmptyOrMovable() const { return BlockType == kx::BlockType::Empty || IsMovableBlock(); }
    bool CanBeHit() const;
    kx::BlockType GetMatchType() const { return MatchTypeOf(BlockType, GimmickType, PropType, Level); }
    bool IsMatchable() const {
        return OccupiesPosition(BlockType) && !Matched && !PropBroken && Level != kMaxMergeLevel &&
               IsMatchCandidate() && IsColourBlockType(GetMatchType());
    }
    bool IsSelectable() const;

private:
    // What Reset and ResetToBlock both clear: the step state and the flags the last block carried.
    void ClearStateOfTheLastBlock();
    // A write that sets no match flag.
    void NoteBlockChanged() {
        if (changes_.Log != nullptr) {
            changes_.Log->MarkRow(Position.Y);
        }
    }
    void NoteFlagsChanged() {
        NoteBlockChanged();
        if (changes_.Log != nullptr && (Matched || PropBroken)) {
            changes_.Log->MarkFlags(Position.Y);
        }
    }

    // A copy of a cell belongs to no board, and a cell assigned over keeps its own board: records of a board
    // are never assigned over (blocks move by moving the records), only copied out for comparisons.
    struct ChangesLink {
        BoardChanges* Log = nullptr;
        ChangesLink() = default;
        ChangesLink(const ChangesLink&) {}
        ChangesLink& operator=(const ChangesLink&) { return *this; }
    };
    ChangesLink changes_;
};

}  // namespace kx

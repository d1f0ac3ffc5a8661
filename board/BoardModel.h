#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "board/BoardCell.h"
#include "board/BoardCellPool.h"
#include "board/CellLayout.h"
#include "board/CellLayoutPool.h"
#include "board/CellValue.h"
#include "board/MovingWalkLine.h"
#include "board/StageCellEntry.h"

namespace kx {

// The logical board of a stage: SizeX by SizeY positions stored row by row (index = x + y * SizeX), each with
// a cell record and a layout record, and an active window of rows ActiveY0 .. ActiveY1 - 1 for the round.
// Lookups outside the board answer none or (-1, -1); writes outside it are ignored. Its change log stamps the
// rows whose cells change, for the searches that keep what they read (BoardChanges).
class BoardModel {
    // Before the pools, so that it outlives the cells that point at it.
    BoardChanges changes_;

public:
    BoardModel();
    BoardModel(const BoardModel&) = delete;
    BoardModel& operator=(const BoardModel&) = delete;

    std::int32_t SizeX = 0;
    std::int32_t SizeY = 0;
    std::int32_t ActiveX0 = 0;
    std::int32_t ActiveY0 = 0;
    std::int32_t MinSupplyYWithPrev = 0;
    std::int32_t MinSupplyY = 0;
    std::int32_t ActiveX1 = 0;
    std::int32_t ActiveY1 = 0;
    bool HasPortals = false;
    BoardCellPool CellPool;
    CellLayoutPool LayoutPool;
    std::vector<BoardCell*> Cells;
    std::vector<CellLayout*> Layouts;
    std::vector<BoardCell*> TransmissionTowers;
    std::vector<MovingWalkLine> MovingWalks;

    bool Init();

    const BoardChanges& Changes() const { return changes_; }
    // For a write the board's own setters do not see, such as a layout's moving walk.
    void NoteRowChanged(std::int32_t y) { changes_.MarkRow(y); }

    // The largest board the rules and the screen can hold. Larger sizes from a table would overflow the
    // cell count or stall the game on entering the stage; the stage set-up refuses them.
    static constexpr std::int32_t kMaxSizeX = 32;
    static constexpr std::int32_t kMaxSizeY = 256;
    static bool FitsLimits(std::int32_t sizeX, std::int32_t sizeY) {
        return sizeX >= 0 && sizeY >= 0 && sizeX <= kMaxSizeX && sizeY <= kMaxSizeY;
    }

    // A size outside the limits makes no board at all.
    void Setup(std::int32_t sizeX, std::int32_t sizeY, bool hasPortals);
    void SetupPortals(const std::vector<StageRectEntry>& portals);
    void SetActiveWindow(std::int32_t minSupplyY, std::int32_t minSupplyYWithPrev, std::int32_t startY,
                         std::int32_t height);
    void ResetSupplies();
    void SetSupplyType(std::int32_t x, std::int32_t y, SupplyType supply);
    void AddMovingWalk(const std::vector<CellValue>& cells);
    void InitMovingWalks();
    void ResetMovingWalks();
    void RefreshTransmissionTowers();
    void Release();

    // Inline: the match searches and the gravity ask for cells and layouts by position all the time.
    BoardCell* GetCell(std::int32_t x, std::int32_t y) const {
        return IsOnBoard(x, y) ? Cells[IndexOf(x, y)] : nullptr;
    }
    BoardCell* GetCellByIndex(std::int32_t index) const;
    std::int32_t GetCellCount() const { return static_cast<std::int32_t>(Cells.size()); }
    CellLayout* GetCellLayout(std::int32_t x, std::int32_t y) const {
        return IsOnBoard(x, y) && IndexOf(x, y) < Layouts.size() ? Layouts[IndexOf(x, y)] : nullptr;
    }
    SupplyType GetSupplyType(std::int32_t x, std::int32_t y) const {
        const CellLayout* layout = GetCellLayout(x, y);
        return layout != nullptr ? layout->Supply : SupplyType::None;
    }
    // Inline: the fall passes follow chains upstream position by position.
    CellLayout* GetUpstreamLayout(const CellLayout& layout) const {
        return LinkedLayout(layout, layout.Upstream);
    }
    CellLayout* GetDownstreamLayout(const CellLayout& layout) const;
    BoardCell* FindCellById(std::uint32_t id) const;
    BoardPoint GetPositionById(std::uint32_t id) const;
    bool HasTransmissionTowers() const { return !TransmissionTowers.empty(); }
    std::int32_t GetTransmissionTowerCount() const {
        return static_cast<std::int32_t>(TransmissionTowers.size());
    }
    BoardCell* GetTransmissionTower(std::int32_t index) const;
    bool HasMovingWalks() const { return !MovingWalks.empty(); }
    std::int32_t GetMaxMergeLevel() const;

    bool IsInActiveArea(std::int32_t x, std::int32_t y) const {
        return x >= ActiveX0 && x < ActiveX1 && y >= ActiveY0 && y < ActiveY1;
    }
    bool IsInActiveAreaClamped(std::int32_t x, std::int32_t y) const {
        return IsInActiveArea(x, y) && y < GetActiveBottom();
    }
    // One more row above and below the window, for the view.
    bool IsInActiveAreaWithMargin(std::int32_t x, std::int32_t y) const {
        return x >= ActiveX0 && x < ActiveX1 && y >= ActiveY0 - 1 && y < GetActiveBottomWithMargin();
    }
    bool IsBelowActiveArea(std::int32_t, std::int32_t y) const { return y >= ActiveY1; }
    std::int32_t GetActiveBottom() const { return SizeY < ActiveY1 ? SizeY : ActiveY1; }
    // The active area clamped to the board: the columns X0 .. X1 - 1 and rows Y0 .. Y1 - 1 that a walk over
    // the cells by index may visit.
    struct Area {
        std::int32_t X0 = 0;
        std::int32_t X1 = 0;
        std::int32_t Y0 = 0;
        std::int32_t Y1 = 0;
    };
    Area ActiveAreaOnBoard() const {
        return {ActiveX0 > 0 ? ActiveX0 : 0, ActiveX1 < SizeX ? ActiveX1 : SizeX, ActiveY0 > 0 ? ActiveY0 : 0,
                GetActiveBottom()};
    }
    std::int32_t GetActiveBottomWithMargin() const { return ActiveY1 + 1 < SizeY ? ActiveY1 + 1 : SizeY; }
    std::int32_t GetActiveHeight() const { return ActiveY1 - ActiveY0; }

    bool SetCell(std::int32_t x, std::int32_t y, BoardCell* cell);
    bool SwapCells(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    // Inline: every fall moves a block this way. On the board both positions are known, so the records swap
    // without working the positions out of the indexes again.
    bool MoveIntoEmpty(std::int32_t srcX, std::int32_t srcY, std::int32_t dstX, std::int32_t dstY) {
        if (!IsOnBoard(srcX, srcY) || !IsOnBoard(dstX, dstY)) {
            return MoveIntoEmptyOffBoard(srcX, srcY, dstX, dstY);
        }
        return MoveIntoEmptyAt({srcX, srcY}, IndexOf(srcX, srcY), {dstX, dstY}, IndexOf(dstX, dstY));
    }
    // MoveIntoEmpty between two positions on the board, with their indexes: the gravity knows both.
    bool MoveIntoEmptyAt(BoardPoint src, std::size_t srcIndex, BoardPoint dst, std::size_t dstIndex) {
        BoardCell*& source = Cells[srcIndex];
        BoardCell*& target = Cells[dstIndex];
        if (source->BlockType == BlockType::Empty || target->BlockType != BlockType::Empty) {
            return false;
        }
        std::swap(source, target);
        source->SetPosition(src.X, src.Y);
        target->SetPosition(dst.X, dst.Y);
        NoteArrived(*source);
        NoteArrived(*target);
        return true;
    }
    bool ResetCell(BoardCell* cell);

    // Clears every cell's step state (fall paths, move, visit and wait turns, blocks, selection). Step state
    // is written by the gravity, or by others after this reset, SetAllSelectable or StepMovingWalks; all
    // three count in StepStateResets, so the gravity knows when it may clear only the cells it wrote.
    void ResetStepDownState();
    std::uint32_t StepStateResets = 0;
    // Clears Matched and PropBroken on every cell.
    void ClearMatchFlags();
    void ClearMadeFlags();
    void AgeMadeFlags();
    void SetAllSelectable(bool flag);
    bool StepMovingWalks();
    void CollectBlocks(std::int32_t xFrom, std::int32_t xTo, std::int32_t yFrom, std::int32_t yTo,
                       std::vector<BoardCell*>& out) const;
    void CollectPlainOrLeveled(std::int32_t xFrom, std::int32_t xTo, std::int32_t yFrom, std::int32_t yTo,
                               std::vector<BoardCell*>& out) const;

    static void ApplyStageCellEntry(BoardCell* cell, const StageCellEntry* entry);
    // A stage's cells onto the board: the blocks placed there count as the stage's own, and a cell is
    // usable unless its block marks it unusable.
    void ApplyStageCells(const std::vector<StageCellEntry>& cells);

private:
    bool IsOnBoard(std::int32_t x, std::int32_t y) const {
        return x >= 0 && y >= 0 && x < SizeX && y < SizeY;
    }
    std::size_t IndexOf(std::int32_t x, std::int32_t y) const {
        return static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * static_cast<std::size_t>(SizeX);
    }
    CellLayout* LinkedLayout(const CellLayout& layout, BoardPoint link) const {
        CellLayout* linked = GetCellLayout(link.X, link.Y);
        return linked == &layout ? nullptr : linked;
    }
    // A position off the board: the indexes decide, as for a swap.
    bool MoveIntoEmptyOffBoard(std::int32_t srcX, std::int32_t srcY, std::int32_t dstX, std::int32_t dstY);
    bool SwapIndexes(std::int64_t first, std::int64_t second);
    // A stage cell's block, levels, hit points and spawn entry, without a stamp.
    static void WriteStageCellFields(BoardCell& cell, const StageCellEntry& entry);
    // Stamps the row of a cell just put at its position.
    void NoteArrived(const BoardCell& cell) {
        changes_.MarkRow(cell.Position.Y);
        // A block carries its match flags along.
        if (cell.Matched || cell.PropBroken) {
            changes_.MarkFlags(cell.Position.Y);
        }
    }
};

}  // namespace kx

/*
 * Holds a board as two row-major lists of equal length, cells and layouts, with the set-up,
 * lookup, move and per-step upkeep that work on them. Setup sizes the lists and takes records from
 * the pools, after which ApplyStageCells writes the stage's blocks. Blocks move by swapping record
 * pointers and rewriting positions, while the layouts stay where they are. Changes are stamped by
 * row in the board's log, which lets ClearMatchFlags skip rows that cannot hold a flag.
 */
#include "board/BoardModel.h"

#include <algorithm>

namespace kx {

BoardModel::BoardModel() {
    TransmissionTowers.reserve(4);
    MovingWalks.reserve(4);
}

bool BoardModel::Init() {
    // Empties the lists alone; the records stay with their pools until Setup takes them again.
    Cells.clear();
    Layouts.clear();
    // Zero rows still start a new epoch, and the count of 0 tells readers to keep nothing.
    changes_.Reset(0);
    return true;
}

void BoardModel::Setup(std::int32_t sizeX, std::int32_t sizeY, bool hasPortals) {
    TransmissionTowers.clear();
    MovingWalks.clear();
    ActiveX0 = ActiveY0 = MinSupplyYWithPrev = MinSupplyY = 0;
    // A negative or oversized board would be unusable or overflow the cell count: no board at all.
    const bool fits = FitsLimits(sizeX, sizeY);
    SizeX = fits ? sizeX : 0;
    SizeY = fits ? sizeY : 0;
    // The window spans the whole board until SetActiveWindow narrows its rows.
    ActiveX1 = SizeX;
    ActiveY1 = SizeY;
    HasPortals = hasPortals;
    // Has to come before the cells are written: the log drops a stamp for a row it does not cover.
    changes_.Reset(SizeY);

    // Sized once and filled in place, row by row, each pool handing out its records in one walk.
    const auto count = static_cast<std::size_t>(SizeX) * static_cast<std::size_t>(SizeY);
    Cells.resize(count);
    Layouts.resize(count);
    std::size_t i = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    CellPool.ReleaseAllAndTake(count, BlockType::Empty, [&](BoardCell& cell) {
        // A recycled record starts as a new one. The pool hands records back reset, but Reset keeps the made
        // flags and IsNewBlock, which would otherwise carry an earlier board's last step into this board's
        // first.
        cell.AttachChanges(&changes_);
        // Ids start at 1, row by row: on a board 7 wide, position (2, 1) has index 9 and gets id
        // 10. 0 stays free to mean no block, as FindCellById expects.
        cell.BlockId = static_cast<std::uint32_t>(i) + 1;
        cell.SetPosition(x, y);
        cell.ClearMadeFlags();
        cell.IsNewBlock = false;
        Cells[i++] = &cell;
        if (++x == SizeX) {
            x = 0;
            ++y;
        }
    });
    i = 0;
    x = y = 0;
    LayoutPool.ReleaseAllAndTake(count, CellUsableType::Unusable, [&](CellLayout& layout) {
        // Overwrites whatever an earlier board left, position included, so SetPosition comes
        // after.
        layout = CellLayout{};
        layout.SetPosition(x, y);
        Layouts[i++] = &layout;
        if (++x == SizeX) {
            x = 0;
            ++y;
        }
    });
}

// Links both ends of a portal: the destination learns its source and the source its destination.
// An end without a layout is skipped, while the other is still marked.
void BoardModel::SetupPortals(const std::vector<StageRectEntry>& portals) {
    for (const StageRectEntry& portal : portals) {
        if (CellLayout* dest = GetCellLayout(portal.DestX, portal.DestY)) {
            dest->SetPortal(PortalRole::Dest, {portal.SrcX, portal.SrcY});
        }
        if (CellLayout* src = GetCellLayout(portal.SrcX, portal.SrcY)) {
            src->SetPortal(PortalRole::Src, {portal.DestX, portal.DestY});
        }
    }
}

void BoardModel::SetActiveWindow(std::int32_t minSupplyY, std::int32_t minSupplyYWithPrev,
                                 std::int32_t startY, std::int32_t height) {
    MinSupplyY = minSupplyY;
    MinSupplyYWithPrev = minSupplyYWithPrev;
    ActiveY0 = startY;
    // One past the last active row: startY 3 and height 8 cover rows 3 to 10.
    ActiveY1 = startY + height;
}

void BoardModel::ResetSupplies() {
    for (CellLayout* layout : Layouts) {
        layout->ResetSupply();
    }
}

void BoardModel::SetSupplyType(std::int32_t x, std::int32_t y, SupplyType supply) {
    if (CellLayout* layout = GetCellLayout(x, y)) {
        layout->Supply = supply;
    }
}

void BoardModel::AddMovingWalk(const std::vector<CellValue>& cells) {
    if (cells.empty()) {
        return;
    }
    MovingWalks.emplace_back();
    MovingWalks.back().Init(this, cells);
}

void BoardModel::InitMovingWalks() {
    for (MovingWalkLine& line : MovingWalks) {
        line.Link();
    }
}

void BoardModel::ResetMovingWalks() {
    for (MovingWalkLine& line : MovingWalks) {
        line.ResetFill();
    }
}

// Rebuilds the list in board order. The pointers follow their records through a swap, but a tower
// that appears or goes, or a moved window, shows only after another call.
void BoardModel::RefreshTransmissionTowers() {
    TransmissionTowers.clear();
    for (BoardCell* cell : Cells) {
        if (cell->GimmickType == GimmickType::G_TransmissionTower &&
            IsInActiveArea(cell->Position.X, cell->Position.Y)) {
            TransmissionTowers.push_back(cell);
        }
    }
}

// Leaves the cells, the layouts and the log as they are.
void BoardModel::Release() {
    TransmissionTowers.clear();
    MovingWalks.clear();
}

BoardCell* BoardModel::GetCellByIndex(std::int32_t index) const {
    return index >= 0 && index < GetCellCount() ? Cells[static_cast<std::size_t>(index)] : nullptr;
}

CellLayout* BoardModel::GetDownstreamLayout(const CellLayout& layout) const {
    return LinkedLayout(layout, layout.Downstream);
}

// Searches the whole board, since an id travels with its record and tells nothing about the
// present position.
BoardCell* BoardModel::FindCellById(std::uint32_t id) const {
    if (id == 0) {
        return nullptr;
    }
    for (BoardCell* cell : Cells) {
        if (cell->BlockId == id) {
            return cell;
        }
    }
    return nullptr;
}

BoardPoint BoardModel::GetPositionById(std::uint32_t id) const {
    const BoardCell* cell = FindCellById(id);
    return cell != nullptr ? cell->Position : BoardPoint::None();
}

BoardCell* BoardModel::GetTransmissionTower(std::int32_t index) const {
    return index >= 0 && index < GetTransmissionTowerCount()
               ? TransmissionTowers[static_cast<std::size_t>(index)]
               : nullptr;
}

std::int32_t BoardModel::GetMaxMergeLevel() const {
    std::int32_t best = 0;
    for (const BoardCell* cell : Cells) {
        // IsMatchCandidate refuses just bubble and ice, so HasProp is needed to leave out cells
        // with another prop. With no such cell the result is 0.
        if (cell->IsMatchCandidate() && !cell->HasProp()) {
            best = std::max(best, cell->Level);
        }
    }
    return best;
}

// The record that stood here is neither released nor given a new position; that is up to the
// caller.
bool BoardModel::SetCell(std::int32_t x, std::int32_t y, BoardCell* cell) {
    if (cell == nullptr || !IsOnBoard(x, y)) {
        return false;
    }
    Cells[IndexOf(x, y)] = cell;
    // Log and position are set first, so that the arrival is noted with this board and the new
    // row.
    cell->AttachChanges(&changes_);
    cell->SetPosition(x, y);
    NoteArrived(*cell);
    return true;
}

bool BoardModel::SwapIndexes(std::int64_t first, std::int64_t second) {
    const auto count = static_cast<std::int64_t>(Cells.size());
    // Negative indexes are refused too, so a position left of column 0 never reaches another row's cell.
    if (first < 0 || second < 0 || first >= count || second >= count) {
        return false;
    }
    std::swap(Cells[static_cast<std::size_t>(first)], Cells[static_cast<std::size_t>(second)]);
    for (std::int64_t index : {first, second}) {
        BoardCell* cell = Cells[static_cast<std::size_t>(index)];
        // Turns the index back into a position: with SizeX 7, index 9 is column 2, row 1. SizeX
        // cannot be 0 here, because an index has passed the range check.
        cell->SetPosition(static_cast<std::int32_t>(index % SizeX), static_cast<std::int32_t>(index / SizeX));
        NoteArrived(*cell);
    }
    return true;
}

bool BoardModel::SwapCells(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    // Widened before the multiplication, so that a large row number cannot overflow 32 bits.
    return SwapIndexes(x1 + static_cast<std::int64_t>(y1) * SizeX,
                       x2 + static_cast<std::int64_t>(y2) * SizeX);
}

bool BoardModel::MoveIntoEmptyOffBoard(std::int32_t srcX, std::int32_t srcY, std::int32_t dstX,
                                       std::int32_t dstY) {
    const std::int64_t src = srcX + static_cast<std::int64_t>(srcY) * SizeX;
    const std::int64_t dst = dstX + static_cast<std::int64_t>(dstY) * SizeX;
    const BoardCell* source = GetCellByIndex(static_cast<std::int32_t>(src));
    const BoardCell* target = GetCellByIndex(static_cast<std::int32_t>(dst));
    if (source == nullptr || target == nullptr || source->BlockType == BlockType::Empty ||
        target->BlockType != BlockType::Empty) {
        return false;
    }
    // The swap leaves the Empty record at the source, so no position goes without a cell.
    return SwapIndexes(src, dst);
}

// The record stays in place as an Empty cell with its id. A cell that is Empty already is left
// untouched, step state included, and gives false.
bool BoardModel::ResetCell(BoardCell* cell) {
    if (cell == nullptr || cell->BlockType == BlockType::Empty) {
        return false;
    }
    cell->Reset();
    return true;
}

void BoardModel::ResetStepDownState() {
    // SetAllSelectable and StepMovingWalks raise this too, so an unchanged count means that none
    // of the three has run since it was read.
    ++StepStateResets;
    for (BoardCell* cell : Cells) {
        cell->ResetStepState();
    }
}

void BoardModel::ClearMatchFlags() {
    // The row marks serve only when the log covers exactly this board's rows and the cell list is
    // full; otherwise the whole list is walked.
    if (!changes_.CoversRows(SizeY) || Cells.size() != static_cast<std::size_t>(SizeX) * SizeY) {
        for (BoardCell* cell : Cells) {
            cell->ClearMatchFlags();
        }
        return;
    }
    // Every flag set marks its row, so only the rows marked since the last clear can hold one. The cells are
    // reached through a local pointer: a cleared flag stamps the log, which could otherwise alias the list.
    BoardCell* const* cells = Cells.data();
    const auto width = static_cast<std::size_t>(SizeX);
    // Clearing a flag stamps the row as changed but does not mark it as a flag row, so the visit
    // adds no marks to the set being emptied.
    changes_.TakeFlagRows([cells, width](std::int32_t y) {
        BoardCell* const* row = cells + static_cast<std::size_t>(y) * width;
        for (std::size_t x = 0; x < width; ++x) {
            row[x]->ClearMatchFlags();
        }
    });
}

void BoardModel::ClearMadeFlags() {
    for (BoardCell* cell : Cells) {
        cell->ClearMadeFlags();
    }
}

void BoardModel::AgeMadeFlags() {
    for (BoardCell* cell : Cells) {
        // The old mark goes first, then this step's mark takes its place. A block made in step 5
        // has MadeLastStep 1 after the next call and 0 after the one that follows; in the other
        // order the mark would be wiped at once.
        cell->ClearMadeLastStep();
        cell->AgeMadeFlag();
    }
}

void BoardModel::SetAllSelectable(bool flag) {
    ++StepStateResets;
    for (BoardCell* cell : Cells) {
        // Cells outside the active area keep their value.
        if (IsInActiveArea(cell->Position.X, cell->Position.Y)) {
            cell->Selectable = flag;
        }
    }
}

bool BoardModel::StepMovingWalks() {
    ++StepStateResets;  // the walks write fall paths of their own
    bool any = false;
    for (MovingWalkLine& line : MovingWalks) {
        // Step stands to the left of || so that it runs for every line; with any first, the lines
        // after the first one that returned true would be skipped.
        any = line.Step() || any;
    }
    return any;
}

// The upper bounds are exclusive and out is emptied first. Blocks come column by column: x 0 to 2
// and y 0 to 3 visits (0,0), (0,1), (0,2), then (1,0). Positions where GetCell gives null are
// skipped.
void BoardModel::CollectBlocks(std::int32_t xFrom, std::int32_t xTo, std::int32_t yFrom, std::int32_t yTo,
                               std::vector<BoardCell*>& out) const {
    out.clear();
    for (std::int32_t x = xFrom; x < xTo; ++x) {
        for (std::int32_t y = yFrom; y < yTo; ++y) {
            BoardCell* cell = GetCell(x, y);
            if (cell != nullptr && cell->HasBlock()) {
                out.push_back(cell);
            }
        }
    }
}

// Same bounds and order as CollectBlocks. The HasProp test matters for leveled blocks, since
// IsLeveledBlock refuses just bubble and ice; a plain block has no prop anyway.
void BoardModel::CollectPlainOrLeveled(std::int32_t xFrom, std::int32_t xTo, std::int32_t yFrom,
                                       std::int32_t yTo, std::vector<BoardCell*>& out) const {
    out.clear();
    for (std::int32_t x = xFrom; x < xTo; ++x) {
        for (std::int32_t y = yFrom; y < yTo; ++y) {
            BoardCell* cell = GetCell(x, y);
            if (cell != nullptr && cell->HasBlock() && !cell->HasProp() &&
                (cell->IsPlainBlock() || cell->IsLeveledBlock())) {
                out.push_back(cell);
            }
        }
    }
}

void BoardModel::ApplyStageCells(const std::vector<StageCellEntry>& cells) {
    // The stage lists its cells row by row: one stamp when a row starts, as NoteChanged would give each cell,
    // instead of several a cell. A list in another order only stamps a row more than once.
    std::int32_t stampedRow = -1;
    for (const StageCellEntry& entry : cells) {
        BoardCell* cell = GetCell(entry.X, entry.Y);
        if (cell == nullptr) {
            continue;
        }
        if (entry.Y != stampedRow) {
            stampedRow = entry.Y;
            changes_.MarkRow(stampedRow);
            changes_.MarkFlags(stampedRow);
        }
        WriteStageCellFields(*cell, entry);
        // Compares enum numbers, so kinds up to and including FallBlockStart are not stage blocks.
        // The flag is not cleared here; Reset does that.
        if (cell->BlockType > BlockType::FallBlockStart) {
            cell->IsStageBlock = true;
        }
    }
    // Covers the whole board, because positions that the stage does not list need a value too:
    // right after Setup their cells are Empty, which makes them Usable. A cell and its layout
    // share one index.
    for (std::int32_t i = 0; i < GetCellCount(); ++i) {
        Layouts[static_cast<std::size_t>(i)]->Usable =
            Cells[static_cast<std::size_t>(i)]->BlockType == BlockType::Unusable ? CellUsableType::Unusable
                                                                                 : CellUsableType::Usable;
    }
}

// Writes one cell and stamps its row itself. Unlike ApplyStageCells it leaves IsStageBlock and the
// layout's Usable alone.
void BoardModel::ApplyStageCellEntry(BoardCell* cell, const StageCellEntry* entry) {
    if (cell == nullptr || entry == nullptr) {
        return;
    }
    WriteStageCellFields(*cell, *entry);
    cell->NoteChanged();
}

// The kinds and the level are written without a stamp; a caller that did not stamp the row would
// leave match searches with what they read before.
void BoardModel::WriteStageCellFields(BoardCell& cell, const StageCellEntry& entry) {
    cell.BlockType = entry.BlockType;
    cell.GimmickType = entry.GimmickType;
    cell.PropType = entry.PropType;
    cell.SetGimmickHp(entry.HP);
    // SetLevelValues without its stamp: the caller stamps the row.
    cell.Level = cell.ShownLevel = entry.Value01;
    cell.Value2 = cell.ShownValue2 = entry.Value02;
    cell.Value3 = cell.ShownValue3 = entry.Value03;
    if (entry.GimmickType == GimmickType::G_TransmissionTower) {
        // A tower shows the difference: Value01 10 and Value02 4 show 6, and a negative result
        // shows 0. This must follow the level write above, which sets ShownLevel to Value01.
        cell.SetShownLevel(entry.Value01 - entry.Value02);
    }
    cell.SetPropHp(entry.PropHP);
    // Without a spawn block the cell keeps the SpawnEntry it had.
    if (entry.SpawnBlock) {
        const StageBlockEntry& spawn = *entry.SpawnBlock;
        BlockSpawnEntry spawnEntry;
        spawnEntry.Set(SpawnMode::Global, spawn.BlockType, spawn.GimmickType, spawn.PropType, spawn.HP,
                       spawn.PropHP, spawn.Value01, spawn.Value02, spawn.Value03, 0.0f);
        cell.SpawnEntry = spawnEntry;
    }
}

}  // namespace kx

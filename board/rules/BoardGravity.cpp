#include "board/rules/BoardGravity.h"

#include <string>

namespace kx {

namespace {
constexpr std::size_t kCandidateCapacity = 128;
constexpr std::size_t kRuleCapacity = 128;

BoardPoint Position(const CellLayout& layout) {
    return layout.Position;
}

bool IsNotOpposite(FulldownDirType a, FulldownDirType b) {
    using D = FulldownDirType;
    return !((a == D::Bottom && b == D::Top) || (a == D::Top && b == D::Bottom) ||
             (a == D::Left && b == D::Right) || (a == D::Right && b == D::Left));
}

BoardPoint DiagonalSource(std::int32_t x, std::int32_t y, std::int32_t side, FulldownDirType dir) {
    switch (dir) {
        case FulldownDirType::Top:
            return {x + side, y - 1};
        case FulldownDirType::Bottom:
            return {x + side, y + 1};
        case FulldownDirType::Left:
            return {x - 1, y + side};
        case FulldownDirType::Right:
            return {x + 1, y + side};
    }
    return BoardPoint::None();
}
}  // namespace

BoardGravity::BoardGravity() {
    order_.reserve(kCandidateCapacity);
    spawnRules_.reserve(kRuleCapacity);
    idleRules_.reserve(kRuleCapacity);
}

bool BoardGravity::Init(BoardModel* board, IRandomSource* random, IBoardRulesSession* session,
                        const BoardRulesSettings* settings, IRulesEventLog* eventLog) {
    if (board == nullptr) {
        return false;
    }
    board_ = board;
    ForgetStepped();
    random_ = random;
    session_ = session;
    settings_ = settings != nullptr ? settings : &defaultSettings_;
    eventLog_ = eventLog;
    return true;
}

void BoardGravity::Release() {
    DropSpawnRules();
    queuedEntries_.clear();
    ForgetStepped();
    board_ = nullptr;
    random_ = nullptr;
    session_ = nullptr;
    eventLog_ = nullptr;
}

void BoardGravity::Reset() {
    DropSpawnRules();
    queuedEntries_.clear();
    DiagonalRightFirst = true;
}

void BoardGravity::LinkDefaultFall() {
    if (board_ == nullptr) {
        return;
    }
    // Each position of the active columns falls from the one above it and into the one below it, where
    // there is one; straight through the records, as every stage start links them.
    const std::int32_t sizeX = board_->SizeX;
    const std::int32_t sizeY = board_->SizeY;
    const std::int32_t columns = std::min(board_->ActiveX1, sizeX);
    const std::size_t count = board_->Layouts.size();
    for (std::int32_t y = 0; y < sizeY; ++y) {
        for (std::int32_t x = 0; x < columns; ++x) {
            const std::size_t i =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(sizeX) + static_cast<std::size_t>(x);
            CellLayout* layout = i < count ? board_->Layouts[i] : nullptr;
            if (layout == nullptr) {
                continue;
            }
            layout->Upstream = {x, y - 1};
            if (y + 1 < sizeY) {
                layout->Downstream = {x, y + 1};
            }
        }
    }
}

void BoardGravity::ResetStepDownState() {
    if (board_ == nullptr) {
        return;
    }
    if (steppedListed_ && steppedCount_ <= steppedCells_.size() && board_->StepStateResets == ownResets_) {
        for (std::size_t i = 0; i < steppedCount_; ++i) {
            steppedCells_[i]->ResetStepState();
        }
    } else {
        board_->ResetStepDownState();
        ownResets_ = board_->StepStateResets;
        steppedListed_ = true;
    }
    steppedCount_ = 0;
}

void BoardGravity::ClearStepBlocked() {
    if (blockedCount_ > blockedCells_.size()) {
        for (BoardCell* cell : board_->Cells) {
            cell->StepBlocked = false;
        }
    } else {
        for (std::size_t i = 0; i < blockedCount_; ++i) {
            blockedCells_[i]->StepBlocked = false;
        }
    }
    blockedCount_ = 0;
}

// A step-down starts with the last one's step state cleared and then, in one pass over the cells, the made
// flags aged, the empty positions found and, when asked, the new-block marks set.
//
// When a step-down ends, every row's empty positions are known; the only cells whose made flag or new-block
// mark the next walk would change are the ones made a step before and the ones marked new (filled since,
// perhaps). So while the board and the walk's bounds stay the same, the next walk sets those cells wherever
// they stand and visits only the rows stamped in the change log since (a made mark stamps its row too).
void BoardGravity::BeginStepDown(bool markNewBlocks) {
    ResetStepDownState();
    // Read once: the cells' writes could alias the board's sizes, which would be read again at every cell.
    const std::int32_t sizeX = board_->SizeX;
    const std::int32_t sizeY = board_->SizeY;
    const std::int32_t newX1 = markNewBlocks ? std::min(board_->ActiveX1, sizeX) : 0;
    const std::int32_t newY1 = board_->ActiveY1;
    const BoardChanges& changes = board_->Changes();
    const StartWalk walk{changes.Epoch(), sizeX, sizeY, newX1, newY1, board_->StepStateResets};
    const bool rowsKept = keptWalk_ == walk;
    if (rowsKept) {
        // A cell made again since stands in a stamped row, which ages it below.
        for (std::size_t i = 0; i < madeCount_; ++i) {
            if (!madeCells_[i]->MadeThisStep) {
                madeCells_[i]->MadeLastStep = 0;
            }
        }
        for (std::size_t i = 0; i < markedCount_; ++i) {
            BoardCell& cell = *markedCells_[i];
            if (cell.Position.X < newX1 && cell.Position.Y < newY1) {
                cell.IsNewBlock = cell.BlockType == BlockType::Empty;
            }
        }
    }
    madeCount_ = 0;
    markedCount_ = 0;
    bool listed = true;
    const std::uint32_t markedColumns = newX1 >= kMaxColumns ? ~0u : (1u << newX1) - 1u;
    BoardCell* const* cells = board_->Cells.data();
    for (std::int32_t y = 0; y < sizeY; ++y, cells += sizeX) {
        std::uint32_t empties = emptyColumns_[static_cast<std::size_t>(y)];
        if (!rowsKept || changes.RowStamp(y) > walkedAt_) {
            const std::int32_t marksNewUpTo = y < newY1 ? newX1 : 0;
            empties = 0;
            for (std::int32_t x = 0; x < sizeX; ++x) {
                BoardCell& cell = *cells[x];
                // The made flag ages: made in the last step-down now reads as made the step before.
                if (cell.MadeThisStep) {
                    listed = listed && madeCount_ < madeCells_.size();
                    if (listed) {
                        madeCells_[madeCount_++] = &cell;
                    }
                }
                cell.MadeLastStep = cell.MadeThisStep ? 1 : 0;
                cell.MadeThisStep = false;
                const bool empty = cell.BlockType == BlockType::Empty;
                empties |= static_cast<std::uint32_t>(empty) << x;
                if (x < marksNewUpTo) {
                    cell.IsNewBlock = empty;
                }
            }
            emptyColumns_[static_cast<std::size_t>(y)] = empties;
        }
        if (y < newY1) {
            for (std::uint32_t rest = empties & markedColumns; rest != 0; rest &= rest - 1) {
                listed = listed && markedCount_ < markedCells_.size();
                if (listed) {
                    markedCells_[markedCount_++] = cells[std::countr_zero(rest)];
                }
            }
        }
    }
    markX1_ = newX1;
    markY1_ = newY1;
    if (listed && changes.CoversRows(sizeY)) {
        keptWalk_ = walk;
    } else {
        keptWalk_.reset();
    }
}

bool BoardGravity::FullStepDown(bool markNewBlocks) {
    if (board_ == nullptr) {
        return false;
    }
    BeginStepDown(markNewBlocks);
    grid_ = GridOf(*board_);
    bool any = false;
    const std::int32_t top = PassTop();
    for (std::int32_t turn = 0;; ++turn) {
        // A turn without an empty position in the rows the passes visit moves and refills nothing, so it is
        // not walked: most step-downs end with one, and many have nothing else.
        const std::int32_t lowest = LowestEmptyRow(top);
        if (turn < kTurnLimit && lowest < top) {
            break;
        }
        const bool moved = FallPass(turn, lowest);
        const bool refilled = RefillPass(turn);
        ClearStepBlocked();
        if (turn >= kTurnLimit) {
            if (eventLog_ != nullptr) {
                const std::int32_t level = session_ != nullptr ? session_->GetFieldLevel() : 0;
                eventLog_->LogEvent("FullStepDownError", {{"FieldLevel", std::to_string(level)}});
            }
            break;
        }
        any = any || moved || refilled;
        if (!moved && !refilled) {
            break;
        }
    }
    walkedAt_ = board_->Changes().Count();
    if (!any) {
        return false;
    }
    DiagonalRightFirst = !DiagonalRightFirst;
    return true;
}

bool BoardGravity::FallPass(std::int32_t turn, std::int32_t lowest) {
    bool moved = false;
    const std::int32_t end = board_->ActiveX1;
    const std::int32_t top = std::max(board_->MinSupplyYWithPrev, 0);
    for (std::int32_t y = lowest; y >= top; --y) {
        // A position that holds a block takes nothing: CellFall would note that the pass came by, but only
        // an empty position's note is ever read. A move may empty a position further right in the row, so
        // the next one is looked up after each.
        for (std::int32_t x = NextEmpty(y, 0, end); x < end; x = NextEmpty(y, x + 1, end)) {
            // Every hole of a step-down ends in a supply position, which the refill fills: the pass only
            // notes that it came by, as CellFall would, without the walk.
            const std::size_t i = grid_.IndexOf({x, y});
            const CellLayout* layout = grid_.Layouts[i];
            if (layout != nullptr && layout->Supply == SupplyType::Normal &&
                layout->Position == BoardPoint{x, y}) {
                BoardCell& cell = *grid_.Cells[i];
                NoteStepped(cell);
                cell.VisitTurn = turn;
                continue;
            }
            moved = CellFall(turn, x, y, false, false) || moved;
        }
    }
    return moved;
}

bool BoardGravity::CellFall(std::int32_t turn, std::int32_t x, std::int32_t y, bool onlyVisited,
                            bool followChain) {
    const Grid grid = grid_;
    const CellLayout* layout = grid.LayoutAt({x, y});
    bool moved = false;
    while (layout != nullptr) {
        const BoardPoint here = Position(*layout);
        if (here.Y >= grid.ActiveY1) {
            break;
        }
        const CellLayout* next = followChain ? grid.UpstreamOf(*layout) : nullptr;
        BoardCell* empty = &grid.CellOf(*layout);
        if (onlyVisited && empty->VisitTurn < turn) {
            layout = next;
            continue;
        }
        NoteStepped(*empty);
        empty->VisitTurn = turn;
        // Only an empty position that took nothing this turn takes a block here; the walks keep their
        // NotFill positions and the refill fills the supply positions.
        if (empty->MoveTurn >= turn || empty->BlockType != BlockType::Empty ||
            layout->MovingWalk == MovingWalkType::NotFill || layout->Supply == SupplyType::Normal) {
            layout = next;
            continue;
        }

        bool needDiagonal = true;
        bool portalHop = false;
        const bool throughPortal = layout->Portal == PortalRole::Dest;
        const BoardPoint src = throughPortal ? layout->PortalLink : layout->Upstream;
        if (grid.Holds(src)) {
            const std::size_t srcIndex = grid.IndexOf(src);
            BoardCell* source = grid.Cells[srcIndex];
            const CellLayout* sourceLayout = grid.Layouts[srcIndex];
            const bool refused = throughPortal && source->PortalFrom == here;
            if (!refused && sourceLayout->MovingWalk != MovingWalkType::NotFill) {
                if (source->MoveTurn < turn && source->IsMovableBlock()) {
                    if (!board_->MoveIntoEmptyAt(src, srcIndex, here, grid.IndexOf(here))) {
                        return false;
                    }
                    NoteMoved(src, here);
                    NoteStepped(*source);
                    source->AddFallPathSegment(turn, src, here, sourceLayout->FallDir, layout->FallDir,
                                               empty->WaitFlag, empty->WaitTurn, throughPortal,
                                               PipeType::None);
                    source->MoveTurn = turn;
                    if (throughPortal) {
                        source->PortalFrom = here;
                        portalHop = true;
                    }
                    empty->StepBlocked = false;
                    moved = true;
                    needDiagonal = false;
                } else if (source->BlockType == BlockType::Empty) {
                    // A blocked position lies on a chain reserved in this turn, which reserved every empty
                    // record above it too; what was filled since stays filled this turn, so reserving again
                    // changes nothing that is read, and the position is passed over below either way.
                    if (!empty->StepBlocked && ReserveChain(here.X, here.Y)) {
                        needDiagonal = false;
                    }
                } else if (source->IsMovableBlock()) {
                    needDiagonal = false;  // it moved this turn and arrives in the next one
                }
            }
        }
        if (empty->StepBlocked) {
            layout = next;
            continue;
        }
        if (needDiagonal) {
            const std::int32_t side = DiagonalRightFirst ? 1 : -1;
            TryDiagonal(*empty, here.X, here.Y, side, layout->FallDir, turn, needDiagonal, moved);
            if (needDiagonal) {
                TryDiagonal(*empty, here.X, here.Y, -side, layout->FallDir, turn, needDiagonal, moved);
            }
        }
        if (portalHop) {
            moved = CellFall(turn, src.X, src.Y, true, true) || moved;
        }
        layout = next;
    }
    return moved;
}

void BoardGravity::TryDiagonal(BoardCell& empty, std::int32_t x, std::int32_t y, std::int32_t side,
                               FulldownDirType dir, std::int32_t turn, bool& needDiagonal, bool& moved) {
    const Grid grid = grid_;
    const BoardPoint n = DiagonalSource(x, y, side, dir);
    if (!grid.Holds(n)) {
        return;
    }
    BoardCell* source = grid.Cells[grid.IndexOf(n)];
    if (grid.IsEmptyFillable(n)) {
        if (PortalGuard(empty, *source) && ChainDistanceFrom(grid, {x, y}, 0) > 1) {
            needDiagonal = false;
        }
        return;
    }
    if (source->MoveTurn >= turn || !source->IsMovableBlock()) {
        return;
    }
    const CellLayout* sourceLayout = grid.Layouts[grid.IndexOf(n)];
    if (sourceLayout->MovingWalk == MovingWalkType::NotFill || !IsNotOpposite(sourceLayout->FallDir, dir)) {
        return;
    }
    const BoardPoint below = sourceLayout->Downstream;
    if (!grid.Holds(below) || grid.IsEmptyFillable(below)) {
        return;  // it falls straight instead
    }
    if (!PortalGuard(empty, *source) ||
        !board_->MoveIntoEmptyAt(n, grid.IndexOf(n), {x, y}, grid.IndexOf({x, y}))) {
        return;
    }
    NoteMoved(n, {x, y});
    NoteStepped(*source);
    source->AddFallPathSegment(turn, n, {x, y}, sourceLayout->FallDir, dir, true, turn, false,
                               PipeType::None);
    source->MoveTurn = turn;
    empty.StepBlocked = false;
    empty.WaitFlag = true;
    empty.WaitTurn = turn;
    needDiagonal = false;
    CellFall(turn, n.X, n.Y, true, true);
    moved = true;
}

std::int32_t BoardGravity::ChainDistance(std::int32_t x, std::int32_t y) const {
    return board_ != nullptr ? ChainDistanceFrom(GridOf(*board_), {x, y}, 0) : -1;
}

// Portal pairs can form a loop; a chain longer than the board delivers nothing.
std::int32_t BoardGravity::ChainDistanceFrom(const Grid& grid, BoardPoint from, std::int32_t depth) const {
    const std::int32_t cellCount = grid.SizeX * grid.SizeY;
    if (depth > cellCount) {
        return -1;
    }
    std::int32_t result = 1;
    const CellLayout* layout = grid.LayoutAt(from);
    while (layout != nullptr) {
        const BoardPoint p = Position(*layout);
        const BoardCell& cell = grid.CellOf(*layout);
        if (cell.BlockType != BlockType::Empty) {
            return cell.IsMovableBlock() ? result - 1 : -1;
        }
        if (layout->MovingWalk == MovingWalkType::NotFill) {
            return -1;
        }
        if (layout->Portal == PortalRole::Dest) {
            const BoardPoint entrance = layout->PortalLink;
            const BoardCell* entranceCell = grid.CellAt(entrance);
            if (entranceCell == nullptr || !entranceCell->IsMovableBlock()) {
                const std::int32_t distance = ChainDistanceFrom(grid, entrance, depth + result);
                return distance < 0 ? -1 : result + distance;
            }
            return entranceCell->PortalFrom == p ? -1 : result;
        }
        if (layout->Supply == SupplyType::Normal) {
            return result;
        }
        ++result;
        if (result > cellCount) {
            return -1;
        }
        layout = grid.UpstreamOf(*layout);
    }
    return result - 1;
}

// The chain is reserved when more than one position above (x, y) is to fill (ChainDistanceFrom). Without a
// portal, that answer comes from the run of empty positions the reservation marks first, so the run is
// kept as it is walked and not walked again.
bool BoardGravity::ReserveChain(std::int32_t x, std::int32_t y) {
    const Grid grid = grid_;
    const std::int32_t cellCount = grid.SizeX * grid.SizeY;
    std::array<BoardCell*, 16> run;  // longer runs, rare, are walked twice
    std::size_t runLength = 0;
    std::optional<std::int32_t> distance;
    std::int32_t result = 1;
    const CellLayout* layout = grid.LayoutAt({x, y});
    for (;;) {
        if (layout == nullptr) {
            distance = result - 1;
            break;
        }
        BoardCell& cell = grid.CellOf(*layout);
        if (cell.BlockType != BlockType::Empty) {
            distance = cell.IsMovableBlock() ? result - 1 : -1;
            break;
        }
        if (layout->MovingWalk == MovingWalkType::NotFill) {
            distance = -1;
            break;
        }
        if (layout->Portal == PortalRole::Dest || runLength == run.size()) {
            break;
        }
        run[runLength++] = &cell;
        if (layout->Supply == SupplyType::Normal) {
            distance = result;
            layout = nullptr;  // the reservation ends at the supply position
            break;
        }
        if (++result > cellCount) {
            distance = -1;
            break;
        }
        layout = grid.UpstreamOf(*layout);
    }
    if (!distance) {
        distance = ChainDistanceFrom(grid, {x, y}, 0);
        runLength = 0;
        layout = grid.LayoutAt({x, y});
    }
    if (*distance <= 1) {
        return false;
    }
    const auto block = [this](BoardCell& cell) {
        if (!cell.StepBlocked) {
            cell.StepBlocked = true;
            if (blockedCount_ < blockedCells_.size()) {
                blockedCells_[blockedCount_] = &cell;
            }
            ++blockedCount_;
        }
    };
    for (std::size_t i = 0; i < runLength; ++i) {
        block(*run[i]);
    }
    // On from where the run stopped, past blocks, up to the supply position. Only an empty record's mark is
    // ever read (a record moves with its block and a block stays one through the turn), so the blocks on
    // the way are left unmarked.
    for (auto steps = static_cast<std::int32_t>(runLength); layout != nullptr && steps <= cellCount;
         ++steps) {
        BoardCell& cell = grid.CellOf(*layout);
        if (cell.BlockType == BlockType::Empty) {
            block(cell);
        }
        if (layout->Supply == SupplyType::Normal) {
            break;
        }
        layout = grid.UpstreamOf(*layout);
    }
    return true;
}

bool BoardGravity::PortalGuard(const BoardCell& empty, const BoardCell& source) const {
    if (!board_->HasPortals) {
        return true;
    }
    const BoardPoint g = empty.Position;
    const BoardPoint a = source.Position;
    for (std::int32_t y = g.Y + 1; y < board_->ActiveY1; ++y) {
        const CellLayout* layout = board_->GetCellLayout(g.X, y);
        if (layout == nullptr || layout->Portal != PortalRole::Src) {
            continue;
        }
        const BoardPoint exit = layout->PortalLink;
        if (exit.X != a.X || exit.Y >= y || exit.Y > a.Y) {
            continue;
        }
        for (std::int32_t row = exit.Y; row <= a.Y; ++row) {
            const BoardCell* cell = board_->GetCell(a.X, row);
            if (cell != nullptr && cell->BlockType == BlockType::Unusable) {
                return true;
            }
        }
        return false;
    }
    return true;
}

}  // namespace kx

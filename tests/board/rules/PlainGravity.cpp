/*
 * Plays a step-down turn by turn: a fall pass in which empty positions pull blocks from upstream,
 * then a refill pass that puts new blocks into empty supply positions, until a turn does neither.
 * The passes share stamps on the cells: MoveTurn keeps a block from moving twice in a turn,
 * VisitTurn tells where the pass has already been, and StepBlocked reserves a position for a
 * straight fall. Diagonal moves are tried when nothing can come straight.
 */
#include "PlainGravity.h"

namespace kx::testing {

namespace {
BoardPoint Position(const CellLayout& layout) {
    return layout.Position;
}

bool IsNotOpposite(FulldownDirType a, FulldownDirType b) {
    using D = FulldownDirType;
    return !((a == D::Bottom && b == D::Top) || (a == D::Top && b == D::Bottom) ||
             (a == D::Left && b == D::Right) || (a == D::Right && b == D::Left));
}

// Rows grow downwards, so for Top the source is one row up and `side` columns over: (4, 5) with
// side 1 gives (5, 4).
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

bool PlainGravity::FullStepDown(bool markNewBlocks) {
    // markNewBlocks is tested in the loop condition, so without it the flags stay as they were.
    // With it, a cell counts as new if it is empty now, before anything falls.
    for (std::int32_t y = 0; markNewBlocks && y < board_.ActiveY1; ++y) {
        for (std::int32_t x = 0; x < board_.ActiveX1; ++x) {
            if (BoardCell* cell = board_.GetCell(x, y)) {
                cell->IsNewBlock = cell->BlockType == BlockType::Empty;
            }
        }
    }
    for (BoardCell* cell : board_.Cells) {
        cell->ResetStepState();
        cell->ClearMadeLastStep();
        cell->AgeMadeFlag();
    }
    bool any = false;
    for (std::int32_t turn = 0;; ++turn) {
        const bool moved = FallPass(turn);
        const bool refilled = RefillPass(turn);
        // Reservations hold for one turn; the next fall pass works them out again from the changed
        // board.
        for (BoardCell* cell : board_.Cells) {
            cell->StepBlocked = false;
        }
        if (turn >= BoardGravity::kTurnLimit) {
            break;
        }
        any = any || moved || refilled;
        if (!moved && !refilled) {
            break;
        }
    }
    if (!any) {
        return false;
    }
    // The preferred diagonal side flips after a step that did something. It is kept in the
    // gravity, and an idle call leaves it alone.
    spawns_.DiagonalRightFirst = !spawns_.DiagonalRightFirst;
    return true;
}

bool PlainGravity::FallPass(std::int32_t turn) {
    bool moved = false;
    // Bottom row first, so that a column moves as one. With straight downward links, blocks in
    // rows 0 to 2 and row 3 empty, row 3 pulls from 2, then 2 from 1 and 1 from 0, all in one
    // turn.
    for (std::int32_t y = board_.ActiveY1 - 1; y >= board_.MinSupplyYWithPrev; --y) {
        for (std::int32_t x = 0; x < board_.ActiveX1; ++x) {
            BoardCell* cell = board_.GetCell(x, y);
            if (cell != nullptr && cell->BlockType != BlockType::Empty &&
                board_.GetCellLayout(x, y) != nullptr) {
                cell->VisitTurn = turn;
                continue;
            }
            // The call stands left of ||, or it would be skipped once something had moved.
            moved = CellFall(turn, x, y, false, false) || moved;
        }
    }
    return moved;
}

// Fills (x, y) from its straight source or else from a diagonal one. followChain then goes on
// upstream; without it the loop body runs once. onlyVisited skips positions the pass has yet to
// reach this turn, since it will handle them itself.
bool PlainGravity::CellFall(std::int32_t turn, std::int32_t x, std::int32_t y, bool onlyVisited,
                            bool followChain) {
    const CellLayout* layout = board_.GetCellLayout(x, y);
    bool moved = false;
    while (layout != nullptr) {
        const BoardPoint here = Position(*layout);
        if (here.Y >= board_.ActiveY1) {
            break;
        }
        const CellLayout* next = followChain ? board_.GetUpstreamLayout(*layout) : nullptr;
        BoardCell* empty = board_.GetCell(here.X, here.Y);
        if (empty == nullptr) {
            return false;
        }
        if (onlyVisited && empty->VisitTurn < turn) {
            layout = next;
            continue;
        }
        empty->VisitTurn = turn;
        // Most positions hold a block: that answers before the layout is looked up.
        if (empty->MoveTurn >= turn || empty->BlockType != BlockType::Empty ||
            !IsEmptyFillable(here.X, here.Y) || IsSupplyPosition(here.X, here.Y)) {
            layout = next;
            continue;
        }

        bool needDiagonal = true;
        bool portalHop = false;
        // At a portal exit the block comes from the entrance instead of the upstream neighbour. A
        // block whose PortalFrom is this same exit is refused, so it cannot come through here
        // again.
        const bool throughPortal = layout->Portal == PortalRole::Dest;
        const BoardPoint src = throughPortal ? layout->PortalLink : layout->Upstream;
        BoardCell* source = board_.GetCell(src.X, src.Y);
        const CellLayout* sourceLayout = board_.GetCellLayout(src.X, src.Y);
        const bool refused = throughPortal && source != nullptr && source->PortalFrom == here;
        if (source != nullptr && sourceLayout != nullptr && !refused &&
            sourceLayout->MovingWalk != MovingWalkType::NotFill) {
            if (source->MoveTurn < turn && source->IsMovableBlock()) {
                if (!board_.MoveIntoEmpty(src.X, src.Y, here.X, here.Y)) {
                    return false;
                }
                source->AddFallPathSegment(turn, src, here, sourceLayout->FallDir, layout->FallDir,
                                           empty->WaitFlag, empty->WaitTurn, throughPortal, PipeType::None);
                source->MoveTurn = turn;
                if (throughPortal) {
                    source->PortalFrom = here;
                    portalHop = true;
                }
                empty->StepBlocked = false;
                moved = true;
                needDiagonal = false;
            } else if (source->BlockType == BlockType::Empty) {
                // The straight source is empty too. If the chain further up can deliver, it is
                // reserved, and the position waits for it rather than taking a diagonal block.
                if (ReserveChain(here.X, here.Y)) {
                    needDiagonal = false;
                }
            } else if (source->IsMovableBlock()) {
                needDiagonal = false;  // it moved this turn and arrives in the next one
            }
        }
        if (empty->StepBlocked) {
            layout = next;
            continue;
        }
        if (needDiagonal) {
            const std::int32_t side = spawns_.DiagonalRightFirst ? 1 : -1;
            TryDiagonal(*empty, here.X, here.Y, side, layout->FallDir, turn, needDiagonal, moved);
            if (needDiagonal) {
                TryDiagonal(*empty, here.X, here.Y, -side, layout->FallDir, turn, needDiagonal, moved);
            }
        }
        // The entrance can lie lower than the exit, and then the pass has already gone by: with
        // the entrance in row 6 and the exit in row 2, row 6 was visited while still full. This
        // walk lets the blocks behind it close up in the same turn.
        if (portalHop) {
            moved = CellFall(turn, src.X, src.Y, true, true) || moved;
        }
        layout = next;
    }
    return moved;
}

void PlainGravity::TryDiagonal(BoardCell& empty, std::int32_t x, std::int32_t y, std::int32_t side,
                               FulldownDirType dir, std::int32_t turn, bool& needDiagonal, bool& moved) {
    const BoardPoint n = DiagonalSource(x, y, side, dir);
    BoardCell* source = board_.GetCell(n.X, n.Y);
    if (source == nullptr) {
        return;
    }
    // The neighbour is empty itself and has nothing to give. If the guard passes and this
    // position's own chain can still deliver, the other side is not tried either.
    if (IsEmptyFillable(n.X, n.Y)) {
        if (PortalGuard(empty, *source) && ChainDistanceFrom(x, y, 0) > 1) {
            needDiagonal = false;
        }
        return;
    }
    if (source->MoveTurn >= turn || !source->IsMovableBlock()) {
        return;
    }
    const CellLayout* sourceLayout = board_.GetCellLayout(n.X, n.Y);
    if (sourceLayout == nullptr || sourceLayout->MovingWalk == MovingWalkType::NotFill ||
        !IsNotOpposite(sourceLayout->FallDir, dir)) {
        return;
    }
    const BoardPoint below = sourceLayout->Downstream;
    if (board_.GetCell(below.X, below.Y) == nullptr || IsEmptyFillable(below.X, below.Y)) {
        return;  // it falls straight instead
    }
    if (!PortalGuard(empty, *source) || !board_.MoveIntoEmpty(n.X, n.Y, x, y)) {
        return;
    }
    source->AddFallPathSegment(turn, n, {x, y}, sourceLayout->FallDir, dir, true, turn, false,
                               PipeType::None);
    source->MoveTurn = turn;
    empty.StepBlocked = false;
    // CellFall copies both values into the path segment of a block that falls straight into this
    // cell, so the follower's path records the wait.
    empty.WaitFlag = true;
    empty.WaitTurn = turn;
    needDiagonal = false;
    CellFall(turn, n.X, n.Y, true, true);
    moved = true;
}

// Portal pairs can form a loop; a chain longer than the board delivers nothing.
std::int32_t PlainGravity::ChainDistanceFrom(std::int32_t x, std::int32_t y, std::int32_t depth) const {
    if (depth > board_.GetCellCount()) {
        return -1;
    }
    // Counts the steps to what can deliver. A movable block at (x, y) itself gives 0, one directly
    // upstream 1, and one behind two empty positions 2. An empty supply position directly upstream
    // also gives 2, since its block has yet to be spawned. A blocked way gives -1.
    std::int32_t result = 1;
    const CellLayout* layout = board_.GetCellLayout(x, y);
    while (layout != nullptr) {
        const BoardPoint p = Position(*layout);
        const BoardCell* cell = board_.GetCell(p.X, p.Y);
        if (cell != nullptr && cell->IsMovableBlock()) {
            return result - 1;
        }
        if (cell == nullptr || cell->BlockType != BlockType::Empty ||
            layout->MovingWalk == MovingWalkType::NotFill) {
            return -1;
        }
        if (layout->Portal == PortalRole::Dest) {
            const BoardPoint entrance = layout->PortalLink;
            const BoardCell* entranceCell = board_.GetCell(entrance.X, entrance.Y);
            if (entranceCell == nullptr || !entranceCell->IsMovableBlock()) {
                // The length so far goes along as depth, so a ring of portals runs into the limit
                // at the top.
                const std::int32_t distance = ChainDistanceFrom(entrance.X, entrance.Y, depth + result);
                return distance < 0 ? -1 : result + distance;
            }
            return entranceCell->PortalFrom == p ? -1 : result;
        }
        if (IsSupplyPosition(p.X, p.Y)) {
            return result;
        }
        ++result;
        if (result > board_.GetCellCount()) {
            return -1;
        }
        layout = board_.GetUpstreamLayout(*layout);
    }
    return result - 1;
}

// Reserves the way up for blocks falling straight. Blocked chains (-1) and distances of 0 or 1 are
// left alone.
bool PlainGravity::ReserveChain(std::int32_t x, std::int32_t y) {
    if (ChainDistanceFrom(x, y, 0) <= 1) {
        return false;
    }
    const CellLayout* layout = board_.GetCellLayout(x, y);
    for (std::int32_t steps = 0; layout != nullptr && steps <= board_.GetCellCount(); ++steps) {
        const BoardPoint p = Position(*layout);
        if (BoardCell* cell = board_.GetCell(p.X, p.Y)) {
            cell->StepBlocked = true;
        }
        if (IsSupplyPosition(p.X, p.Y)) {
            break;
        }
        layout = board_.GetUpstreamLayout(*layout);
    }
    return true;
}

bool PlainGravity::PortalGuard(const BoardCell& empty, const BoardCell& source) const {
    if (!board_.HasPortals) {
        return true;
    }
    const BoardPoint g = empty.Position;
    const BoardPoint a = source.Position;
    // Looks below the empty position for an entrance whose exit feeds the source's column, since a
    // block moved over could fall in and come out above its old place. With the empty position at
    // (2, 4), the source at (3, 3), an entrance at (2, 6) and its exit at (3, 1), rows 1 to 3 of
    // column 3 are searched. The move is refused unless an Unusable cell there cuts the way.
    for (std::int32_t y = g.Y + 1; y < board_.ActiveY1; ++y) {
        const CellLayout* layout = board_.GetCellLayout(g.X, y);
        if (layout == nullptr || layout->Portal != PortalRole::Src) {
            continue;
        }
        const BoardPoint exit = layout->PortalLink;
        if (exit.X != a.X || exit.Y >= y || exit.Y > a.Y) {
            continue;
        }
        for (std::int32_t row = exit.Y; row <= a.Y; ++row) {
            const BoardCell* cell = board_.GetCell(a.X, row);
            if (cell != nullptr && cell->BlockType == BlockType::Unusable) {
                return true;
            }
        }
        return false;
    }
    return true;
}

bool PlainGravity::RefillPass(std::int32_t turn) {
    bool any = false;
    for (std::int32_t y = board_.ActiveY1 - 1; y >= board_.MinSupplyY; --y) {
        for (std::int32_t x = 0; x < board_.SizeX; ++x) {
            if (!IsEmptyFillable(x, y) || !IsSupplyPosition(x, y)) {
                continue;
            }
            BoardCell* cell = spawns_.SpawnInto(x, y);
            if (cell == nullptr) {
                continue;
            }
            // IsEmptyFillable has already shown that the layout exists. The path starts at the
            // upstream position, so the new block comes in from there.
            const CellLayout* layout = board_.GetCellLayout(x, y);
            cell->AddFallPathSegment(turn, layout->Upstream, {x, y}, layout->FallDir, layout->FallDir, false,
                                     -1, false, PipeType::None);
            cell->MoveTurn = turn;
            cell->StepBlocked = false;
            any = true;
        }
    }
    return any;
}

bool PlainGravity::IsEmptyFillable(std::int32_t x, std::int32_t y) const {
    const BoardCell* cell = board_.GetCell(x, y);
    const CellLayout* layout = board_.GetCellLayout(x, y);
    return cell != nullptr && layout != nullptr && cell->BlockType == BlockType::Empty &&
           layout->MovingWalk != MovingWalkType::NotFill;
}

}  // namespace kx::testing

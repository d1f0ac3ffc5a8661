#include "board/LineMoveSearch.h"

#include <algorithm>
#include <bit>
#include <iterator>

namespace kx {

namespace {

bool LayoutTakesMoves(const CellLayout* layout) {
    return layout == nullptr || layout->MovingWalk != MovingWalkType::NotFill;
}

// The colour a standing block lends to a line: any match candidate that is not already broken.
std::uint8_t LineColour(const BoardCell& cell) {
    if (cell.PropBroken || !cell.IsMatchCandidate()) {
        return 0;
    }
    const BlockType type = cell.GetMatchType();
    return IsColourBlockType(type) ? static_cast<std::uint8_t>(ToInt(type)) : 0;
}

std::uint8_t LineColourAt(const BoardModel& board, BoardPoint p) {
    if (!board.IsInActiveArea(p.X, p.Y)) {
        return 0;
    }
    const BoardCell* cell = board.GetCell(p.X, p.Y);
    return cell != nullptr ? LineColour(*cell) : 0;
}

// Columns x0 .. x1 - 1 as a row mask.
std::uint32_t ColumnsFrom(std::int32_t x0, std::int32_t x1) {
    if (x1 <= x0) {
        return 0;
    }
    const std::uint64_t upTo = (std::uint64_t{1} << x1) - 1;
    return static_cast<std::uint32_t>(upTo & ~((std::uint64_t{1} << x0) - 1));
}

// The columns of a row where a landing block completes a line across with two of `line`: both right of it,
// both left of it, or one on each side.
std::uint32_t LinesAcross(std::uint32_t line) {
    return ((line >> 1) & (line >> 2)) | ((line << 1) & (line << 2)) | ((line << 1) & (line >> 1));
}

}  // namespace

LineMoveSearch::LineMoveSearch() {
    rows_.reserve(static_cast<std::size_t>(BoardModel::kMaxSizeY + 2 * kPad));
    readAt_.reserve(BoardModel::kMaxSizeY);
}

void LineMoveSearch::Reshape(const BoardModel& board) {
    const bool sameWindow = board.ActiveX0 == activeX0_ && board.ActiveX1 == activeX1_ &&
                            board.ActiveY0 == activeY0_ && board.ActiveY1 == activeY1_;
    if (board.SizeX == sizeX_ && board.SizeY == sizeY_ && board.Changes().Epoch() == epoch_ && sameWindow) {
        return;
    }
    if (board.SizeX != sizeX_ || board.SizeY != sizeY_) {
        sizeX_ = board.SizeX;
        sizeY_ = board.SizeY;
        rows_.assign(static_cast<std::size_t>(sizeY_ + 2 * kPad), Row{});
    }
    epoch_ = board.Changes().Epoch();
    activeX0_ = board.ActiveX0;
    activeX1_ = board.ActiveX1;
    activeY0_ = board.ActiveY0;
    activeY1_ = board.ActiveY1;
    readAt_.assign(static_cast<std::size_t>(sizeY_), 0);
    lastAt_ = 0;
}

void LineMoveSearch::EnsureRow(const BoardModel& board, std::int32_t y) {
    if (board.Changes().RowStamp(y) > readAt_[static_cast<std::size_t>(y)]) {
        ReadRow(board, y);
    }
}

void LineMoveSearch::ReadRow(const BoardModel& board, std::int32_t y) {
    Row& row = rows_[static_cast<std::size_t>(y + kPad)];
    // All of them at once, in a few wide stores: cheaper than a loop over the colours the row held, whose
    // length the branches cannot foresee.
    std::fill(std::begin(row.line), std::end(row.line), 0);
    // Gathered in locals: the stores into the row could otherwise alias the board's fields.
    std::uint32_t colours = 0;
    std::uint32_t movable = 0;
    std::uint32_t target = 0;
    const std::int32_t width = sizeX_;
    // The cells and layouts of one row stand side by side, row after row.
    const std::size_t first = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    BoardCell* const* cells = board.Cells.data() + first;
    CellLayout* const* layouts = board.Layouts.data() + first;
    const bool rowActive = y >= board.ActiveY0 && y < board.ActiveY1;
    const std::int32_t activeFrom = rowActive ? std::max(board.ActiveX0, 0) : width;
    const std::int32_t activeTo = rowActive ? std::min(board.ActiveX1, width) : width;
    // Read with the flags as they stood; clearing them after the search stamps the row again when any was
    // set, so the next search reads it afresh.
    readAt_[static_cast<std::size_t>(y)] = board.Changes().Count();
    for (std::int32_t x = activeFrom; x < activeTo; ++x) {
        const BoardCell* cell = cells[x];
        if (cell == nullptr) {
            continue;
        }
        const std::uint32_t bit = std::uint32_t{1} << x;
        const bool takesMoves = LayoutTakesMoves(layouts[x]);
        // What IsMatchable asks beyond the line colour, without working the colour out again.
        const bool occupies = OccupiesPosition(cell->BlockType);
        const std::uint8_t line = LineColour(*cell);
        // Colour 0 (none) collects the bits of the blocks that lend no colour; it is dropped below.
        row.line[line] |= bit;
        colours |= std::uint32_t{1} << line;
        if (takesMoves && occupies && !cell->Matched && cell->Level != kMaxMergeLevel) {
            movable |= bit;
        }
        if (takesMoves && (cell->BlockType == BlockType::Empty ||
                           (occupies && !IsObstacleGimmickType(cell->GimmickType)))) {
            target |= bit;
        }
    }
    row.line[0] = 0;
    row.colours = colours & ~std::uint32_t{1};
    row.movable = movable;
    row.target = target;
}

bool LineMoveSearch::HasMove(BoardModel& board, std::int32_t x0, std::int32_t x1, std::int32_t y0,
                             std::int32_t y1) {
    Reshape(board);
    // Nothing written since the last search, which left no match flag: the same region has the same answer.
    const std::int32_t region[4] = {x0, x1, y0, y1};
    if (lastAt_ != 0 && lastAt_ == board.Changes().Count() && std::equal(region, region + 4, lastRegion_)) {
        return lastAnswer_;
    }
    lastAnswer_ = Scan(board, x0, x1, y0, y1, nullptr);
    std::copy(region, region + 4, lastRegion_);
    lastAt_ = board.Changes().Count();
    return lastAnswer_;
}

void LineMoveSearch::CollectMovers(BoardModel& board, std::int32_t x0, std::int32_t x1, std::int32_t y0,
                                   std::int32_t y1, std::vector<BoardPoint>& points) {
    Reshape(board);
    Scan(board, x0, x1, y0, y1, &points);
}

bool LineMoveSearch::Scan(BoardModel& board, std::int32_t x0, std::int32_t x1, std::int32_t y0,
                          std::int32_t y1, std::vector<BoardPoint>* points) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, sizeX_);
    y1 = std::min(y1, sizeY_);
    bool found = false;
    // A block moved from row y reads rows y - 3 .. y + 3, and only those of them that a move inside the
    // region reaches: from two rows above the region on, and as far down as the scan has come.
    std::int32_t nextRow = std::max(y0 - 2, 0);
    const auto readTo = [&](std::int32_t last) {
        for (last = std::min(last, sizeY_ - 1); nextRow <= last; ++nextRow) {
            EnsureRow(board, nextRow);
        }
    };
    const Region region{ColumnsFrom(x0, x1), ColumnsFrom(x0, x1 - 1), ColumnsFrom(x0 + 1, x1), y0, y1};
    if (x0 >= x1) {
        // No block to move.
    } else if (points == nullptr) {
        // Whether any move exists does not depend on the order the moves are found in, so each row's moves
        // are tried as soon as the rows they reach are read: the moves reaching no farther down than the
        // next row at once, the others two rows later, when the scan has read down to them anyway.
        for (std::int32_t y = y0; y < y1 + 2 && !found; ++y) {
            if (y < y1) {
                readTo(y + 1);
                found = NearMoversOfRow(y, region) != 0;
            }
            if (!found && y - 2 >= y0) {
                readTo(y + 1);
                found = FarMoversOfRow(y - 2, region) != 0;
            }
        }
    } else {
        for (std::int32_t y = y0; y < y1; ++y) {
            readTo(y + kPad);
            std::uint32_t movers = NearMoversOfRow(y, region) | FarMoversOfRow(y, region);
            found = found || movers != 0;
            for (; movers != 0; movers &= movers - 1) {
                points->push_back({std::countr_zero(movers), y});
            }
        }
    }
    board.ClearMatchFlags();
    return found;
}

std::uint32_t LineMoveSearch::NearMoversOfRow(std::int32_t y, const Region& region) const {
    const Row& here = RowAt(y);
    const Row& up1 = RowAt(y - 1);
    const Row& up2 = RowAt(y - 2);
    const Row& up3 = RowAt(y - 3);
    const Row& down1 = RowAt(y + 1);
    const std::uint32_t movers = here.movable & region.columns;
    const std::uint32_t downTargets = y + 1 < region.y1 ? down1.target : 0;
    const std::uint32_t upTargets = y - 1 >= region.y0 ? up1.target : 0;
    std::uint32_t found = 0;
    for (std::uint32_t colours = here.colours; colours != 0; colours &= colours - 1) {
        const auto c = static_cast<std::size_t>(std::countr_zero(colours));
        const std::uint32_t from = here.line[c] & movers;
        if (from == 0) {
            continue;
        }
        const std::uint32_t line = here.line[c];
        // Per landing column of this row, the lines up and down through it that do not need the moved
        // block's own old place (which is beside it in this row).
        const std::uint32_t upDown = (up1.line[c] & up2.line[c]) | (up1.line[c] & down1.line[c]);
        const std::uint32_t right =
            ((here.target & (((line >> 1) & (line >> 2)) | upDown)) >> 1) & region.rightInside;
        const std::uint32_t left =
            ((here.target & (((line << 1) & (line << 2)) | upDown)) << 1) & region.leftInside;
        const std::uint32_t down = downTargets & LinesAcross(down1.line[c]);
        const std::uint32_t up = upTargets & (LinesAcross(up1.line[c]) | (up2.line[c] & up3.line[c]));
        found |= from & (right | left | down | up);
    }
    return found;
}

std::uint32_t LineMoveSearch::FarMoversOfRow(std::int32_t y, const Region& region) const {
    const Row& here = RowAt(y);
    const Row& down1 = RowAt(y + 1);
    const Row& down2 = RowAt(y + 2);
    const Row& down3 = RowAt(y + 3);
    const std::uint32_t movers = here.movable & region.columns;
    const std::uint32_t downTargets = y + 1 < region.y1 ? down1.target : 0;
    std::uint32_t found = 0;
    for (std::uint32_t colours = here.colours; colours != 0; colours &= colours - 1) {
        const auto c = static_cast<std::size_t>(std::countr_zero(colours));
        const std::uint32_t from = here.line[c] & movers;
        if (from == 0) {
            continue;
        }
        // A line down from a landing column beside the block, or down from the position below it.
        const std::uint32_t lineDown = here.target & down1.line[c] & down2.line[c];
        const std::uint32_t sideways =
            ((lineDown >> 1) & region.rightInside) | ((lineDown << 1) & region.leftInside);
        found |= from & (sideways | (downTargets & down2.line[c] & down3.line[c]));
    }
    return found;
}

bool LineMoveSearch::MoveMakesLine(const BoardModel& board, BoardPoint from, BoardPoint to) {
    const BoardCell* moving = board.GetCell(from.X, from.Y);
    if (moving == nullptr || board.GetCell(to.X, to.Y) == nullptr || !moving->IsMatchable() ||
        !board.IsInActiveArea(from.X, from.Y) || !board.IsInActiveArea(to.X, to.Y) ||
        !LayoutTakesMoves(board.GetCellLayout(from.X, from.Y)) ||
        !LayoutTakesMoves(board.GetCellLayout(to.X, to.Y))) {
        return false;
    }
    const std::uint8_t colour = LineColour(*moving);
    const auto holds = [&](std::int32_t dx, std::int32_t dy) {
        const BoardPoint p{to.X + dx, to.Y + dy};
        return p != from && LineColourAt(board, p) == colour;
    };
    // The near neighbours decide which far ones matter: each line of three holds at least one of them.
    const bool left = holds(-1, 0);
    const bool right = holds(1, 0);
    if ((left && right) || (left && holds(-2, 0)) || (right && holds(2, 0))) {
        return true;
    }
    const bool up = holds(0, -1);
    const bool down = holds(0, 1);
    return (up && down) || (up && holds(0, -2)) || (down && holds(0, 2));
}

}  // namespace kx

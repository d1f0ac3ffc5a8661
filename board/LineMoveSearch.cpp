#include "board/LineMoveSearch.h"

#include <algorithm>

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

}  // namespace

LineMoveSearch::LineMoveSearch() {
    kinds_.reserve(
        static_cast<std::size_t>((BoardModel::kMaxSizeX + 2 * kPad) * (BoardModel::kMaxSizeY + 2 * kPad)));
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
        stride_ = sizeX_ + 2 * kPad;
        kinds_.assign(static_cast<std::size_t>(stride_ * (sizeY_ + 2 * kPad)), Kind{});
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
    // Held in locals: the byte stores below could otherwise alias the members and the board's fields and
    // force them to be reread for every cell.
    const std::int32_t width = sizeX_;
    Kind* row = kinds_.data() + IndexOf(0, y);
    std::fill(row, row + width, Kind{});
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
        if (cell != nullptr) {
            const bool takesMoves = LayoutTakesMoves(layouts[x]);
            // What IsMatchable asks beyond the line colour, without working the colour out again.
            const bool occupies = OccupiesPosition(cell->BlockType);
            const std::uint8_t line = LineColour(*cell);
            row[x] = {line,
                      takesMoves && occupies && !cell->Matched && cell->Level != kMaxMergeLevel
                          ? line
                          : std::uint8_t{0},
                      takesMoves && (cell->BlockType == BlockType::Empty ||
                                     (occupies && !IsObstacleGimmickType(cell->GimmickType)))
                          ? std::uint8_t{1}
                          : std::uint8_t{0}};
        }
    }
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
    // Rows are read only as far as a block moved from row y can reach: three rows below it.
    std::int32_t nextRow = std::max(y0 - kPad, 0);
    for (std::int32_t y = y0; y < y1 && x0 < x1 && !(found && points == nullptr); ++y) {
        for (const std::int32_t last = std::min(y + 1 + kPad, sizeY_ - 1); nextRow <= last; ++nextRow) {
            EnsureRow(board, nextRow);
        }
        for (std::int32_t x = x0; x < x1; ++x) {
            if (!HasMoveFrom(x, y, x0, x1, y0, y1)) {
                continue;
            }
            found = true;
            if (points == nullptr) {
                break;
            }
            points->push_back({x, y});
        }
    }
    board.ClearMatchFlags();
    return found;
}

bool LineMoveSearch::HasMoveFrom(std::int32_t x, std::int32_t y, std::int32_t x0, std::int32_t x1,
                                 std::int32_t y0, std::int32_t y1) const {
    const Kind* kinds = kinds_.data();
    const std::int32_t w = stride_;
    const std::int32_t from = IndexOf(x, y);
    const std::uint8_t colour = kinds[from].mover;
    if (colour == 0) {
        return false;
    }
    const auto pair = [kinds, colour](std::int32_t at, std::int32_t first, std::int32_t second) {
        return kinds[at + first].line == colour && kinds[at + second].line == colour;
    };
    // Onto each neighbour, the lines through it that do not need the block's own old place.
    if (y + 1 < y1 && kinds[from + w].target != 0) {
        const std::int32_t to = from + w;
        if (pair(to, 1, 2) || pair(to, -1, -2) || pair(to, -1, 1) || pair(to, w, 2 * w)) {
            return true;
        }
    }
    if (y - 1 >= y0 && kinds[from - w].target != 0) {
        const std::int32_t to = from - w;
        if (pair(to, 1, 2) || pair(to, -1, -2) || pair(to, -1, 1) || pair(to, -w, -2 * w)) {
            return true;
        }
    }
    if (x + 1 < x1 && kinds[from + 1].target != 0) {
        const std::int32_t to = from + 1;
        if (pair(to, 1, 2) || pair(to, w, 2 * w) || pair(to, -w, -2 * w) || pair(to, -w, w)) {
            return true;
        }
    }
    if (x - 1 >= x0 && kinds[from - 1].target != 0) {
        const std::int32_t to = from - 1;
        if (pair(to, -1, -2) || pair(to, w, 2 * w) || pair(to, -w, -2 * w) || pair(to, -w, w)) {
            return true;
        }
    }
    return false;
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

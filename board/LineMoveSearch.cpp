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
}

void LineMoveSearch::Reshape(const BoardModel& board) {
    if (board.SizeX == sizeX_ && board.SizeY == sizeY_) {
        return;
    }
    sizeX_ = board.SizeX;
    sizeY_ = board.SizeY;
    stride_ = sizeX_ + 2 * kPad;
    kinds_.assign(static_cast<std::size_t>(stride_ * (sizeY_ + 2 * kPad)), Kind{});
}

void LineMoveSearch::ReadRow(const BoardModel& board, std::int32_t y) {
    Kind* row = kinds_.data() + IndexOf(0, y);
    std::fill(row, row + sizeX_, Kind{});
    // The cells and layouts of one row stand side by side, row after row.
    const std::size_t first = static_cast<std::size_t>(y) * static_cast<std::size_t>(sizeX_);
    const bool rowActive = y >= board.ActiveY0 && y < board.ActiveY1;
    for (std::int32_t x = 0; x < sizeX_; ++x) {
        BoardCell* cell = board.Cells[first + static_cast<std::size_t>(x)];
        if (cell == nullptr) {
            continue;
        }
        if (rowActive && x >= board.ActiveX0 && x < board.ActiveX1) {
            const bool takesMoves = LayoutTakesMoves(board.Layouts[first + static_cast<std::size_t>(x)]);
            Kind& kind = row[x];
            // What IsMatchable asks beyond the line colour, without working the colour out again.
            const bool occupies = OccupiesPosition(cell->BlockType);
            kind.line = LineColour(*cell);
            kind.mover =
                takesMoves && occupies && !cell->Matched && cell->Level != kMaxMergeLevel ? kind.line : 0;
            kind.target = takesMoves && (cell->BlockType == BlockType::Empty ||
                                         (occupies && !IsObstacleGimmickType(cell->GimmickType)))
                              ? 1
                              : 0;
        }
        // Read once per search, so its flags can go at once.
        cell->ClearMatchFlags();
    }
}

void LineMoveSearch::ClearRows(const BoardModel& board, std::int32_t from, std::int32_t to) {
    const auto begin = board.Cells.begin() + static_cast<std::ptrdiff_t>(from) * sizeX_;
    const auto end = board.Cells.begin() + static_cast<std::ptrdiff_t>(to) * sizeX_;
    for (auto it = begin; it < end; ++it) {
        if (*it != nullptr) {
            (*it)->ClearMatchFlags();
        }
    }
}

bool LineMoveSearch::HasMove(const BoardModel& board, std::int32_t x0, std::int32_t x1, std::int32_t y0,
                             std::int32_t y1) {
    return Scan(board, x0, x1, y0, y1, nullptr);
}

void LineMoveSearch::CollectMovers(const BoardModel& board, std::int32_t x0, std::int32_t x1, std::int32_t y0,
                                   std::int32_t y1, std::vector<BoardPoint>& points) {
    Scan(board, x0, x1, y0, y1, &points);
}

bool LineMoveSearch::Scan(const BoardModel& board, std::int32_t x0, std::int32_t x1, std::int32_t y0,
                          std::int32_t y1, std::vector<BoardPoint>* points) {
    Reshape(board);
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, sizeX_);
    y1 = std::min(y1, sizeY_);
    bool found = false;
    // Rows are read only as far as a block moved from row y can reach: three rows below it.
    const std::int32_t firstRow = std::max(y0 - kPad, 0);
    std::int32_t nextRow = firstRow;
    for (std::int32_t y = y0; y < y1 && x0 < x1 && !(found && points == nullptr); ++y) {
        for (const std::int32_t last = std::min(y + 1 + kPad, sizeY_ - 1); nextRow <= last; ++nextRow) {
            ReadRow(board, nextRow);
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
    ClearRows(board, 0, std::min(firstRow, nextRow));
    ClearRows(board, std::max(firstRow, nextRow), sizeY_);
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

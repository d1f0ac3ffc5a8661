/*
 * Moves blocks around a closed loop of cells, one stop per Step. Init stores the board and the
 * ordered cell list that the other methods read, so it has to come first. Link writes the loop
 * into the cell layouts, with each cell's neighbours before and after it, and ResetFill overwrites
 * the walk kind there. Step passes through NotFill entries without stopping and gives each moved
 * block the path it took.
 */
#include "board/MovingWalkLine.h"

#include "board/BoardModel.h"
#include "board/BoardSides.h"

namespace kx {

MovingWalkLine::MovingWalkLine() {
    path_.reserve(32);
}

bool MovingWalkLine::Init(BoardModel* board, std::vector<CellValue> cells) {
    board_ = board;
    cells_ = std::move(cells);
    return true;
}

const CellValue* MovingWalkLine::At(int index) const {
    if (cells_.empty()) {
        return nullptr;
    }
    const int count = static_cast<int>(cells_.size());
    // In C++ the remainder keeps the sign of the index, hence the second step: with 5 cells, index
    // -1 gives -1, then 4, the last cell, and index 5 gives 0.
    const int wrapped = ((index % count) + count) % count;
    return &cells_[static_cast<std::size_t>(wrapped)];
}

CellValue* MovingWalkLine::At(int index) {
    return const_cast<CellValue*>(static_cast<const MovingWalkLine*>(this)->At(index));
}

void MovingWalkLine::Link() {
    for (int i = 0; i < static_cast<int>(cells_.size()); ++i) {
        const CellValue& value = cells_[static_cast<std::size_t>(i)];
        CellLayout* layout = board_->GetCellLayout(value.X, value.Y);
        if (layout == nullptr) {
            continue;
        }
        layout->MovingWalk = value.Kind;
        board_->NoteRowChanged(value.Y);
        layout->SetMovingWalkLinks(PositionOf(*At(i - 1)), PositionOf(*At(i + 1)));
        layout->MovingWalkFar = MovingWalkFarType::None;
        // The loop closes between the last cell and the first. If those two are not one step
        // apart, the first cell records a far side, worked out from the last two cells.
        if (i == 0) {
            const BoardPoint last = PositionOf(*At(-1));
            if (BoardPoint::Distance(PositionOf(value), last) != 1.0f) {
                layout->MovingWalkFar = FarSide(last, PositionOf(*At(-2)));
            }
        }
    }
}

bool MovingWalkLine::AllInWindow() const {
    for (const CellValue& value : cells_) {
        if (!board_->IsInActiveArea(value.X, value.Y)) {
            return false;
        }
    }
    return true;
}

bool MovingWalkLine::HasObstacle() const {
    for (const CellValue& value : cells_) {
        const BoardCell* cell = board_->GetCell(value.X, value.Y);
        if (cell != nullptr && IsObstacleGimmickType(cell->GimmickType)) {
            return true;
        }
    }
    return false;
}

int MovingWalkLine::FirstStop() const {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i].Kind != MovingWalkType::NotFill) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void MovingWalkLine::ResetFill() {
    if (AllInWindow()) {
        return;
    }
    // One cell outside the active area is enough to set the whole loop to Fill, NotFill entries
    // included. The kinds in cells_ stay as they were.
    for (const CellValue& value : cells_) {
        if (CellLayout* layout = board_->GetCellLayout(value.X, value.Y)) {
            layout->MovingWalk = MovingWalkType::Fill;
            board_->NoteRowChanged(value.Y);
        }
    }
}

bool MovingWalkLine::Step() {
    if (cells_.empty() || !AllInWindow() || HasObstacle()) {
        return false;
    }
    const int start = FirstStop();
    // With no stop on the loop, the do-while below would never end.
    if (start < 0) {
        return false;
    }
    const CellValue* startEntry = At(start);
    path_.clear();
    path_.push_back(PositionOf(*startEntry));
    BoardCell* cell = board_->GetCell(startEntry->X, startEntry->Y);
    int i = start;
    while (cell != nullptr) {
        const CellValue* entry = nullptr;
        int passes = 0;
        do {
            entry = At(++i);
            path_.push_back(PositionOf(*entry));
            ++passes;
        } while (entry->Kind == MovingWalkType::NotFill);
        const bool crossed = passes > 1;
        // The block standing here is read before SetCell replaces it, and is carried on next. Back
        // at the start there is none to lift, as that block left first: with stops A, B and C, A's
        // block goes to B, B's to C, C's to A, and the round ends.
        BoardCell* next = entry == startEntry ? nullptr : board_->GetCell(entry->X, entry->Y);
        board_->SetCell(entry->X, entry->Y, cell);
        const int last = static_cast<int>(path_.size()) - 2;
        for (int d = 0; d <= last; ++d) {
            const BoardPoint from = path_[static_cast<std::size_t>(d)];
            const BoardPoint to = path_[static_cast<std::size_t>(d) + 1];
            const FulldownDirType side = EntrySide(from, to);
            PipeType pipe = PipeType::None;
            if (crossed) {
                // Crossing one NotFill cell gives two segments, PipeDest then PipeSrc; with more
                // cells crossed, those in between get PipeAll.
                pipe = d == 0 ? PipeType::PipeDest : (d == last ? PipeType::PipeSrc : PipeType::PipeAll);
            }
            cell->AddFallPathSegment(d, from, to, side, side, BoardPoint::Distance(from, to) != 1.0f, 0,
                                     false, pipe);
        }
        // The next block sets out from the stop just filled.
        path_.clear();
        path_.push_back(PositionOf(*entry));
        cell = next;
    }
    path_.clear();
    return true;
}

}  // namespace kx

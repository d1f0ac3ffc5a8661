#include "board/MatchColourRows.h"

#include <algorithm>
#include <array>
#include <bit>

namespace kx {

void MatchColourRows::Reshape(const BoardModel& board) {
    if (board.SizeX == sizeX_ && board.SizeY == sizeY_) {
        return;
    }
    sizeX_ = board.SizeX;
    sizeY_ = board.SizeY;
    rowsPerColour_ = sizeY_ + 2 * MatchWindow::kReach;
    rowCount_ = static_cast<std::size_t>(kColourCount * rowsPerColour_);
    const auto colourWords = (static_cast<std::size_t>(sizeX_ * sizeY_) + 7) / 8;
    storage_.assign(2 * rowCount_ + static_cast<std::size_t>(sizeY_) + colourWords, 0);
    usedColours_ = 0;
    readY0_ = readY1_ = 0;
}

void MatchColourRows::ClearUsedColours() {
    // Bits stand only in the rows of the last read.
    const std::int32_t rows = readY1_ - readY0_;
    for (std::uint32_t used = usedColours_; used != 0 && rows > 0; used &= used - 1) {
        const auto first = static_cast<std::ptrdiff_t>(RowIndex(std::countr_zero(used), readY0_));
        std::fill_n(LineRows() + first, rows, 0);
        std::fill_n(MatchableRows() + first, rows, 0);
    }
    if (rows > 0) {
        std::fill_n(MatchableColours() + CellIndex({0, readY0_}), rows * sizeX_, 0);
    }
    usedColours_ = 0;
    readY0_ = readY1_ = 0;
}

void MatchColourRows::Read(const BoardModel& board) {
    Reshape(board);
    ClearUsedColours();
    const std::int32_t x0 = std::max(board.ActiveX0, 0);
    const std::int32_t x1 = std::min(board.ActiveX1, sizeX_);
    const std::int32_t y0 = std::max(board.ActiveY0, 0);
    const std::int32_t y1 = std::min(board.ActiveY1, sizeY_);
    // Held in locals: the byte stores below could otherwise alias the members and force them to be reread
    // for every cell.
    BoardCell* const* cells = board.Cells.data();
    const auto stride = static_cast<std::size_t>(rowsPerColour_);
    std::uint8_t* matchableColour = MatchableColours();
    std::uint32_t usedColours = 0;
    // The colours with at least one, two and three matchable blocks: a colour with fewer than three stands in
    // no line.
    std::uint32_t once = 0;
    std::uint32_t twice = 0;
    std::uint32_t thrice = 0;
    for (std::int32_t y = y0; y < y1; ++y) {
        BoardCell* const* rowCells = cells + CellIndex({0, y});
        std::uint8_t* rowColours = matchableColour + CellIndex({0, y});
        // Row y of the first colour; the same row of colour c lies c strides on.
        std::uint64_t* lineRow = LineRows() + RowIndex(0, y);
        std::uint64_t* matchableRow = MatchableRows() + RowIndex(0, y);
        for (std::int32_t x = x0; x < x1; ++x) {
            const BoardCell* cell = rowCells[x];
            if (cell == nullptr || cell->PropBroken) {
                continue;
            }
            // A colour is given only without bubble or ice and below every obstacle gimmick, so a block with
            // one is a match candidate.
            const auto c = static_cast<std::uint32_t>(ToInt(cell->GetMatchType()) - ToInt(BlockType::Red));
            if (c >= static_cast<std::uint32_t>(kColourCount)) {
                continue;
            }
            const std::uint64_t bit = std::uint64_t{1} << (x + MatchWindow::kReach);
            const std::uint32_t colourBit = 1u << c;
            usedColours |= colourBit;
            lineRow[c * stride] |= bit;
            // What IsMatchable asks beyond the colour a block lends to a line.
            if (OccupiesPosition(cell->BlockType) && !cell->Matched && cell->Level != kMaxMergeLevel) {
                matchableRow[c * stride] |= bit;
                rowColours[x] = static_cast<std::uint8_t>(c + 1);
                thrice |= twice & colourBit;
                twice |= once & colourBit;
                once |= colourBit;
            }
        }
    }
    usedColours_ = usedColours;
    readY0_ = y0;
    readY1_ = std::max(y0, y1);
    const std::uint32_t lineColours = thrice;
    FindLines(y0, y1, lineColours);
}

void MatchColourRows::FindLines(std::int32_t y0, std::int32_t y1, std::uint32_t lineColours) {
    std::uint64_t* lined = LinedRows();
    std::fill_n(lined, sizeY_, 0);
    for (std::uint32_t left = lineColours; left != 0; left &= left - 1) {
        const std::uint64_t* rows = MatchableRows() + RowIndex(std::countr_zero(left), 0);
        // Matchable blocks stand only in the rows read.
        for (std::int32_t y = y0; y < y1; ++y) {
            // The first block of every line of three across, then of every line down from this row; the
            // padding rows below the board are empty.
            const std::uint64_t across = rows[y] & (rows[y] >> 1) & (rows[y] >> 2);
            const std::uint64_t down = rows[y] & rows[y + 1] & rows[y + 2];
            lined[y] |= across | (across << 1) | (across << 2) | down;
            if (down != 0) {
                lined[y + 1] |= down;
                lined[y + 2] |= down;
            }
        }
    }
}

BlockType MatchColourRows::MatchableColourAt(BoardPoint at) const {
    const std::uint8_t c = MatchableColours()[CellIndex(at)];
    return c == 0 ? BlockType::None : static_cast<BlockType>(ToInt(BlockType::Red) + c - 1);
}

void MatchColourRows::DropMatchable(BoardPoint at) {
    std::uint8_t& c = MatchableColours()[CellIndex(at)];
    if (c == 0) {
        return;
    }
    MatchableRows()[RowIndex(c - 1, at.Y)] &= ~(std::uint64_t{1} << (at.X + MatchWindow::kReach));
    c = 0;
}

void MatchColourRows::RestoreMatchable(BoardPoint at, BlockType colour) {
    const std::int32_t c = ToInt(colour) - ToInt(BlockType::Red);
    MatchableRows()[RowIndex(c, at.Y)] |= std::uint64_t{1} << (at.X + MatchWindow::kReach);
    MatchableColours()[CellIndex(at)] = static_cast<std::uint8_t>(c + 1);
}

MatchWindow MatchColourRows::WindowOf(const std::uint64_t* rows, BoardPoint at, BlockType colour) const {
    MatchWindow window;
    if (!IsColourBlockType(colour)) {
        return window;
    }
    // Row at.Y - kReach + r of the board is stored r rows after at.Y's own padding.
    const std::uint64_t* first =
        rows + RowIndex(ToInt(colour) - ToInt(BlockType::Red), at.Y) - MatchWindow::kReach;
    for (std::int32_t r = 0; r < MatchWindow::kSide; ++r) {
        window.SetRow(r, first[r] >> at.X);
    }
    return window;
}

}  // namespace kx

#include "board/MatchColourRows.h"

#include <algorithm>
#include <bit>

namespace kx {

static_assert(ToInt(BlockType::MatchMerge20) <= ToInt(BlockType::Dummy),
              "every colour's block occupies its position");

bool MatchColourRows::Reshape(const BoardModel& board) {
    const bool sameWindow = board.ActiveX0 == activeX0_ && board.ActiveX1 == activeX1_ &&
                            board.ActiveY0 == activeY0_ && board.ActiveY1 == activeY1_;
    if (board.SizeX == sizeX_ && board.SizeY == sizeY_ && board.Changes().Epoch() == epoch_ && sameWindow &&
        readAt_ != 0) {
        return true;
    }
    if (board.SizeX != sizeX_ || board.SizeY != sizeY_) {
        sizeX_ = board.SizeX;
        sizeY_ = board.SizeY;
        rowsPerColour_ = sizeY_ + 2 * MatchWindow::kReach;
        rowCount_ = static_cast<std::size_t>(kColourCount * rowsPerColour_);
        const auto colourWords = (static_cast<std::size_t>(sizeX_ * sizeY_) + 7) / 8;
        storage_.assign(2 * rowCount_ + static_cast<std::size_t>(sizeY_) + colourWords, 0);
        rowColours_.assign(static_cast<std::size_t>(sizeY_), 0);
        sameRight_.assign(static_cast<std::size_t>(sizeY_ + 4), 0);
        sameDown_.assign(static_cast<std::size_t>(sizeY_ + 4), 0);
        readY0_ = readY1_ = 0;
    }
    epoch_ = board.Changes().Epoch();
    activeX0_ = board.ActiveX0;
    activeX1_ = board.ActiveX1;
    activeY0_ = board.ActiveY0;
    activeY1_ = board.ActiveY1;
    return false;
}

void MatchColourRows::ClearReadRows() {
    ClearRows(readY0_, readY1_);
    std::fill(sameRight_.begin(), sameRight_.end(), 0);
    std::fill(sameDown_.begin(), sameDown_.end(), 0);
    readY0_ = readY1_ = 0;
}

void MatchColourRows::ClearRows(std::int32_t y0, std::int32_t y1) {
    for (std::int32_t y = y0; y < y1; ++y) {
        // Bits stand only for the colours read in the row.
        std::uint32_t& colours = rowColours_[static_cast<std::size_t>(y)];
        for (; colours != 0; colours &= colours - 1) {
            const std::size_t at = RowIndex(std::countr_zero(colours), y);
            LineRows()[at] = 0;
            MatchableRows()[at] = 0;
        }
    }
    if (y0 < y1) {
        std::fill_n(MatchableColours() + CellIndex({0, y0}), (y1 - y0) * sizeX_, 0);
    }
}

std::uint32_t MatchColourRows::ColoursIn(std::int32_t y0, std::int32_t y1) const {
    std::uint32_t colours = 0;
    for (std::int32_t y = std::max(y0, readY0_); y < std::min(y1, readY1_); ++y) {
        colours |= rowColours_[static_cast<std::size_t>(y)];
    }
    return colours;
}

void MatchColourRows::Read(const BoardModel& board) {
    const bool kept = Reshape(board);
    const auto [x0, x1, y0, y1] = board.ActiveAreaOnBoard();
    if (!kept) {
        ClearReadRows();
        ReadRows(board, x0, x1, y0, y1);
        readY0_ = y0;
        readY1_ = std::max(y0, y1);
        // The lined rows of these rows may be left from an earlier window.
        std::fill(LinedRows() + readY0_, LinedRows() + readY1_, 0);
        linedRowCount_ = 0;
        FindLines(y0, y1);
    } else {
        std::int32_t first = 0;
        std::int32_t last = 0;
        board.Changes().ChangedRange(y0, y1, readAt_, first, last);
        if (ownFirst_ < ownLast_) {
            first = first < last ? std::min(first, ownFirst_) : ownFirst_;
            last = std::max(last, ownLast_);
        }
        first = std::max(first, y0);
        last = std::min(last, y1);
        if (first < last) {
            ReadRows(board, x0, x1, first, last);
            // A line through a changed row reaches two rows past it.
            FindLines(std::max(first - 2, y0), std::min(last + 2, y1));
        }
    }
    readAt_ = board.Changes().Count();
    ownFirst_ = ownLast_ = 0;
    ++version_;
}

void MatchColourRows::ReadRows(const BoardModel& board, std::int32_t x0, std::int32_t x1, std::int32_t y0,
                               std::int32_t y1) {
    // Held in locals: the byte stores below could otherwise alias the members and force them to be reread
    // for every cell.
    BoardCell* const* cells = board.Cells.data();
    const auto stride = static_cast<std::size_t>(rowsPerColour_);
    // The matchable rows lie this far after the line rows of the same colour and board row.
    const std::size_t toMatchable = rowCount_;
    std::uint8_t* matchableColour = MatchableColours();
    std::uint32_t* rowColours = rowColours_.data();
    for (std::int32_t y = y0; y < y1; ++y) {
        // Row y of the first colour; the same row of colour c lies c strides on.
        std::uint64_t* lineRow = LineRows() + RowIndex(0, y);
        // Only the colours read in the row before hold bits in it.
        for (std::uint32_t old = rowColours[y]; old != 0; old &= old - 1) {
            std::uint64_t* line = lineRow + static_cast<std::size_t>(std::countr_zero(old)) * stride;
            line[0] = 0;
            line[toMatchable] = 0;
        }
        std::uint32_t coloursHere = 0;
        BoardCell* const* rowCells = cells + CellIndex({0, y});
        std::uint8_t* rowBytes = matchableColour + CellIndex({0, y});
        std::uint64_t bit = std::uint64_t{1} << (x0 + MatchWindow::kReach);
        for (std::int32_t x = x0; x < x1; ++x, bit <<= 1) {
            const BoardCell* cell = rowCells[x];
            std::uint8_t matchable = 0;
            if (cell != nullptr && !cell->PropBroken) {
                // A colour is given only without bubble or ice and below every obstacle gimmick, so a block
                // with one is a match candidate. Most blocks are plain: their colour is their type, which
                // also occupies the position.
                const bool plain =
                    cell->PropType == PropType::None &&
                    (cell->GimmickType == GimmickType::None || cell->GimmickType == GimmickType::Normal);
                const auto c = static_cast<std::uint32_t>(
                    ToInt(plain ? cell->BlockType : cell->GetMatchType()) - ToInt(BlockType::Red));
                if (c < static_cast<std::uint32_t>(kColourCount)) {
                    coloursHere |= 1u << c;
                    std::uint64_t* line = lineRow + c * stride;
                    *line |= bit;
                    // What IsMatchable asks beyond the colour a block lends to a line.
                    if ((plain || OccupiesPosition(cell->BlockType)) && !cell->Matched &&
                        cell->Level != kMaxMergeLevel) {
                        line[toMatchable] |= bit;
                        matchable = static_cast<std::uint8_t>(c + 1);
                    }
                }
            }
            rowBytes[x] = matchable;
        }
        // The pairs in the row and those down from the row above, which is read already or stays as it was;
        // a matchable block has one colour, so only the colours of the row can pair with it.
        std::uint64_t sameRight = 0;
        std::uint64_t sameDownAbove = 0;
        for (std::uint32_t here = coloursHere; here != 0; here &= here - 1) {
            const std::uint64_t* matchable =
                lineRow + static_cast<std::size_t>(std::countr_zero(here)) * stride + toMatchable;
            sameRight |= matchable[0] & (matchable[0] >> 1);
            sameDownAbove |= matchable[0] & matchable[-1];
        }
        sameRight_[static_cast<std::size_t>(y + 2)] = sameRight;
        sameDown_[static_cast<std::size_t>(y + 1)] = sameDownAbove;
        rowColours[y] = coloursHere;
    }
    // The pairs down from the last row read into the row below it, which stays as it was (the padding rows
    // below the board are empty).
    if (y0 < y1) {
        std::uint64_t sameDown = 0;
        for (std::uint32_t here = rowColours[y1 - 1]; here != 0; here &= here - 1) {
            const std::uint64_t* matchable = MatchableRows() + RowIndex(std::countr_zero(here), y1 - 1);
            sameDown |= matchable[0] & matchable[1];
        }
        sameDown_[static_cast<std::size_t>(y1 + 1)] = sameDown;
    }
}

void MatchColourRows::FindLines(std::int32_t y0, std::int32_t y1) {
    // Three in a line across are of one colour where both of their pairs are, and so are three down. Entry
    // y + 2 of the pairs stands for board row y (and, going down, the row below it): the lines down through a
    // row start up to two rows above it and end up to two below.
    const std::uint64_t* sameRight = sameRight_.data() + 2;
    const std::uint64_t* sameDown = sameDown_.data() + 2;
    std::uint64_t* lined = LinedRows();
    for (std::int32_t y = y0; y < y1; ++y) {
        // The first block of every line of three across, and the lines down that start two rows above, one
        // row above and in the row.
        const std::uint64_t across = sameRight[y] & (sameRight[y] >> 1);
        const std::uint64_t down = (sameDown[y - 2] & sameDown[y - 1]) | (sameDown[y - 1] & sameDown[y]) |
                                   (sameDown[y] & sameDown[y + 1]);
        const std::uint64_t row = across | (across << 1) | (across << 2) | down;
        linedRowCount_ += static_cast<std::int32_t>(row != 0) - static_cast<std::int32_t>(lined[y] != 0);
        lined[y] = row;
    }
}

}  // namespace kx

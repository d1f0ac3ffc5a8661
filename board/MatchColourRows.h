#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "board/BoardModel.h"
#include "board/MatchWindow.h"

namespace kx {

// The active area read once into one row of bits per colour and board row, so that a shape tests a whole
// pattern with a few masks instead of cell by cell. Two sets of rows: the blocks that lend their colour to a
// match around a moved block (what a swap test asks of the other cells), and the blocks that are matchable
// themselves (what a standing pattern asks). Positions off the board or outside the active area hold no bit.
// The rows are kept from one read to the next: a read takes again only the board rows that the board's
// change log stamped since (and those this object changed itself), and finds the lines around them from the
// pairs of same-coloured neighbours it keeps per row.
class MatchColourRows {
public:
    void Read(const BoardModel& board);

    // `at` lies on the board; a colour that no block matches with gives an empty window.
    MatchWindow LineWindow(BoardPoint at, BlockType colour) const { return WindowOf(LineRows(), at, colour); }
    MatchWindow MatchableWindow(BoardPoint at, BlockType colour) const {
        return WindowOf(MatchableRows(), at, colour);
    }
    // The colour the block at `at` (on the board) matches with, or None when it is not matchable.
    BlockType MatchableColourAt(BoardPoint at) const {
        const std::uint8_t c = MatchableColours()[CellIndex(at)];
        return c == 0 ? BlockType::None : static_cast<BlockType>(ToInt(BlockType::Red) + c - 1);
    }
    // The block at `at` has been marked as matched, which leaves it matchable no more.
    // Inline: a merge drops each block it takes.
    void DropMatchable(BoardPoint at) {
        std::uint8_t& c = MatchableColours()[CellIndex(at)];
        if (c == 0) {
            return;
        }
        MatchableRows()[RowIndex(c - 1, at.Y)] &= ~(std::uint64_t{1} << (at.X + MatchWindow::kReach));
        c = 0;
        NoteOwnChange(at.Y);
    }
    // Bit x + kReach of board row y: the matchable block at (x, y) stands in a line of three matchable blocks
    // of its colour, as read. Every pattern of the shapes the finder registers holds such a line through its
    // position.
    std::uint64_t LinedRow(std::int32_t y) const { return LinedRows()[y]; }
    // Whether any block read stands in such a line: without one, no pattern stands anywhere.
    bool HasLines() const { return linedRowCount_ != 0; }
    // Moves on with every read and every change of the matchable rows, so that a window kept from them is
    // known to hold while it stays.
    std::uint64_t Version() const { return version_; }

    // The rows themselves, for searches that test a whole board row at once: one bit per colour index
    // (colour - Red) with any block read, and bit x + kReach of row y of that colour, for y from -kReach to
    // the board's height + kReach - 1 (the rows beyond the board are empty).
    std::uint32_t UsedColours() const { return ColoursIn(readY0_, readY1_); }
    std::uint64_t LineRow(std::int32_t colourIndex, std::int32_t y) const {
        return LineRows()[RowIndex(colourIndex, y)];
    }
    std::uint64_t MatchableRow(std::int32_t colourIndex, std::int32_t y) const {
        return MatchableRows()[RowIndex(colourIndex, y)];
    }

private:
    static constexpr std::int32_t kColourCount = ToInt(BlockType::MatchMerge20) - ToInt(BlockType::Red) + 1;
    static_assert(BoardModel::kMaxSizeX + 2 * MatchWindow::kReach <= 64, "a board row fits one word");

    // Whether the rows as kept were read from this board, at this size and active window; if not, none are.
    bool Reshape(const BoardModel& board);
    // Takes every bit of the rows last read out, and the pairs kept with them.
    void ClearReadRows();
    // Board rows y0 .. y1 - 1 of the active columns x0 .. x1 - 1 afresh, in the window read before: the bits
    // the rows held are taken out as each is read again.
    void ReadRows(const BoardModel& board, std::int32_t x0, std::int32_t x1, std::int32_t y0,
                  std::int32_t y1);
    // Takes every bit of board rows y0 .. y1 - 1 out.
    void ClearRows(std::int32_t y0, std::int32_t y1);
    // The colours read in board rows y0 .. y1 - 1.
    std::uint32_t ColoursIn(std::int32_t y0, std::int32_t y1) const;
    // Lined rows y0 .. y1 - 1 (rows read) afresh, from the pairs kept.
    void FindLines(std::int32_t y0, std::int32_t y1);
    void NoteOwnChange(std::int32_t y) {
        ++version_;
        ownFirst_ = ownFirst_ == ownLast_ ? y : std::min(ownFirst_, y);
        ownLast_ = std::max(ownLast_, y + 1);
    }
    std::size_t RowIndex(std::int32_t colourIndex, std::int32_t y) const {
        return static_cast<std::size_t>(colourIndex * rowsPerColour_ + y + MatchWindow::kReach);
    }
    std::size_t CellIndex(BoardPoint at) const { return static_cast<std::size_t>(at.X + at.Y * sizeX_); }
    // Inline: the searches read a square at every block they try.
    MatchWindow WindowOf(const std::uint64_t* rows, BoardPoint at, BlockType colour) const {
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
    // The parts of storage_, in this order.
    const std::uint64_t* LineRows() const { return storage_.data(); }
    std::uint64_t* LineRows() { return storage_.data(); }
    const std::uint64_t* MatchableRows() const { return storage_.data() + rowCount_; }
    std::uint64_t* MatchableRows() { return storage_.data() + rowCount_; }
    const std::uint64_t* LinedRows() const { return storage_.data() + 2 * rowCount_; }
    std::uint64_t* LinedRows() { return storage_.data() + 2 * rowCount_; }
    const std::uint8_t* MatchableColours() const {
        return reinterpret_cast<const std::uint8_t*>(LinedRows() + sizeY_);
    }
    std::uint8_t* MatchableColours() { return reinterpret_cast<std::uint8_t*>(LinedRows() + sizeY_); }

    std::int32_t sizeX_ = -1;
    std::int32_t sizeY_ = -1;
    std::int32_t rowsPerColour_ = 0;  // the board's rows and kReach empty rows above and below
    std::int32_t readY0_ = 0;         // the board rows the last read covered, the only ones holding bits
    std::int32_t readY1_ = 0;
    std::vector<std::uint32_t> rowColours_;  // per board row, one bit per colour index with any block read
    std::int32_t linedRowCount_ = 0;         // the rows read whose lined row holds a bit
    // Kept with the rows, entry y + 2 for board row y, two empty entries above and below the board: bit
    // x + kReach where the matchable block at (x, y) has one of its colour to its right (sameRight_) or below
    // it (sameDown_). A read finds them for the rows it reads, and the lines from them.
    std::vector<std::uint64_t> sameRight_;
    std::vector<std::uint64_t> sameDown_;
    // What the rows were read from: the board's epoch, active window and change count.
    std::uint64_t epoch_ = 0;
    std::int32_t activeX0_ = 0;
    std::int32_t activeX1_ = 0;
    std::int32_t activeY0_ = 0;
    std::int32_t activeY1_ = 0;
    std::uint64_t readAt_ = 0;
    // The board rows this object changed after reading them (DropMatchable): first and one past the last,
    // empty when equal.
    std::int32_t ownFirst_ = 0;
    std::int32_t ownLast_ = 0;
    std::uint64_t version_ = 0;
    std::size_t rowCount_ = 0;  // rows per set: rowsPerColour_ for every colour
    // One allocation for all of them: the line rows (bit x + kReach of row y: the block at (x, y)), the same
    // for matchable blocks, the lined rows (one per board row, all colours together) and, as bytes, the
    // matchable colour per position (colour index + 1, 0 when not matchable).
    std::vector<std::uint64_t> storage_;
};

}  // namespace kx

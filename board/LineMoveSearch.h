#pragma once

#include <cstdint>
#include <vector>

#include "board/BoardModel.h"
#include "board/kinds/BoardPoint.h"

namespace kx {

// The quick answer to "does some move line up three?". Every larger match shape holds a line of three
// through the moved block, so the line of three alone decides whether a swap matches at all. The board is
// read into padded rows of bit masks per colour (no bounds checks, no pointer chasing while scanning), row by
// row only as far as the scan has come, and the scan stops at the first hit. The rows are kept between
// searches: a search reads again only the rows the board's change log stamped since it read them, and a
// search of the same region of a board that has not changed since the last one answers as that one did.
class LineMoveSearch {
public:
    // Room for the largest board up front, so that no search allocates, whichever of them runs first.
    LineMoveSearch();

    // Whether some block in columns x0 .. x1 - 1 and rows y0 .. y1 - 1 can move onto a neighbour inside that
    // region and line up three there; the region is clipped to the board. Both searches answer from the
    // match flags as they stand and then clear every cell's flags, as the rules' move search always has.
    bool HasMove(BoardModel& board, std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1);
    // Every block of that region that has such a move, row by row.
    void CollectMovers(BoardModel& board, std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1,
                       std::vector<BoardPoint>& points);

    // Whether the block at `from`, moved onto `to`, lines up three at `to` with the blocks standing around
    // `to` (not counting the one at `from`).
    static bool MoveMakesLine(const BoardModel& board, BoardPoint from, BoardPoint to);

private:
    // One board row as the scan needs it, a bit per column: the moves of a whole row are worked out at once
    // for each colour standing in it, with shifts instead of a branch per cell.
    struct Row {
        // Per colour (a match type's value), the columns whose block lends that colour to a line.
        std::uint32_t line[32] = {};
        std::uint32_t colours = 0;  // the colours with any column in `line`
        std::uint32_t movable = 0;  // the columns whose block may be moved, carrying its line colour
        std::uint32_t target = 0;   // the columns a block may be moved onto
    };
    static_assert(ToInt(BlockType::MatchMerge20) < 32, "a line colour names a bit of Row::colours");
    static_assert(BoardModel::kMaxSizeX <= 32, "a board row fits the bits of a Row mask");

    static constexpr std::int32_t kPad = 3;  // the farthest a line of three reaches past its moved block

    // Stops at the first block with a move unless `points` collects them all.
    bool Scan(BoardModel& board, std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1,
              std::vector<BoardPoint>* points);
    // The region of a scan as row masks, clipped to the board.
    struct Region {
        std::uint32_t columns;      // x0 .. x1 - 1
        std::uint32_t rightInside;  // the columns from which a move to the right stays inside
        std::uint32_t leftInside;   // the columns from which a move to the left stays inside
        std::int32_t y0;
        std::int32_t y1;
    };
    // The columns of row y whose block has a move inside the region: the moves whose lines reach no farther
    // down than the next row (rows y - 3 .. y + 1 read), and the rest (rows y .. y + 3 read).
    std::uint32_t NearMoversOfRow(std::int32_t y, const Region& region) const;
    std::uint32_t FarMoversOfRow(std::int32_t y, const Region& region) const;
    // Forgets every kept row unless they were read from this board, at this size and active window.
    void Reshape(const BoardModel& board);
    void EnsureRow(const BoardModel& board, std::int32_t y);
    void ReadRow(const BoardModel& board, std::int32_t y);
    const Row& RowAt(std::int32_t y) const { return rows_[static_cast<std::size_t>(y + kPad)]; }

    std::int32_t sizeX_ = -1;
    std::int32_t sizeY_ = -1;
    std::vector<Row> rows_;  // padded above and below by kPad rows that stay empty
    // What the kept rows were read from: the board's epoch and active window.
    std::uint64_t epoch_ = 0;
    std::int32_t activeX0_ = 0;
    std::int32_t activeX1_ = 0;
    std::int32_t activeY0_ = 0;
    std::int32_t activeY1_ = 0;
    // Per board row, the change count at which its kinds were read (0: never).
    std::vector<std::uint64_t> readAt_;
    // The last HasMove: its region, its answer and the change count once it had cleared the flags (0: none).
    std::int32_t lastRegion_[4] = {};
    bool lastAnswer_ = false;
    std::uint64_t lastAt_ = 0;
};

}  // namespace kx

#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "board/BoardModel.h"
#include "board/MatchColourRows.h"
#include "board/MatchShape.h"
#include "board/SwapCandidate.h"
#include "board/SwapMove.h"

namespace kx {

// The match finder's searches that try every shape at many positions. The board is read once into colour
// rows, so that each shape tests each pattern with a few masks; the answers and their order are those of
// trying every shape's SwapTest or FindPatternAt position by position. Regions are columns x0 .. x1 - 1 and
// rows y0 .. y1 - 1.
class ShapeWindowSearch {
public:
    using ShapeList = std::vector<std::unique_ptr<MatchShape>>;

    ShapeWindowSearch();

    // The rows the searches read the board into; whoever else reads them keeps them as the board stands.
    MatchColourRows& Rows() { return rows_; }

    // One candidate per pattern that a block of `movers`, moved onto a neighbour inside the region,
    // completes: shape by shape, then mover by mover, neighbour below, above, right and left; with its merge
    // blocks counted. Reads the match flags as they stand.
    // With onlyBestOfEachSwap, and when no move is of a merge block's colour, only the candidates of each
    // swap (whichever end moves) with the lowest shape are kept, as the finder ranks them, and the answer is
    // true; the later shapes are not tried on a swap an earlier one completes. The shapes come in the order
    // of their types, else the answer is false with every candidate, as it is without.
    bool CollectSwapCandidates(const BoardModel& board, const ShapeList& shapes,
                               const std::vector<BoardPoint>& movers, std::int32_t x0, std::int32_t x1,
                               std::int32_t y0, std::int32_t y1, bool onlyBestOfEachSwap,
                               SwapCandidateList& candidates);
    // The same for every block of the region, found from the colour rows a whole board row at a time. Asks
    // that no cell's match flags are set: they would change which blocks have a move.
    bool CollectSwapCandidates(const BoardModel& board, const ShapeList& shapes, std::int32_t x0,
                               std::int32_t x1, std::int32_t y0, std::int32_t y1, bool onlyBestOfEachSwap,
                               SwapCandidateList& candidates);

    // Standing patterns of the shapes that take part in the move search, shape by shape and row by row.
    bool HasAnyPattern(const BoardModel& board, const ShapeList& shapes, std::int32_t x0, std::int32_t x1,
                       std::int32_t y0, std::int32_t y1);
    // Whether such a pattern stands at a new block.
    bool HasNewPattern(const BoardModel& board, const ShapeList& shapes, std::int32_t x0, std::int32_t x1,
                       std::int32_t y0, std::int32_t y1);

    // Calls visit(at, colour) row by row for every matchable block of the region, inside the active area and
    // the board, that stands in a line of three as the rows hold them (only such a block can hold a
    // pattern), until visit answers false; answers whether it went through.
    template <typename Visit>
    static bool ForEachLinedBlock(const MatchColourRows& rows, const BoardModel& board, std::int32_t x0,
                                  std::int32_t x1, std::int32_t y0, std::int32_t y1, Visit visit) {
        x0 = std::max({x0, board.ActiveX0, 0});
        x1 = std::min({x1, board.ActiveX1, board.SizeX});
        y0 = std::max({y0, board.ActiveY0, 0});
        y1 = std::min({y1, board.ActiveY1, board.SizeY});
        if (x0 >= x1) {
            return true;
        }
        const std::uint64_t columns = ((std::uint64_t{1} << (x1 - x0)) - 1) << (x0 + MatchWindow::kReach);
        for (std::int32_t y = y0; y < y1; ++y) {
            for (std::uint64_t lined = rows.LinedRow(y) & columns; lined != 0; lined &= lined - 1) {
                const BoardPoint at{std::countr_zero(lined) - MatchWindow::kReach, y};
                const BlockType colour = rows.MatchableColourAt(at);
                if (colour != BlockType::None && !visit(at, colour)) {
                    return false;
                }
            }
        }
        return true;
    }

private:
    void CollectSwapMoves(const BoardModel& board, const std::vector<BoardPoint>& movers, std::int32_t x0,
                          std::int32_t x1, std::int32_t y0, std::int32_t y1);
    // Every move of the region that lines up three, mover by mover in reading order.
    void FindSwapMoves(const BoardModel& board, std::int32_t x0, std::int32_t x1, std::int32_t y0,
                       std::int32_t y1);
    void ReadSwapEnds(const BoardModel& board, std::int32_t x0, std::int32_t x1, std::int32_t y0,
                      std::int32_t y1);
    // Appends the move with its Line: the window of the blocks lending `colour` around `to`, once the block
    // at `from` has moved there. `swap` is SwapIndexOf(from, to) on the board.
    SwapMove& AddSwapMove(BoardPoint from, BoardPoint to, std::size_t swap, std::int32_t level,
                          BlockType colour);
    bool AddSwapCandidates(const BoardModel& board, const ShapeList& shapes, bool onlyBestOfEachSwap,
                           SwapCandidateList& candidates);
    bool AddBestOfEachSwap(const BoardModel& board, const ShapeList& shapes, SwapCandidateList& candidates);
    static std::int32_t CountMergeBlocks(const BoardModel& board, const SwapCandidate& candidate);
    // Calls visit(at) for every position of the region where a searching shape's pattern stands, shape by
    // shape, until visit answers false; reads the board first.
    template <typename Visit>
    void ForEachStandingPattern(const BoardModel& board, const ShapeList& shapes, std::int32_t x0,
                                std::int32_t x1, std::int32_t y0, std::int32_t y1, Visit visit);

    MatchColourRows rows_;
    std::vector<SwapMove> moves_;
    bool anyMergeMove_ = false;  // a move of a merge block's colour is among them
    // Bit x + kReach of entry y + 1, for the region's positions that take moves: a block may be moved from
    // there, and one may be moved onto it.
    std::vector<std::uint64_t> swapFrom_;
    std::vector<std::uint64_t> swapOnto_;
    // What they were read from (the board's epoch; the region, active window and size) and, per entry, the
    // board's change count when read (0: never).
    std::uint64_t endsEpoch_ = 0;
    std::int32_t endsRead_[10] = {};
    std::vector<std::uint64_t> endsReadAt_;
    // Per row of the region, the blocks with a move each way (FindSwapMoves).
    struct RowMoves {
        std::uint64_t Down = 0;
        std::uint64_t Up = 0;
        std::uint64_t Right = 0;
        std::uint64_t Left = 0;
    };
    std::vector<RowMoves> rowMoves_;
    // Per swap (SwapIndexOf): the number of the search in which a shape completed it; searches are counted
    // so that the table needs no clearing.
    std::vector<std::uint32_t> swapTakenIn_;
    std::uint32_t swapSearch_ = 0;
};

}  // namespace kx

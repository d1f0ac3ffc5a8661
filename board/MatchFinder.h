#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "board/BoardModel.h"
#include "board/LineMoveSearch.h"
#include "board/MatchShape.h"
#include "board/ShapeWindowSearch.h"
#include "board/SwapCandidate.h"

namespace kx {

// Answers every question about matches that is asked without changing the board: possible moves, swap checks,
// lines already standing, and the ranked list of possible swaps. Regions are columns x0 .. x1 - 1 and rows
// y0 .. y1 - 1; shapes are always tried in registration order, which is the priority order.
// Groups is the one result buffer of every search; its records come from the MatchGroup pool.
class MatchFinder {
public:
    MatchFinder();
    ~MatchFinder();
    MatchFinder(const MatchFinder&) = delete;
    MatchFinder& operator=(const MatchFinder&) = delete;

    bool Init(BoardModel* board, IngameSessionInfo* session);
    bool RegisterShapes();
    bool BindShapes();
    void Release();

    std::int32_t ShapeCount() const { return static_cast<std::int32_t>(shapes_.size()); }
    const MatchShape* GetShape(std::int32_t index) const;

    // Both answer through the line of three alone, which every match shape contains; CheckCell and the
    // shapes' SwapTest give the same answers the long way.
    bool HasPossibleMove(std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1);
    // What HasPossibleMove leaves, for a caller that does not want its answer: the groups released and the
    // board's match flags cleared.
    void LeaveAsAfterSearch();
    bool CanSwapMatch(BoardPoint a, BoardPoint b);
    // The same answer, for a swap that is likely one of the possible swaps found last: when the finder still
    // keeps them for the board as it stands and the swap is among them, it lines up three without a look at
    // the board.
    bool CanChosenSwapMatch(BoardPoint a, BoardPoint b);
    bool CanSwapMerge(BoardPoint a, BoardPoint b) const;
    // Ranked and de-duplicated; the caller calls ReleaseGroups when done with the records. The shapes are
    // tried only at blocks with a move, as windows of the board read once (ShapeWindowSearch).
    const MatchGroupList& GetPossibleSwaps(std::int32_t x0, std::int32_t x1, std::int32_t y0,
                                           std::int32_t y1);
    const MatchGroupList& CollectSwapCandidates(std::int32_t x0, std::int32_t x1, std::int32_t y0,
                                                std::int32_t y1);
    // The answer of GetPossibleSwaps in plain records, without pooled groups; valid until the next search.
    // Asked again for the same region of a board that nothing has written since (its change log's count
    // unchanged), it answers with the records it kept.
    const SwapCandidateList& FindPossibleSwaps(std::int32_t x0, std::int32_t x1, std::int32_t y0,
                                               std::int32_t y1);
    bool CheckCell(const MatchShape& shape, std::int32_t x, std::int32_t y, std::int32_t x0, std::int32_t x1,
                   std::int32_t y0, std::int32_t y1, bool stopAtFirst);
    void ReleaseGroups();
    void RemoveGroupAt(std::int32_t index);
    const MatchGroupList& Groups() const { return groups_; }

    // Whether a pattern of any shape but the pair stands at `at`. Every shape's pattern holds a line of three
    // through its position, so the line of three alone answers.
    bool HasShapeAt(const BoardCell* cell, BoardPoint at) const;
    // Whether a new block of the active area stands in a match.
    bool HasPendingMatch();
    // Standing patterns of the shapes that take part in the move search, shape by shape and row by row.
    bool HasAnyPattern(std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1);
    // From rows the caller has read from the board, shape by shape and row by row. Every block that a
    // pattern stands at, as if each were marked as matched when found, which leaves it out of the patterns
    // looked for after it; the rows are left as they were, and neither changes the board.
    void CollectPatternOrigins(const MatchColourRows& rows, std::int32_t x0, std::int32_t x1, std::int32_t y0,
                               std::int32_t y1, std::vector<BoardPoint>& points) const;
    // Every new block that such a pattern stands at, once for each shape whose pattern does.
    void CollectNewPatternCells(const MatchColourRows& rows, std::int32_t x0, std::int32_t x1,
                                std::int32_t y0, std::int32_t y1, std::vector<BoardPoint>& points) const;
    // The colour rows the window searches read, which the resolver reads and keeps for its passes too: one
    // set of rows for the board, read again only where it changed.
    MatchColourRows& ColourRows() { return windowSearch_.Rows(); }
    BoardCell* PickMergeTargetCell(BoardPoint a, BoardPoint b, const std::vector<BoardCell*>* cells) const;
    void CollectPropNeighbours(const BoardCell* cell, std::vector<BoardCell*>& cells) const;
    void CollectGimmickNeighbours(const BoardCell* cell, std::vector<BoardCell*>& cells) const;

private:
    // The unranked candidates into candidates_, after releasing the groups; or, when the search can, only
    // those that RankCandidates keeps, answering whether it did (ShapeWindowSearch).
    bool CollectCandidates(std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1,
                           bool onlyBestOfEachSwap);
    void RankCandidates();
    // One pooled group per candidate, in order.
    void MakeGroups();
    template <typename Keep>
    void CollectNeighbours(const BoardCell* cell, std::vector<BoardCell*>& cells, Keep keep) const;
    // A matchable block standing in a line of three, with its colour and square as the rows hold them.
    struct LinedSquare {
        BoardPoint At;
        BlockType Colour = BlockType::None;
        MatchWindow Window;
    };
    // The matchable blocks of the region that stand in a line of three and that `keep` takes, row by row,
    // into linedSquares_.
    template <typename Keep>
    void CollectLinedSquares(const MatchColourRows& rows, std::int32_t x0, std::int32_t x1, std::int32_t y0,
                             std::int32_t y1, Keep keep) const;

    BoardModel* board_ = nullptr;
    IngameSessionInfo* session_ = nullptr;
    std::vector<BoardPoint> candidatePoints_;
    SwapCandidateList candidates_;
    // What the possible swaps in candidates_ were found for: the board's epoch, change count, region, active
    // window and size (count 0: nothing kept).
    using SwapSearchKey = std::array<std::int32_t, 10>;
    struct KeptSwaps {
        std::uint64_t Epoch = 0;
        std::uint64_t Count = 0;
        SwapSearchKey Key{};
    };
    KeptSwaps keptSwaps_;
    SwapSearchKey KeyOfSwapSearch(std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1) const;
    // Whether the kept swaps were found on the board as it stands: its epoch and change count.
    bool KeptSwapsCurrent() const;
    // Per swap (upper or left end, down or across): the best rank of its candidates while ranking, else -1.
    std::vector<std::int8_t> bestRanks_;
    MatchGroupList groups_;
    std::vector<std::unique_ptr<MatchShape>> shapes_;
    LineMoveSearch lineMoves_;
    ShapeWindowSearch windowSearch_;
    // Work list of the pattern collections: every shape is tried at the same lined blocks, so each block's
    // square is read once for all of them.
    mutable std::vector<LinedSquare> linedSquares_;
};

}  // namespace kx

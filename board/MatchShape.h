#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "board/BlockCreateSpec.h"
#include "board/BoardCell.h"
#include "board/BoardModel.h"
#include "board/MatchGroup.h"
#include "board/MatchShapeType.h"
#include "board/MatchWindow.h"
#include "board/SwapCandidate.h"
#include "board/SwapMove.h"
#include "board/kinds/BoardPoint.h"

namespace kx {

class IngameSessionInfo;  // the stage being played; kept for the shapes, read by none of the tests

using MatchGroupList = std::vector<std::unique_ptr<MatchGroup>>;

// One way in which same-coloured blocks form a match, as a fixed list of patterns built at construction.
class MatchShape {
public:
    explicit MatchShape(MatchShapeType shape);
    virtual ~MatchShape() = default;
    MatchShape(const MatchShape&) = delete;
    MatchShape& operator=(const MatchShape&) = delete;

    MatchShapeType GetShapeType() const { return shape_; }
    const std::vector<MatchPattern>& Patterns() const { return patterns_; }

    bool Init(BoardModel* board, IngameSessionInfo* session);
    void Release();

    virtual bool PairTest(BoardPoint a, BoardPoint b) const;
    virtual bool RegionTest(BoardPoint at, std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1,
                            BlockType blockType, GimmickType gimmickType, MatchGroupList& groups) const;
    // The first pattern of matchType standing at `at`, or none.
    virtual const MatchPattern* FindPatternAt(BoardPoint at, BlockType matchType) const;
    virtual bool UsedInMoveSearch() const;
    // Appends one group for every pattern that the block of movingCell, moved from `from` onto `to`,
    // completes.
    virtual bool SwapTest(BoardPoint to, BoardPoint from, const BoardCell* toCell,
                          const BoardCell* movingCell, MatchGroupList& groups) const;
    // The same two answers from the board read as windows (MatchColourRows), for the searches that try every
    // shape at many positions. `matchable` is the window of the matchable blocks of the colour of the block
    // at the position; `line` is the window around `to` of the blocks lending the moved block's colour,
    // without `from`. The caller has checked the blocks at the position, or at `from` and `to`.
    virtual const MatchPattern* FindPatternIn(const MatchWindow& matchable) const;
    // Appends, move by move, one candidate per pattern that the move completes (each move's Line is the
    // `line` above), with no merge blocks counted.
    virtual void SwapTestIn(std::span<const SwapMove> moves, SwapCandidateList& candidates) const;

    static BlockCreateSpec MakeMergeBlockSpec(std::int32_t level, std::int32_t increment);
    // None below three blocks; three, four and five or more blocks raise the level by 1, 2 and 3.
    static std::optional<BlockCreateSpec> MergeBlockSpecForCount(std::int32_t level, std::int32_t count);
    // The level of the merge block MergeBlockSpecForCount would make, without building it.
    static std::optional<std::int32_t> MadeLevelForCount(std::int32_t level, std::int32_t count);

protected:
    // Each kind appends its patterns; every kind's constructor calls it once.
    virtual void BuildPatterns() = 0;
    void AddPattern(MatchPattern pattern);
    // Appends the 90, 180 and 270 degree turns of every pattern present so far.
    void AddRotations();

    static bool IsPatternOrigin(const BoardCell* cell);
    static bool CellHasMatchType(const BoardCell* cell, BlockType matchType, bool requireMatchable) {
        if (cell == nullptr) {
            return false;
        }
        // The colour first: most cells a pattern reaches have another.
        const BlockType own = cell->GetMatchType();
        return own == matchType && IsColourBlockType(own) && (!requireMatchable || cell->IsMatchable()) &&
               !cell->PropBroken && cell->IsMatchCandidate();
    }

    BoardModel* board_ = nullptr;
    IngameSessionInfo* session_ = nullptr;

private:
    MatchShapeType shape_;
    std::vector<MatchPattern> patterns_;
    std::vector<MatchWindow> windows_;  // one per pattern, in the same order
    // Per axial key of a board square: one bit per pattern whose straight neighbours it holds; per outer key
    // the same for the outer positions.
    std::array<std::uint32_t, MatchWindow::kAxialKeys> patternsByAxialKey_{};
    std::array<std::uint32_t, MatchWindow::kOuterKeys> patternsByOuterKey_{};
};

}  // namespace kx

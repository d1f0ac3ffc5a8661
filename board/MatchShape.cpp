/*
 * Holds the search code that the match shapes share. AddPattern files each pattern under one index
 * in three forms: its offsets, their window, and a bit in two key tables. FindPatternAt and
 * SwapTest read the board cell by cell and so need Init, while FindPatternIn and SwapTestIn work
 * from windows alone and use the tables to skip patterns that cannot fit. Both routes try patterns
 * in the order they were added. Results point into patterns_, so the shape must outlive them and
 * take no more patterns meanwhile.
 */
#include "board/MatchShape.h"

#include <bit>

#include "board/MatchScan.h"

namespace kx {

MatchShape::MatchShape(MatchShapeType shape) : shape_(shape) {
    patterns_.reserve(32);
    windows_.reserve(32);
}

namespace {
// Marks `bit` at every key that holds what a pattern needs: its needs with each subset of the other
// positions.
template <std::size_t Keys>
void MarkKeysHolding(std::array<std::uint32_t, Keys>& table, std::uint32_t needs, std::uint32_t bit) {
    const auto others = static_cast<std::uint32_t>(Keys - 1) & ~needs;
    // Steps down through the subsets of `others`, the empty one last: for binary 101 it visits
    // 101, 100, 001 and 000. The exit test comes after the marking so that the needs alone get
    // their mark too; past zero the subtraction would wrap and start the round again.
    for (std::uint32_t extra = others;; extra = (extra - 1) & others) {
        table[needs | extra] |= bit;
        if (extra == 0) {
            break;
        }
    }
}
}  // namespace

void MatchShape::AddPattern(MatchPattern pattern) {
    // A shape has at most twenty patterns, so they fit one bit mask (the shapes' tests check it).
    const MatchWindow window = MatchWindow::Of(pattern);
    // The index this pattern is about to take. Bit i must stand for windows_[i] and patterns_[i],
    // so the size is read before the two lists grow.
    const std::uint32_t bit = std::uint32_t{1} << patterns_.size();
    MarkKeysHolding(patternsByAxialKey_, window.AxialKey(), bit);
    MarkKeysHolding(patternsByOuterKey_, window.OuterKey(), bit);
    windows_.push_back(window);
    patterns_.push_back(std::move(pattern));
}

bool MatchShape::Init(BoardModel* board, IngameSessionInfo* session) {
    board_ = board;
    session_ = session;
    return true;
}

// From here until the next Init, FindPatternAt and SwapTest find nothing, through their null board
// check.
void MatchShape::Release() {
    board_ = nullptr;
    session_ = nullptr;
}

bool MatchShape::PairTest(BoardPoint, BoardPoint) const {
    return false;
}

bool MatchShape::RegionTest(BoardPoint, std::int32_t, std::int32_t, std::int32_t, std::int32_t, BlockType,
                            GimmickType, MatchGroupList&) const {
    return false;
}

bool MatchShape::UsedInMoveSearch() const {
    return false;
}

void MatchShape::AddRotations() {
    // Counted before the loop, since AddPattern lengthens patterns_ and the turns would otherwise
    // be turned again without end. Each pattern present becomes four.
    const std::size_t baseCount = patterns_.size();
    for (std::size_t i = 0; i < baseCount; ++i) {
        for (const float degrees : {90.0f, 180.0f, 270.0f}) {
            MatchPattern turned;
            turned.reserve(patterns_[i].size());
            for (const BoardPoint offset : patterns_[i]) {
                turned.push_back(BoardPoint::Rotate(offset, degrees));
            }
            AddPattern(std::move(turned));
        }
    }
}

bool MatchShape::IsPatternOrigin(const BoardCell* cell) {
    return cell != nullptr && cell->IsMatchCandidate() && cell->IsMatchable();
}

const MatchPattern* MatchShape::FindPatternAt(BoardPoint at, BlockType matchType) const {
    if (board_ == nullptr || !board_->IsInActiveArea(at.X, at.Y) ||
        !IsPatternOrigin(board_->GetCell(at.X, at.Y))) {
        return nullptr;
    }
    for (const MatchPattern& pattern : patterns_) {
        bool fits = true;
        for (const BoardPoint offset : pattern) {
            const BoardPoint p = BoardPoint::Add(at, offset);
            if (!board_->IsInActiveArea(p.X, p.Y) ||
                !CellHasMatchType(board_->GetCell(p.X, p.Y), matchType, true)) {
                fits = false;
                break;
            }
        }
        if (fits) {
            return &pattern;
        }
    }
    return nullptr;
}

bool MatchShape::SwapTest(BoardPoint to, BoardPoint from, const BoardCell* toCell,
                          const BoardCell* movingCell, MatchGroupList& groups) const {
    if (board_ == nullptr || toCell == nullptr || movingCell == nullptr || !movingCell->IsMatchable() ||
        !movingCell->IsMatchCandidate() || !board_->IsInActiveArea(to.X, to.Y) ||
        !board_->IsInActiveArea(from.X, from.Y)) {
        return false;
    }
    const CellLayout* fromLayout = board_->GetCellLayout(from.X, from.Y);
    const CellLayout* toLayout = board_->GetCellLayout(to.X, to.Y);
    // A NotFill cell at either end rules the swap out, whatever the colours.
    if ((fromLayout != nullptr && fromLayout->MovingWalk == MovingWalkType::NotFill) ||
        (toLayout != nullptr && toLayout->MovingWalk == MovingWalkType::NotFill)) {
        return false;
    }
    const BlockType colour = movingCell->GetMatchType();
    bool any = false;
    for (const MatchPattern& pattern : patterns_) {
        bool fits = true;
        for (const BoardPoint offset : pattern) {
            const BoardPoint p = BoardPoint::Add(to, offset);
            // The block is leaving `from`, so a pattern that needs that cell would count it twice.
            if (p == from || !board_->IsInActiveArea(p.X, p.Y)) {
                fits = false;
                break;
            }
            const BoardCell* cell = board_->GetCell(p.X, p.Y);
            // Unlike FindPatternAt, this does not ask that the neighbours be matchable; only the
            // moving block has to be.
            if (cell == nullptr || !cell->IsMatchCandidate() || !CellHasMatchType(cell, colour, false)) {
                fits = false;
                break;
            }
        }
        if (!fits) {
            continue;
        }
        std::unique_ptr<MatchGroup> group = MatchGroup::Take();
        // The count adds one for the moved block, which the offsets leave out: two offsets make a
        // match of three, which raises the level by one.
        group->Set(shape_,
                   MergeBlockSpecForCount(movingCell->Level, static_cast<std::int32_t>(pattern.size()) + 1),
                   0, from, to, &pattern);
        groups.push_back(std::move(group));
        any = true;
    }
    return any;
}

const MatchPattern* MatchShape::FindPatternIn(const MatchWindow& matchable) const {
    // The lowest bit is tried first and then cleared, which keeps list order: 0110 tries pattern
    // 1, becomes 0100, tries pattern 2 and ends at 0. The key covers only eight positions, so
    // Holds still has to confirm the whole square.
    for (std::uint32_t candidates = patternsByAxialKey_[matchable.AxialKey()]; candidates != 0;
         candidates &= candidates - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(candidates));
        if (matchable.Holds(windows_[i])) {
            return &patterns_[i];
        }
    }
    return nullptr;
}

void MatchShape::SwapTestIn(std::span<const SwapMove> moves, SwapCandidateList& candidates) const {
    for (const SwapMove& move : moves) {
        // In list order, as every pattern tried in turn would find them.
        for (std::uint32_t fitting = patternsByAxialKey_[move.LineKey] & patternsByOuterKey_[move.OuterKey];
             fitting != 0; fitting &= fitting - 1) {
            const auto i = static_cast<std::size_t>(std::countr_zero(fitting));
            // Passing both keys is not enough: they leave out some positions, such as those four
            // steps away.
            if (!move.Line.Holds(windows_[i])) {
                continue;
            }
            // Filled in place: a record put together first and then copied would be read back before it
            // is all written.
            const MatchPattern& pattern = patterns_[i];
            SwapCandidate& candidate = candidates.emplace_back();
            candidate.Shape = shape_;
            candidate.From = move.From;
            candidate.To = move.To;
            candidate.Offsets = &pattern;
            candidate.MadeLevel =
                MadeLevelForCount(move.Level, static_cast<std::int32_t>(pattern.size()) + 1);
        }
    }
}

BlockCreateSpec MatchShape::MakeMergeBlockSpec(std::int32_t level, std::int32_t increment) {
    BlockCreateSpec createSpec;
    createSpec.Set(BlockType::Gimmick, GimmickType::G_VezidErere, PropType::None, 1,
                   MatchScan::AddMergeLevel(level, increment), 0, 0, 0);
    return createSpec;
}

// Must keep the same steps as MergeBlockSpecForCount: SwapTestIn reports this level, while
// SwapTest builds its spec from the other.
std::optional<std::int32_t> MatchShape::MadeLevelForCount(std::int32_t level, std::int32_t count) {
    if (count < 3) {
        return std::nullopt;
    }
    return MatchScan::AddMergeLevel(level, count == 3 ? 1 : (count == 4 ? 2 : 3));
}

std::optional<BlockCreateSpec> MatchShape::MergeBlockSpecForCount(std::int32_t level, std::int32_t count) {
    if (count < 3) {
        return std::nullopt;
    }
    const std::int32_t increment = count == 3 ? 1 : (count == 4 ? 2 : 3);
    return MakeMergeBlockSpec(level, increment);
}

}  // namespace kx

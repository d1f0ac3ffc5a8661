#include "board/MatchFinder.h"

#include <algorithm>
#include <iterator>

#include "board/MatchShapeFactory.h"

namespace kx {

namespace {
bool HasMatchFlags(const BoardModel& board) {
    return std::any_of(board.Cells.begin(), board.Cells.end(),
                       [](const BoardCell* cell) { return cell->Matched || cell->PropBroken; });
}

bool InRegion(BoardPoint p, std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1) {
    return p.X >= x0 && p.X < x1 && p.Y >= y0 && p.Y < y1;
}

// The shapes in registration order, which is the priority order. Line2x2 is not registered: no rule of the
// game makes squares.
constexpr MatchShapeType kRegisteredShapes[] = {
    MatchShapeType::Line2,       MatchShapeType::Line5, MatchShapeType::Cross5, MatchShapeType::Tree5,
    MatchShapeType::RightAngle5, MatchShapeType::Line4, MatchShapeType::Line3};

// A process holds few finders at once; more shape lists than this are not worth keeping.
constexpr std::size_t kShelvedShapeLists = 4;

// Shapes are fixed rules that only point at the board they are bound to, so a released finder leaves its
// unbound list here and the next finder takes it instead of building every pattern again. Never
// destroyed, so that a finder released while the process ends still finds it; like the record pools, it
// is used from the game thread only.
std::vector<std::vector<std::unique_ptr<MatchShape>>>& ShapeShelf() {
    static auto* shelf = new std::vector<std::vector<std::unique_ptr<MatchShape>>>();
    return *shelf;
}
}  // namespace

MatchFinder::MatchFinder() {
    candidatePoints_.reserve(16);
    rankOrder_.reserve(32);
    groups_.reserve(32);
    shapes_.reserve(16);
}

MatchFinder::~MatchFinder() {
    ReleaseGroups();
}

bool MatchFinder::Init(BoardModel* board, IngameSessionInfo* session) {
    board_ = board;
    session_ = session;
    RegisterShapes();
    BindShapes();
    return true;
}

bool MatchFinder::RegisterShapes() {
    auto& shelf = ShapeShelf();
    if (shapes_.empty() && !shelf.empty()) {
        shapes_ = std::move(shelf.back());
        shelf.pop_back();
        return true;
    }
    MatchShapeFactory factory;
    factory.Init();
    for (const MatchShapeType kind : kRegisteredShapes) {
        shapes_.push_back(factory.Create(kind));
    }
    factory.Release();
    return true;
}

bool MatchFinder::BindShapes() {
    for (auto& shape : shapes_) {
        shape->Init(board_, session_);
    }
    return true;
}

void MatchFinder::Release() {
    for (auto& shape : shapes_) {
        shape->Release();
    }
    // Only a list exactly as registered may stand in for a new one.
    auto& shelf = ShapeShelf();
    if (shapes_.size() == std::size(kRegisteredShapes) && shelf.size() < kShelvedShapeLists) {
        shelf.push_back(std::move(shapes_));
    }
    shapes_.clear();
    // The records are dropped, not pooled: a released finder hands nothing back.
    groups_.clear();
    candidatePoints_.clear();
    board_ = nullptr;
    session_ = nullptr;
}

const MatchShape* MatchFinder::GetShape(std::int32_t index) const {
    return index >= 0 && index < ShapeCount() ? shapes_[static_cast<std::size_t>(index)].get() : nullptr;
}

bool MatchFinder::CheckCell(const MatchShape& shape, std::int32_t x, std::int32_t y, std::int32_t x0,
                            std::int32_t x1, std::int32_t y0, std::int32_t y1, bool stopAtFirst) {
    BoardCell* a = board_->GetCell(x, y);
    if (a == nullptr || !a->IsEmptyOrMovable()) {
        return false;
    }
    bool result = false;
    if (a->IsMatchable() && !a->HasProp() &&
        shape.RegionTest({x, y}, x0, x1, y0, y1, a->BlockType, a->GimmickType, groups_)) {
        if (stopAtFirst) {
            return true;
        }
        a->Matched = true;
        result = true;
    }
    if (!a->IsMatchCandidate()) {
        return result;
    }
    const BoardPoint from{x, y};
    for (const BoardPoint n :
         {BoardPoint{x, y + 1}, BoardPoint{x, y - 1}, BoardPoint{x + 1, y}, BoardPoint{x - 1, y}}) {
        if (!InRegion(n, x0, x1, y0, y1)) {
            continue;
        }
        const BoardCell* neighbour = board_->GetCell(n.X, n.Y);
        if (neighbour == nullptr || !neighbour->IsEmptyOrMovable()) {
            continue;
        }
        if (shape.SwapTest(n, from, neighbour, a, groups_)) {
            if (stopAtFirst) {
                return true;
            }
            result = true;
        }
    }
    return result;
}

bool MatchFinder::HasPossibleMove(std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1) {
    ReleaseGroups();
    if (board_ == nullptr) {
        return false;
    }
    return lineMoves_.HasMove(*board_, x0, x1, y0, y1);
}

bool MatchFinder::CanSwapMatch(BoardPoint a, BoardPoint b) {
    ReleaseGroups();
    if (board_ == nullptr) {
        return false;
    }
    const BoardCell* cellA = board_->GetCell(a.X, a.Y);
    const BoardCell* cellB = board_->GetCell(b.X, b.Y);
    if (cellA == nullptr || !cellA->IsEmptyOrMovable() || cellB == nullptr || !cellB->IsEmptyOrMovable()) {
        return false;
    }
    return LineMoveSearch::MoveMakesLine(*board_, a, b) || LineMoveSearch::MoveMakesLine(*board_, b, a);
}

bool MatchFinder::CanSwapMerge(BoardPoint a, BoardPoint b) const {
    for (const auto& shape : shapes_) {
        if (shape->PairTest(a, b)) {
            return true;
        }
    }
    return false;
}

const MatchGroupList& MatchFinder::CollectSwapCandidates(std::int32_t x0, std::int32_t x1, std::int32_t y0,
                                                         std::int32_t y1) {
    candidatePoints_.clear();
    if (board_ == nullptr) {
        ReleaseGroups();
        return groups_;
    }
    ReleaseGroups();
    if (HasMatchFlags(*board_)) {
        // The flags as they stand decide which blocks have a move, and only then are they cleared: the
        // blocks with any move first, so that the shapes are tried only where a swap matches at all. That
        // search clears every cell's match flags, and nothing after it sets one.
        lineMoves_.CollectMovers(*board_, x0, x1, y0, y1, candidatePoints_);
        windowSearch_.CollectSwapGroups(*board_, shapes_, candidatePoints_, x0, x1, y0, y1, groups_);
    } else {
        // The usual case: an earlier search has cleared them, and every move is found a row at a time.
        windowSearch_.CollectSwapGroups(*board_, shapes_, x0, x1, y0, y1, groups_);
    }
    for (auto& group : groups_) {
        CountMergeBlocks(*group);
    }
    return groups_;
}

void MatchFinder::CountMergeBlocks(MatchGroup& group) {
    // Of the two cells with the greatest gimmick kind, the first is a gimmick whenever one cell is and the
    // second whenever two are; matching cells carry at most a merge block, so the gimmicks counted up to two
    // are the group's merge blocks.
    const auto isMerge = [this](BoardPoint p) {
        const BoardCell* cell = board_->GetCell(p.X, p.Y);
        return cell != nullptr && cell->IsGimmick() ? 1 : 0;
    };
    std::int32_t merges = isMerge(group.From);
    if (group.Offsets != nullptr) {
        for (const BoardPoint offset : *group.Offsets) {
            merges += isMerge(BoardPoint::Add(group.Anchor, offset));
        }
    }
    group.MergeCount = std::min(merges, 2);
}

void MatchFinder::RankPair(MatchGroup& first, MatchGroup& other) {
    if (first.MergeCount < other.MergeCount) {
        first.Discarded = true;
    } else if (other.MergeCount < first.MergeCount ||
               (other.MergeCount == first.MergeCount &&
                static_cast<int>(first.Shape) < static_cast<int>(other.Shape))) {
        other.Discarded = true;
    } else if (static_cast<int>(other.Shape) < static_cast<int>(first.Shape)) {
        first.Discarded = true;
    }
}

std::uint64_t MatchFinder::SwapKey(const MatchGroup& group) {
    // Each position as row and column in 16 bits each, so that its number follows reading order; the
    // earlier end of the swap first.
    const auto packed = [](BoardPoint p) {
        return std::uint64_t{static_cast<std::uint16_t>(p.Y + 0x8000)} << 16 |
               static_cast<std::uint16_t>(p.X + 0x8000);
    };
    const std::uint64_t from = packed(group.From);
    const std::uint64_t to = packed(group.To);
    return from < to ? from << 32 | to : to << 32 | from;
}

void MatchFinder::RankGroups() {
    // Only records of one swap are ranked against each other: the records are ordered by swap, keeping list
    // order within a swap, and each swap's records are ranked on their own.
    const std::size_t count = groups_.size();
    rankOrder_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        rankOrder_.push_back({SwapKey(*groups_[i]), i});
    }
    std::sort(rankOrder_.begin(), rankOrder_.end());
    for (std::size_t start = 0, end = 0; start < count; start = end) {
        for (end = start + 1; end < count && rankOrder_[end].first == rankOrder_[start].first; ++end) {
        }
        for (std::size_t j = start; j < end; ++j) {
            MatchGroup& first = *groups_[rankOrder_[j].second];
            if (first.Discarded) {
                continue;
            }
            for (std::size_t k = j; k < end; ++k) {
                MatchGroup& other = *groups_[rankOrder_[k].second];
                if (!other.Discarded) {
                    RankPair(first, other);
                }
            }
        }
    }
    // Back to the pool from the last to the first, then the list closes up in one pass.
    bool anyDiscarded = false;
    for (std::size_t i = count; i-- > 0;) {
        if (groups_[i]->Discarded) {
            MatchGroup::Release(std::move(groups_[i]));
            anyDiscarded = true;
        }
    }
    if (anyDiscarded) {
        std::erase(groups_, nullptr);
    }
}

const MatchGroupList& MatchFinder::GetPossibleSwaps(std::int32_t x0, std::int32_t x1, std::int32_t y0,
                                                    std::int32_t y1) {
    CollectSwapCandidates(x0, x1, y0, y1);
    RankGroups();
    return groups_;
}

void MatchFinder::ReleaseGroups() {
    for (auto& group : groups_) {
        MatchGroup::Release(std::move(group));
    }
    groups_.clear();
}

void MatchFinder::RemoveGroupAt(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(groups_.size())) {
        return;
    }
    const auto at = groups_.begin() + index;
    MatchGroup::Release(std::move(*at));
    groups_.erase(at);
}

bool MatchFinder::HasShapeAt(const BoardCell* cell, BoardPoint at) const {
    if (cell == nullptr || !cell->IsMatchable()) {
        return false;
    }
    for (const auto& shape : shapes_) {
        if (shape->GetShapeType() == MatchShapeType::Line3) {
            return shape->FindPatternAt(at, cell->GetMatchType()) != nullptr;
        }
    }
    return false;
}

bool MatchFinder::HasPendingMatch() {
    // Every shape's pattern holds a line of three, so the line alone answers.
    return board_ != nullptr &&
           windowSearch_.HasNewPattern(*board_, shapes_, board_->ActiveX0, board_->ActiveX1, board_->ActiveY0,
                                       board_->ActiveY1);
}

bool MatchFinder::HasAnyPattern(std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1) {
    return board_ != nullptr && windowSearch_.HasAnyPattern(*board_, shapes_, x0, x1, y0, y1);
}

void MatchFinder::CollectPatternOrigins(MatchColourRows& rows, std::int32_t x0, std::int32_t x1,
                                        std::int32_t y0, std::int32_t y1,
                                        std::vector<BoardPoint>& points) const {
    if (board_ != nullptr) {
        ShapeWindowSearch::CollectPatternOrigins(rows, *board_, shapes_, x0, x1, y0, y1, points);
    }
}

void MatchFinder::CollectNewPatternCells(const MatchColourRows& rows, std::int32_t x0, std::int32_t x1,
                                         std::int32_t y0, std::int32_t y1,
                                         std::vector<BoardPoint>& points) const {
    if (board_ != nullptr) {
        ShapeWindowSearch::CollectNewPatternCells(rows, *board_, shapes_, x0, x1, y0, y1, points);
    }
}

BoardCell* MatchFinder::PickMergeTargetCell(BoardPoint a, BoardPoint b,
                                            const std::vector<BoardCell*>* cells) const {
    if (cells == nullptr || cells->empty() || board_ == nullptr) {
        return nullptr;
    }
    const auto eligible = [](const BoardCell* cell) {
        return cell != nullptr && !cell->HasProp() && !(cell->IsGimmick() && !cell->IsLeveledBlock());
    };
    const BoardCell* cellA = board_->GetCell(a.X, a.Y);
    const BoardCell* cellB = board_->GetCell(b.X, b.Y);
    for (BoardCell* cell : *cells) {
        if (eligible(cell) && (cell == cellA || cell == cellB)) {
            return cell;
        }
    }
    BoardCell* best = nullptr;
    for (BoardCell* cell : *cells) {
        if (eligible(cell) && (best == nullptr || cell->GetArrivalPriority() > best->GetArrivalPriority())) {
            best = cell;
        }
    }
    return best;
}

template <typename Keep>
void MatchFinder::CollectNeighbours(const BoardCell* cell, std::vector<BoardCell*>& cells, Keep keep) const {
    if (cell == nullptr || board_ == nullptr) {
        return;
    }
    const BoardPoint p = cell->Position;
    for (const BoardPoint n : {BoardPoint{p.X - 1, p.Y}, BoardPoint{p.X + 1, p.Y}, BoardPoint{p.X, p.Y - 1},
                               BoardPoint{p.X, p.Y + 1}}) {
        BoardCell* neighbour = board_->GetCell(n.X, n.Y);
        if (board_->IsInActiveArea(n.X, n.Y) && neighbour != nullptr && keep(*neighbour)) {
            cells.push_back(neighbour);
        }
    }
}

void MatchFinder::CollectPropNeighbours(const BoardCell* cell, std::vector<BoardCell*>& cells) const {
    CollectNeighbours(cell, cells, [](const BoardCell& n) { return n.HasProp(); });
}

void MatchFinder::CollectGimmickNeighbours(const BoardCell* cell, std::vector<BoardCell*>& cells) const {
    CollectNeighbours(cell, cells, [](const BoardCell& n) { return n.IsGimmick(); });
}

}  // namespace kx

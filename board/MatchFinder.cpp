#include "board/MatchFinder.h"

#include <algorithm>
#include <iterator>

#include "board/MatchShapeFactory.h"
#include "board/ProcessShelf.h"

namespace kx {

namespace {
bool HasMatchFlags(const BoardModel& board) {
    const auto flagged = [](const BoardCell* cell) { return cell->Matched || cell->PropBroken; };
    const auto sizeX = static_cast<std::size_t>(board.SizeX);
    if (!board.Changes().CoversRows(board.SizeY) || board.Cells.size() != sizeX * board.SizeY) {
        return std::any_of(board.Cells.begin(), board.Cells.end(), flagged);
    }
    // Every flag set marks its row, so only the rows marked since the flags were last cleared can hold one.
    bool any = false;
    board.Changes().ForEachFlagRow([&](std::int32_t y) {
        const auto first =
            board.Cells.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * sizeX);
        any = any || std::any_of(first, first + static_cast<std::ptrdiff_t>(sizeX), flagged);
    });
    return any;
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
// unbound list here and the next finder takes it instead of building every pattern again.
using ShapeShelf = ProcessShelf<std::vector<std::unique_ptr<MatchShape>>>;
}  // namespace

MatchFinder::MatchFinder() {
    candidatePoints_.reserve(16);
    candidates_.reserve(64);
    groups_.reserve(32);
    shapes_.reserve(16);
    linedSquares_.reserve(64);
}

MatchFinder::~MatchFinder() {
    ReleaseGroups();
}

bool MatchFinder::Init(BoardModel* board, IngameSessionInfo* session) {
    keptSwaps_ = {};
    board_ = board;
    session_ = session;
    RegisterShapes();
    BindShapes();
    return true;
}

bool MatchFinder::RegisterShapes() {
    if (shapes_.empty()) {
        if (auto kept = ShapeShelf::Take()) {
            shapes_ = std::move(*kept);
            return true;
        }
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
    if (shapes_.size() == std::size(kRegisteredShapes)) {
        ShapeShelf::Put(std::move(shapes_), kShelvedShapeLists);
    }
    shapes_.clear();
    // The records are dropped, not pooled: a released finder hands nothing back.
    groups_.clear();
    candidatePoints_.clear();
    candidates_.clear();
    keptSwaps_ = {};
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
        a->SetMatched(true);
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

void MatchFinder::LeaveAsAfterSearch() {
    ReleaseGroups();
    if (board_ != nullptr) {
        board_->ClearMatchFlags();
    }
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

bool MatchFinder::CanChosenSwapMatch(BoardPoint a, BoardPoint b) {
    if (board_ == nullptr) {
        return CanSwapMatch(a, b);
    }
    // The kept swaps hold for the board as it stands: its change count, and its active window and size,
    // which follow the searched region in the key.
    constexpr std::ptrdiff_t kRegionNumbers = 4;
    const SwapSearchKey now = KeyOfSwapSearch(0, 0, 0, 0);
    const bool kept = KeptSwapsCurrent() && std::equal(now.begin() + kRegionNumbers, now.end(),
                                                       keptSwaps_.Key.begin() + kRegionNumbers);
    const auto isSwap = [a, b](const SwapCandidate& c) {
        return (c.From == a && c.To == b) || (c.From == b && c.To == a);
    };
    if (!kept || std::none_of(candidates_.begin(), candidates_.end(), isSwap)) {
        return CanSwapMatch(a, b);
    }
    // As CanSwapMatch leaves the finder.
    ReleaseGroups();
    return true;
}

bool MatchFinder::CanSwapMerge(BoardPoint a, BoardPoint b) const {
    for (const auto& shape : shapes_) {
        if (shape->PairTest(a, b)) {
            return true;
        }
    }
    return false;
}

bool MatchFinder::CollectCandidates(std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1,
                                    bool onlyBestOfEachSwap) {
    keptSwaps_ = {};
    candidatePoints_.clear();
    candidates_.clear();
    ReleaseGroups();
    if (board_ == nullptr) {
        return true;
    }
    if (HasMatchFlags(*board_)) {
        // The flags as they stand decide which blocks have a move, and only then are they cleared: the
        // blocks with any move first, so that the shapes are tried only where a swap matches at all. That
        // search clears every cell's match flags, and nothing after it sets one.
        lineMoves_.CollectMovers(*board_, x0, x1, y0, y1, candidatePoints_);
        return windowSearch_.CollectSwapCandidates(*board_, shapes_, candidatePoints_, x0, x1, y0, y1,
                                                   onlyBestOfEachSwap, candidates_);
    }
    // The usual case: an earlier search has cleared them, and every move is found a row at a time.
    return windowSearch_.CollectSwapCandidates(*board_, shapes_, x0, x1, y0, y1, onlyBestOfEachSwap,
                                               candidates_);
}

void MatchFinder::RankCandidates() {
    // Of the candidates of one swap, whichever end moves, only those with the most merge blocks and then
    // the lowest shape stay, in list order: what ranking every pair of them against each other keeps.
    const std::int32_t sizeX = board_->SizeX;
    const auto swapIndex = [sizeX](const SwapCandidate& c) { return SwapIndexOf(c.From, c.To, sizeX); };
    // Greater is better: more merge blocks first, then the lower shape.
    const auto rank = [](const SwapCandidate& c) {
        constexpr auto kShapes = static_cast<std::int32_t>(MatchShapeType::MaxCount);
        return static_cast<std::int8_t>(c.MergeCount * kShapes +
                                        (kShapes - 1 - static_cast<std::int32_t>(c.Shape)));
    };
    bestRanks_.resize(board_->Cells.size() * 2, -1);
    for (const SwapCandidate& c : candidates_) {
        std::int8_t& best = bestRanks_[swapIndex(c)];
        best = std::max(best, rank(c));
    }
    std::size_t kept = 0;
    for (const SwapCandidate& c : candidates_) {
        if (rank(c) == bestRanks_[swapIndex(c)]) {
            candidates_[kept++] = c;
        }
    }
    // Only the entries used are put back, so that the next search starts from a clean table.
    for (std::size_t i = 0; i < kept; ++i) {
        bestRanks_[swapIndex(candidates_[i])] = -1;
    }
    candidates_.resize(kept);
}

void MatchFinder::MakeGroups() {
    for (const SwapCandidate& c : candidates_) {
        std::unique_ptr<MatchGroup> group = MatchGroup::Take();
        group->Set(
            c.Shape,
            c.MadeLevel ? std::optional(MatchShape::MakeMergeBlockSpec(*c.MadeLevel, 0)) : std::nullopt,
            c.MergeCount, c.From, c.To, c.Offsets);
        groups_.push_back(std::move(group));
    }
}

const MatchGroupList& MatchFinder::CollectSwapCandidates(std::int32_t x0, std::int32_t x1, std::int32_t y0,
                                                         std::int32_t y1) {
    CollectCandidates(x0, x1, y0, y1, false);
    MakeGroups();
    return groups_;
}

const MatchGroupList& MatchFinder::GetPossibleSwaps(std::int32_t x0, std::int32_t x1, std::int32_t y0,
                                                    std::int32_t y1) {
    FindPossibleSwaps(x0, x1, y0, y1);
    MakeGroups();
    return groups_;
}

bool MatchFinder::KeptSwapsCurrent() const {
    return board_ != nullptr && keptSwaps_.Count != 0 && keptSwaps_.Count == board_->Changes().Count() &&
           keptSwaps_.Epoch == board_->Changes().Epoch();
}

MatchFinder::SwapSearchKey MatchFinder::KeyOfSwapSearch(std::int32_t x0, std::int32_t x1, std::int32_t y0,
                                                        std::int32_t y1) const {
    const BoardModel& b = *board_;
    return {x0, x1, y0, y1, b.ActiveX0, b.ActiveX1, b.ActiveY0, b.ActiveY1, b.SizeX, b.SizeY};
}

const SwapCandidateList& MatchFinder::FindPossibleSwaps(std::int32_t x0, std::int32_t x1, std::int32_t y0,
                                                        std::int32_t y1) {
    // The turn asks twice, once whether any swap matches and once for the move to make; a board that nothing
    // has written since, match flags included, has the same swaps.
    if (KeptSwapsCurrent() && keptSwaps_.Key == KeyOfSwapSearch(x0, x1, y0, y1)) {
        ReleaseGroups();
        return candidates_;
    }
    const std::uint64_t countBefore = board_ != nullptr ? board_->Changes().Count() : 0;
    const bool ranked = CollectCandidates(x0, x1, y0, y1, true);
    if (!ranked && !candidates_.empty()) {
        RankCandidates();
    }
    // Kept only when the search itself wrote nothing (it clears match flags it finds set): a search of the
    // board as it then stands might find more.
    if (board_ != nullptr && countBefore == board_->Changes().Count()) {
        keptSwaps_ = {board_->Changes().Epoch(), countBefore, KeyOfSwapSearch(x0, x1, y0, y1)};
    }
    return candidates_;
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
    // Every registered list holds the line of three: only a finder without shapes has none.
    if (cell == nullptr || board_ == nullptr || shapes_.empty() || !cell->IsMatchable()) {
        return false;
    }
    // The active area clamped to the board, in locals, so that the cells are taken by index.
    const BoardModel& board = *board_;
    const BoardModel::Area area = board.ActiveAreaOnBoard();
    BoardCell* const* cells = board.Cells.data();
    const auto sizeX = static_cast<std::size_t>(board.SizeX);
    const auto cellAt = [&](std::int32_t x, std::int32_t y) -> const BoardCell* {
        return x >= area.X0 && x < area.X1 && y >= area.Y0 && y < area.Y1
                   ? cells[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * sizeX]
                   : nullptr;
    };
    // A matchable block is a match candidate. The rerolls ask of the block at `at` itself, checked above.
    const BoardCell* origin = cellAt(at.X, at.Y);
    if (origin == nullptr || (origin != cell && !origin->IsMatchable())) {
        return false;
    }
    // A block whose match type is that colour is a match candidate of a colour: of what makes it matchable,
    // only its position, flags and level are left to ask.
    const BlockType colour = cell->GetMatchType();
    const auto sameColourAt = [&](std::int32_t dx, std::int32_t dy) {
        const BoardCell* next = cellAt(at.X + dx, at.Y + dy);
        return next != nullptr && next->GetMatchType() == colour && OccupiesPosition(next->BlockType) &&
               !next->Matched && !next->PropBroken && next->Level != kMaxMergeLevel;
    };
    // A line of three stands through `at` along a direction when its colour stands on both sides of it, or
    // twice on one side: counted directly rather than by trying the line's patterns, as rerolls ask after
    // every candidate, and a farther block is read only where the nearer one on its side is of the colour
    // and the other side's is not.
    const auto lineAlong = [&](std::int32_t dx, std::int32_t dy) {
        const bool before = sameColourAt(-dx, -dy);
        if (sameColourAt(dx, dy)) {
            return before || sameColourAt(2 * dx, 2 * dy);
        }
        return before && sameColourAt(-2 * dx, -2 * dy);
    };
    return lineAlong(1, 0) || lineAlong(0, 1);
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

template <typename Keep>
void MatchFinder::CollectLinedSquares(const MatchColourRows& rows, std::int32_t x0, std::int32_t x1,
                                      std::int32_t y0, std::int32_t y1, Keep keep) const {
    linedSquares_.clear();
    ShapeWindowSearch::ForEachLinedBlock(rows, *board_, x0, x1, y0, y1, [&](BoardPoint at, BlockType colour) {
        if (keep(at)) {
            linedSquares_.push_back({at, colour, rows.MatchableWindow(at, colour)});
        }
        return true;
    });
}

void MatchFinder::CollectPatternOrigins(const MatchColourRows& rows, std::int32_t x0, std::int32_t x1,
                                        std::int32_t y0, std::int32_t y1,
                                        std::vector<BoardPoint>& points) const {
    if (board_ == nullptr) {
        return;
    }
    CollectLinedSquares(rows, x0, x1, y0, y1, [](BoardPoint) { return true; });
    // Shape by shape and row by row; a block taken leaves the squares, so that no later shape takes it again.
    // Only the squares read out of the rows change: the rows, which the caller keeps, stay as they were read.
    for (const auto& shape : shapes_) {
        if (!shape->UsedInMoveSearch()) {
            continue;
        }
        for (LinedSquare& square : linedSquares_) {
            if (square.Colour == BlockType::None || shape->FindPatternIn(square.Window) == nullptr) {
                continue;
            }
            points.push_back(square.At);
            // The block is matchable no more: the squares of its colour around it lose it.
            for (LinedSquare& other : linedSquares_) {
                const BoardPoint offset{square.At.X - other.At.X, square.At.Y - other.At.Y};
                if (other.Colour == square.Colour && MatchWindow::Reaches(offset)) {
                    other.Window.Clear(offset);
                }
            }
            square.Colour = BlockType::None;
        }
    }
}

void MatchFinder::CollectNewPatternCells(const MatchColourRows& rows, std::int32_t x0, std::int32_t x1,
                                         std::int32_t y0, std::int32_t y1,
                                         std::vector<BoardPoint>& points) const {
    if (board_ == nullptr) {
        return;
    }
    CollectLinedSquares(rows, x0, x1, y0, y1,
                        [this](BoardPoint at) { return board_->GetCell(at.X, at.Y)->IsNewBlock; });
    // Usually no new block stands in a line, and then no shape need be asked.
    if (linedSquares_.empty()) {
        return;
    }
    // Shape by shape and row by row: a block in the patterns of several shapes is given once for each.
    for (const auto& shape : shapes_) {
        if (!shape->UsedInMoveSearch()) {
            continue;
        }
        for (const LinedSquare& square : linedSquares_) {
            if (shape->FindPatternIn(square.Window) != nullptr) {
                points.push_back(square.At);
            }
        }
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

#include "board/ShapeWindowSearch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <iterator>
#include <span>
#include <utility>

namespace kx {

namespace {

bool TakesMoves(const CellLayout* layout) {
    return layout == nullptr || layout->MovingWalk != MovingWalkType::NotFill;
}

constexpr MatchWindow LineOf(BoardPoint first, BoardPoint second) {
    MatchWindow window;
    window.Set(first);
    window.Set(second);
    return window;
}

// The six ways a moved block lines up three where it lands; every pattern of the shapes the finder registers
// holds one of them.
constexpr std::array<MatchWindow, 6> kLinesOfThree = {LineOf({1, 0}, {2, 0}),  LineOf({-1, 0}, {-2, 0}),
                                                      LineOf({0, 1}, {0, 2}),  LineOf({0, -1}, {0, -2}),
                                                      LineOf({-1, 0}, {1, 0}), LineOf({0, -1}, {0, 1})};

bool HoldsLineOfThree(const MatchWindow& line) {
    return std::any_of(kLinesOfThree.begin(), kLinesOfThree.end(),
                       [&line](const MatchWindow& pattern) { return line.Holds(pattern); });
}

// Only blocks of a merge level's colour are merge blocks (any other colour's blocks carry no gimmick), so
// only their matches count merge blocks.
bool IsMergeColour(BlockType colour) {
    return ToInt(colour) >= ToInt(BlockType::MatchMerge0) && ToInt(colour) <= ToInt(BlockType::MatchMerge20);
}

// Where a block may be moved from or onto, as the swap test asks of both ends.
bool IsSwapEnd(const BoardModel& board, BoardPoint p) {
    return board.IsInActiveArea(p.X, p.Y) && TakesMoves(board.GetCellLayout(p.X, p.Y));
}

}  // namespace

ShapeWindowSearch::ShapeWindowSearch() {
    moves_.reserve(64);
    swapFrom_.reserve(BoardModel::kMaxSizeY + 2);
    swapOnto_.reserve(BoardModel::kMaxSizeY + 2);
    endsReadAt_.reserve(BoardModel::kMaxSizeY + 2);
    rowMoves_.reserve(BoardModel::kMaxSizeY);
}

void ShapeWindowSearch::CollectSwapMoves(const BoardModel& board, const std::vector<BoardPoint>& movers,
                                         std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1) {
    moves_.clear();
    anyMergeMove_ = false;
    for (const BoardPoint from : movers) {
        const BoardCell* moving = board.GetCell(from.X, from.Y);
        if (moving == nullptr || !moving->IsEmptyOrMovable() || !moving->IsMatchable() ||
            !IsSwapEnd(board, from)) {
            continue;
        }
        const BlockType colour = moving->GetMatchType();
        for (const BoardPoint to : {BoardPoint{from.X, from.Y + 1}, BoardPoint{from.X, from.Y - 1},
                                    BoardPoint{from.X + 1, from.Y}, BoardPoint{from.X - 1, from.Y}}) {
            if (to.X < x0 || to.X >= x1 || to.Y < y0 || to.Y >= y1) {
                continue;
            }
            const BoardCell* target = board.GetCell(to.X, to.Y);
            if (target == nullptr || !target->IsEmptyOrMovable() || !IsSwapEnd(board, to)) {
                continue;
            }
            if (HoldsLineOfThree(
                    AddSwapMove(from, to, SwapIndexOf(from, to, board.SizeX), moving->Level, colour).Line)) {
                anyMergeMove_ = anyMergeMove_ || IsMergeColour(colour);
            } else {
                moves_.pop_back();
            }
        }
    }
}

bool ShapeWindowSearch::CollectSwapCandidates(const BoardModel& board, const ShapeList& shapes,
                                              const std::vector<BoardPoint>& movers, std::int32_t x0,
                                              std::int32_t x1, std::int32_t y0, std::int32_t y1,
                                              bool onlyBestOfEachSwap, SwapCandidateList& candidates) {
    if (movers.empty()) {
        return onlyBestOfEachSwap;
    }
    rows_.Read(board);
    CollectSwapMoves(board, movers, x0, x1, y0, y1);
    return AddSwapCandidates(board, shapes, onlyBestOfEachSwap, candidates);
}

bool ShapeWindowSearch::CollectSwapCandidates(const BoardModel& board, const ShapeList& shapes,
                                              std::int32_t x0, std::int32_t x1, std::int32_t y0,
                                              std::int32_t y1, bool onlyBestOfEachSwap,
                                              SwapCandidateList& candidates) {
    rows_.Read(board);
    FindSwapMoves(board, x0, x1, y0, y1);
    return AddSwapCandidates(board, shapes, onlyBestOfEachSwap, candidates);
}

bool ShapeWindowSearch::AddSwapCandidates(const BoardModel& board, const ShapeList& shapes,
                                          bool onlyBestOfEachSwap, SwapCandidateList& candidates) {
    if (onlyBestOfEachSwap && !anyMergeMove_ && AddBestOfEachSwap(board, shapes, candidates)) {
        return true;
    }
    const std::size_t first = candidates.size();
    for (const auto& shape : shapes) {
        shape->SwapTestIn(moves_, candidates);
    }
    if (!anyMergeMove_) {
        return false;
    }
    for (SwapCandidate& candidate : std::span(candidates).subspan(first)) {
        if (IsMergeColour(board.GetCell(candidate.From.X, candidate.From.Y)->GetMatchType())) {
            candidate.MergeCount = CountMergeBlocks(board, candidate);
        }
    }
    return false;
}

bool ShapeWindowSearch::AddBestOfEachSwap(const BoardModel& board, const ShapeList& shapes,
                                          SwapCandidateList& candidates) {
    // Without merge blocks the candidates of a swap rank by their shape's type alone, lowest first; with the
    // shapes in that order, the first shape that completes a swap is the one whose candidates it keeps.
    const auto notBefore = [](const auto& a, const auto& b) {
        return static_cast<std::int32_t>(a->GetShapeType()) >= static_cast<std::int32_t>(b->GetShapeType());
    };
    if (std::adjacent_find(shapes.begin(), shapes.end(), notBefore) != shapes.end()) {
        return false;
    }
    if (++swapSearch_ == 0) {
        std::fill(swapTakenIn_.begin(), swapTakenIn_.end(), 0);
        swapSearch_ = 1;
    }
    swapTakenIn_.resize(board.Cells.size() * 2, 0);
    const std::int32_t sizeX = board.SizeX;
    for (const auto& shape : shapes) {
        const std::size_t first = candidates.size();
        shape->SwapTestIn(moves_, candidates);
        if (candidates.size() == first || &shape == &shapes.back()) {
            continue;
        }
        // Both moves of a swap are tried by this shape before the swap is taken, so both keep theirs.
        for (const SwapCandidate& candidate : std::span(candidates).subspan(first)) {
            swapTakenIn_[SwapIndexOf(candidate.From, candidate.To, sizeX)] = swapSearch_;
        }
        std::erase_if(moves_,
                      [this](const SwapMove& move) { return swapTakenIn_[move.Swap] == swapSearch_; });
    }
    return true;
}

std::int32_t ShapeWindowSearch::CountMergeBlocks(const BoardModel& board, const SwapCandidate& candidate) {
    // Capped at two: more merge blocks than that rank no higher.
    const auto isMerge = [&board](BoardPoint p) {
        const BoardCell* cell = board.GetCell(p.X, p.Y);
        return cell != nullptr && cell->IsGimmick() ? 1 : 0;
    };
    std::int32_t merges = isMerge(candidate.From);
    for (const BoardPoint offset : *candidate.Offsets) {
        merges += isMerge(BoardPoint::Add(candidate.To, offset));
    }
    return std::min(merges, 2);
}

// Inline: called once for every move found, and the call's own work is a fair share of what it does.
inline SwapMove& ShapeWindowSearch::AddSwapMove(BoardPoint from, BoardPoint to, std::size_t swap,
                                                std::int32_t level, BlockType colour) {
    SwapMove& move = moves_.emplace_back();
    move.From = from;
    move.To = to;
    move.Level = level;
    move.Swap = static_cast<std::uint32_t>(swap);
    // The rows' LineWindow, for a colour the caller knows to be one, with the square's rows taken in one
    // unrolled pass; put together apart from the record, which the rows could otherwise share memory with.
    const std::int32_t c = ToInt(colour) - ToInt(BlockType::Red);
    MatchWindow line;
    for (std::int32_t r = 0; r < MatchWindow::kSide; ++r) {
        line.SetRow(r, rows_.LineRow(c, to.Y - MatchWindow::kReach + r) >> to.X);
    }
    // The moved block's old place is taken by whatever it swaps with.
    line.Clear(BoardPoint::Subtract(from, to));
    move.Line = line;
    move.LineKey = line.AxialKey();
    move.OuterKey = line.OuterKey();
    return move;
}

void ShapeWindowSearch::ReadSwapEnds(const BoardModel& board, std::int32_t x0, std::int32_t x1,
                                     std::int32_t y0, std::int32_t y1) {
    // The rows read before are kept while they were read from this board, region and active window.
    const std::int32_t read[] = {
        x0,          x1,         y0, y1, board.ActiveX0, board.ActiveX1, board.ActiveY0, board.ActiveY1,
        board.SizeX, board.SizeY};
    const auto rows = static_cast<std::size_t>(board.SizeY + 2);
    if (board.Changes().Epoch() != endsEpoch_ || !std::equal(std::begin(read), std::end(read), endsRead_)) {
        endsEpoch_ = board.Changes().Epoch();
        std::copy(std::begin(read), std::end(read), endsRead_);
        swapFrom_.assign(rows, 0);
        swapOnto_.assign(rows, 0);
        endsReadAt_.assign(rows, 0);
    }
    // The region lies on the board; only its part in the active area takes moves.
    const std::int32_t ax0 = std::max(x0, board.ActiveX0);
    const std::int32_t ax1 = std::min(x1, board.ActiveX1);
    const std::size_t layoutCount = board.Layouts.size();
    for (std::int32_t y = std::max(y0, board.ActiveY0); y < std::min(y1, board.ActiveY1); ++y) {
        const auto entry = static_cast<std::size_t>(y + 1);
        if (board.Changes().RowStamp(y) <= endsReadAt_[entry]) {
            continue;
        }
        std::uint64_t from = 0;
        std::uint64_t onto = 0;
        // The row's cells and layouts by pointer, with the layouts' bound checked once for the row: every
        // turn reads most rows again.
        const auto rowStart = static_cast<std::size_t>(y * board.SizeX);
        const BoardCell* const* cells = board.Cells.data() + rowStart;
        const CellLayout* const* layouts = rowStart + static_cast<std::size_t>(ax1) <= layoutCount
                                               ? board.Layouts.data() + rowStart
                                               : nullptr;
        for (std::int32_t x = ax0; x < ax1; ++x) {
            const auto at = rowStart + static_cast<std::size_t>(x);
            const CellLayout* layout =
                layouts != nullptr ? layouts[x] : (at < layoutCount ? board.Layouts[at] : nullptr);
            if (!TakesMoves(layout)) {
                continue;
            }
            const std::uint64_t bit = std::uint64_t{1} << (x + MatchWindow::kReach);
            from |= bit;
            const BoardCell* cell = cells[x];
            onto |= cell != nullptr && cell->IsEmptyOrMovable() ? bit : 0;
        }
        swapFrom_[entry] = from;
        swapOnto_[entry] = onto;
        endsReadAt_[entry] = board.Changes().Count();
    }
}

void ShapeWindowSearch::FindSwapMoves(const BoardModel& board, std::int32_t x0, std::int32_t x1,
                                      std::int32_t y0, std::int32_t y1) {
    moves_.clear();
    anyMergeMove_ = false;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, board.SizeX);
    y0 = std::max(y0, 0);
    y1 = std::min(y1, board.SizeY);
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    ReadSwapEnds(board, x0, x1, y0, y1);
    const auto onto = [this](std::int32_t y) { return swapOnto_[static_cast<std::size_t>(y + 1)]; };
    // Bit x: a line of three across row bits `l` through position x.
    const auto across = [](std::uint64_t l) {
        return (l >> 1 & l >> 2) | (l << 1 & l << 2) | (l << 1 & l >> 1);
    };
    // Per row and direction, bit x + kReach: the block at (x, y) moved that way lines up three where it
    // lands, with lines that do not pass through its old place. Colour by colour, and only at the rows where
    // a block of the colour may move (the merge levels' colours stand in few rows), each reading the seven
    // line rows around it.
    rowMoves_.assign(static_cast<std::size_t>(y1 - y0), RowMoves{});
    for (std::uint32_t colours = rows_.UsedColours(); colours != 0; colours &= colours - 1) {
        const auto c = static_cast<std::int32_t>(std::countr_zero(colours));
        for (std::int32_t y = y0; y < y1; ++y) {
            const std::uint64_t movers =
                rows_.MatchableRow(c, y) & swapFrom_[static_cast<std::size_t>(y + 1)];
            if (movers == 0) {
                continue;
            }
            // line[3 + d]: the line row d rows below the row.
            std::uint64_t line[7];
            for (std::int32_t d = -3; d <= 3; ++d) {
                line[3 + d] = rows_.LineRow(c, y + d);
            }
            const std::uint64_t here = line[3];
            const std::uint64_t column = (line[2] & line[1]) | (line[4] & line[5]) | (line[2] & line[4]);
            const std::uint64_t down = movers & onto(y + 1) & (across(line[4]) | (line[5] & line[6]));
            const std::uint64_t up = movers & onto(y - 1) & (across(line[2]) | (line[1] & line[0]));
            const std::uint64_t right = movers & (onto(y) >> 1) & ((here >> 2 & here >> 3) | column >> 1);
            const std::uint64_t left = movers & (onto(y) << 1) & ((here << 2 & here << 3) | column << 1);
            // Stored once all are worked out: a store could share memory with the rows as far as the compiler
            // knows, and have them read again.
            RowMoves& moves = rowMoves_[static_cast<std::size_t>(y - y0)];
            moves.Down |= down;
            moves.Up |= up;
            moves.Right |= right;
            moves.Left |= left;
        }
    }
    for (std::int32_t y = y0; y < y1; ++y) {
        const RowMoves& moves = rowMoves_[static_cast<std::size_t>(y - y0)];
        for (std::uint64_t any = moves.Down | moves.Up | moves.Right | moves.Left; any != 0; any &= any - 1) {
            const auto bit = static_cast<std::int32_t>(std::countr_zero(any));
            const BoardPoint from{bit - MatchWindow::kReach, y};
            const auto at = static_cast<std::size_t>(from.X + y * board.SizeX);
            // A block with a move is matchable, so its own match type is the colour the rows hold for it.
            const BoardCell& moving = *board.Cells[at];
            const BlockType colour = moving.GetMatchType();
            const std::int32_t level = moving.Level;
            const auto add = [&](std::uint64_t way, BoardPoint to, std::size_t swap) {
                if ((way >> bit & 1) != 0) {
                    AddSwapMove(from, to, swap, level, colour);
                    anyMergeMove_ = anyMergeMove_ || IsMergeColour(colour);
                }
            };
            // Each swap's index (SwapIndexOf) from its upper or left end's cell index and its direction.
            const auto sizeX = static_cast<std::size_t>(board.SizeX);
            add(moves.Down, {from.X, y + 1}, at * 2 + 1);
            add(moves.Up, {from.X, y - 1}, (at - sizeX) * 2 + 1);
            add(moves.Right, {from.X + 1, y}, at * 2);
            add(moves.Left, {from.X - 1, y}, (at - 1) * 2);
        }
    }
}

template <typename Visit>
void ShapeWindowSearch::ForEachStandingPattern(const BoardModel& board, const ShapeList& shapes,
                                               std::int32_t x0, std::int32_t x1, std::int32_t y0,
                                               std::int32_t y1, Visit visit) {
    rows_.Read(board);
    for (const auto& shape : shapes) {
        if (!shape->UsedInMoveSearch()) {
            continue;
        }
        const bool through =
            ForEachLinedBlock(rows_, board, x0, x1, y0, y1, [&](BoardPoint at, BlockType colour) {
                return shape->FindPatternIn(rows_.MatchableWindow(at, colour)) == nullptr || visit(at);
            });
        if (!through) {
            return;
        }
    }
}

bool ShapeWindowSearch::HasAnyPattern(const BoardModel& board, const ShapeList& shapes, std::int32_t x0,
                                      std::int32_t x1, std::int32_t y0, std::int32_t y1) {
    bool found = false;
    ForEachStandingPattern(board, shapes, x0, x1, y0, y1, [&found](BoardPoint) {
        found = true;
        return false;
    });
    return found;
}

bool ShapeWindowSearch::HasNewPattern(const BoardModel& board, const ShapeList& shapes, std::int32_t x0,
                                      std::int32_t x1, std::int32_t y0, std::int32_t y1) {
    bool found = false;
    ForEachStandingPattern(board, shapes, x0, x1, y0, y1, [&](BoardPoint at) {
        found = board.GetCell(at.X, at.Y)->IsNewBlock;
        return !found;
    });
    return found;
}

}  // namespace kx

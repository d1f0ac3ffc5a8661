#include "board/ai/MoveEvaluator.h"

#include <algorithm>
#include <cstdlib>

namespace kx {

namespace {
constexpr std::size_t kListCapacity = 64;
constexpr std::int32_t kTieBreakRange = 256;
}  // namespace

MoveEvaluator::MoveEvaluator() {
    candidates_.reserve(kListCapacity);
    matchedCells_.reserve(kListCapacity);
    totals_.reserve(kListCapacity);
    ranks_.reserve(kListCapacity);
    tieBreaks_.reserve(kListCapacity);
    // Enough for most boards; a larger one grows it once.
    const auto positions = static_cast<std::size_t>((BoardModel::kMaxSizeX + 2) * 16);
    hitValues_.reserve(positions);
    crossHitValues_.reserve(positions);
    matchedValues_.reserve(positions);
    matchedKnown_.reserve(positions / 64 + 1);
}

bool MoveEvaluator::Init(const IBoardRulesSession* session, BoardModel* board, IRandomSource* random,
                         const AITable* table) {
    session_ = session;
    board_ = board;
    random_ = random;
    // Assigned in place, so that a table of the same size as the last stage's takes no new allocation.
    if (table != nullptr) {
        table_ = *table;
    } else {
        table_ = AITable{};
    }
    Forget();
    return true;
}

void MoveEvaluator::Release() {
    session_ = nullptr;
    board_ = nullptr;
    random_ = nullptr;
    Forget();
}

void MoveEvaluator::Evaluate(const MatchGroupList& groups) {
    Forget();
    for (const auto& group : groups) {
        if (group) {
            candidates_.push_back(group->AsCandidate());
            groups_.push_back(group.get());
        }
    }
    moves_ = candidates_;
    ScoreAll();
}

void MoveEvaluator::Evaluate(const SwapCandidateList& swaps) {
    Forget();
    moves_ = swaps;
    ScoreAll();
}

void MoveEvaluator::ScoreAll() {
    totals_.clear();
    if (board_ == nullptr || moves_.empty()) {
        return;
    }
    ReadBoard();
    lowestRow_ = moves_.front().To.Y;
    if (anyHitValue_) {
        for (const SwapCandidate& move : moves_) {
            totals_.push_back(QuickTotal(move));
            lowestRow_ = std::max(lowestRow_, move.To.Y);
        }
        return;
    }
    // The usual board, where no cell adds anything when hit: a move inside the active area adds what its
    // matched cells and the block it makes add. Worked out here with the board's fields read once for all
    // the candidates; QuickTotal takes the other moves.
    // A record, not a structured binding: the lambdas below capture its bounds.
    const BoardModel::Area area = board_->ActiveAreaOnBoard();
    const std::int32_t x0 = area.X0;
    const std::int32_t y0 = area.Y0;
    const std::int32_t sizeX = board_->SizeX;
    const BoardCell* const* cells = board_->Cells.data();
    // One unsigned comparison per axis also sends the positions before the first row or column off.
    const auto extent = [](std::int32_t from, std::int32_t to) {
        return static_cast<std::uint32_t>(std::max(to - from, 0));
    };
    const std::uint32_t activeWidth = extent(x0, area.X1);
    const std::uint32_t activeHeight = extent(y0, area.Y1);
    const std::uint32_t boardWidth = extent(0, sizeX);
    const std::uint32_t boardHeight = extent(0, board_->SizeY);
    const auto active = [&](BoardPoint p) {
        return static_cast<std::uint32_t>(p.X - x0) < activeWidth &&
               static_cast<std::uint32_t>(p.Y - y0) < activeHeight;
    };
    for (const SwapCandidate& move : moves_) {
        lowestRow_ = std::max(lowestRow_, move.To.Y);
        const BoardPoint from = move.From;
        const BoardPoint to = move.To;
        if (!active(from) || !active(to) || move.Offsets == nullptr) {
            totals_.push_back(QuickTotal(move));
            continue;
        }
        std::int64_t total = move.MadeLevel ? MadeBlockValue(*move.MadeLevel) : 0;
        total += MatchedValueOf(*cells[static_cast<std::size_t>(from.X + from.Y * sizeX)], from);
        for (const BoardPoint offset : *move.Offsets) {
            const BoardPoint p = BoardPoint::Add(to, offset);
            if (static_cast<std::uint32_t>(p.X) < boardWidth &&
                static_cast<std::uint32_t>(p.Y) < boardHeight) {
                total += MatchedValueOf(*cells[static_cast<std::size_t>(p.X + p.Y * sizeX)], p);
            }
        }
        totals_.push_back(total);
    }
}

std::optional<MoveEvaluator::Choice> MoveEvaluator::Choose() {
    if (moves_.empty() || board_ == nullptr || random_ == nullptr) {
        return std::nullopt;
    }
    Choice choice;
    choice.Ranked = moves_.size() >= 2;
    std::size_t first = 0;
    std::size_t ties = 1;
    if (choice.Ranked) {
        DrawTieBreaks();
        first = CountMisses();
        ties = RankTopTies(first);
    }
    // Drawn even for a single candidate, so the generator's sequence doesn't depend on the count.
    const auto draw = static_cast<std::uint32_t>(random_->Next());
    if (choice.Ranked) {
        const Rank& rank = ranks_[first + draw % ties];
        choice.Index = rank.Index;
        choice.TieBreak = rank.TieBreak;
    }
    return choice;
}

void MoveEvaluator::Forget() {
    moves_ = {};
    candidates_.clear();
    groups_.clear();
}

std::optional<MoveTally> MoveEvaluator::PickBest() {
    const std::optional<Choice> choice = Choose();
    if (!choice) {
        Forget();
        return std::nullopt;
    }
    const std::size_t chosen = choice->Index;
    // Only the chosen move's tally is worked out in full.
    MoveTally tally = groups_.empty() ? MoveTally(moves_[chosen], session_, table_.MissionAddBount)
                                      : MoveTally(groups_[chosen], session_, table_.MissionAddBount);
    ScoreCandidate(tally);
    if (choice->Ranked) {
        if (moves_[chosen].To.Y == lowestRow_) {
            tally.AddLowRowBonus(table_.BestYLowPosPoint);
        }
        tally.TieBreak = choice->TieBreak;
    }
    Forget();
    return tally;
}

std::optional<SwapCandidate> MoveEvaluator::PickBestMove() {
    const std::optional<Choice> choice = Choose();
    std::optional<SwapCandidate> move;
    if (choice) {
        move = moves_[choice->Index];
    }
    Forget();
    return move;
}

void MoveEvaluator::ReadBoard() {
    gimmickHitValues_.fill(kUnknown);
    propHitValues_.fill(kUnknown);
    plainBlockValues_.fill(kUnknown);
    madeBlockValues_.fill(kUnknown);
    const auto positions = static_cast<std::size_t>((board_->SizeX + 2) * (board_->SizeY + 2));
    // Most boards have no cell that adds anything when hit: then the tables still hold only the zeros of
    // the last read, and need no clearing.
    if (anyHitValue_ || hitValues_.size() != positions) {
        hitValues_.assign(positions, 0);
        crossHitValues_.assign(positions, 0);
    }
    matchedValues_.resize(positions);
    matchedKnown_.assign(positions / 64 + 1, 0);
    anyHitValue_ = false;
    // Only the active area's cells score when hit. What matching a block adds is worked out only where a
    // candidate asks.
    const auto [x0, x1, y0, y1] = board_->ActiveAreaOnBoard();
    for (std::int32_t y = y0; y < y1; ++y) {
        const BoardCell* const* row = board_->Cells.data() + static_cast<std::size_t>(y * board_->SizeX);
        for (std::int32_t x = x0; x < x1; ++x) {
            const BoardCell& cell = *row[x];
            if (!MayAddWhenHit(cell)) {
                continue;
            }
            const std::int64_t hit = CellHitValue(cell);
            if (hit == 0) {
                continue;
            }
            hitValues_[ValueIndex({x, y})] = hit;
            for (const BoardPoint q : {BoardPoint{x, y}, BoardPoint{x - 1, y}, BoardPoint{x + 1, y},
                                       BoardPoint{x, y - 1}, BoardPoint{x, y + 1}}) {
                crossHitValues_[ValueIndex(q)] += hit;
            }
            anyHitValue_ = true;
        }
    }
}

std::int64_t MoveEvaluator::QuickTotal(const SwapCandidate& move) {
    // The board's size and cells are read once: every candidate asks for each of its cells.
    const std::int32_t sizeX = board_->SizeX;
    const std::int32_t sizeY = board_->SizeY;
    const BoardCell* const* cells = board_->Cells.data();
    // One unsigned comparison per axis also sends the negative positions off the board.
    const auto onBoard = [sizeX, sizeY](BoardPoint p) {
        return static_cast<std::uint32_t>(p.X) < static_cast<std::uint32_t>(sizeX) &&
               static_cast<std::uint32_t>(p.Y) < static_cast<std::uint32_t>(sizeY);
    };
    const auto cellAt = [sizeX, cells](BoardPoint p) -> const BoardCell& {
        return *cells[static_cast<std::size_t>(p.X + p.Y * sizeX)];
    };
    const BoardPoint from = move.From;
    const BoardPoint to = move.To;
    if (!onBoard(from) || !onBoard(to)) {
        // The trial swap of such a move is not one of two board positions: scored the long way.
        MoveTally tally(move, session_, table_.MissionAddBount);
        ScoreCandidate(tally);
        return tally.GetTotal();
    }
    std::int64_t total = move.MadeLevel ? MadeBlockValue(*move.MadeLevel) : 0;
    const bool fromActive = board_->IsInActiveArea(from.X, from.Y);
    const bool toActive = board_->IsInActiveArea(to.X, to.Y);
    // The swap exchanges what the cells at its two ends add when hit.
    const std::int64_t movingValue = fromActive ? hitValues_[ValueIndex(from)] : CellHitValue(cellAt(from));
    const std::int64_t partnerValue = toActive ? hitValues_[ValueIndex(to)] : CellHitValue(cellAt(to));
    const std::int64_t fromChange = fromActive ? partnerValue - movingValue : 0;
    const std::int64_t toChange = toActive ? movingValue - partnerValue : 0;
    const bool anyHit = anyHitValue_ || fromChange != 0 || toChange != 0;
    // The matched cells before the swap; after it the moving block stands at `to`, its partner at `from`.
    total += MatchedValueOf(cellAt(from), from);
    if (anyHit) {
        total += HitsAround(to, from, to, fromChange, toChange);
    }
    if (move.Offsets == nullptr) {
        return total;
    }
    for (const BoardPoint offset : *move.Offsets) {
        const BoardPoint p = BoardPoint::Add(to, offset);
        if (!onBoard(p)) {
            continue;
        }
        total += MatchedValueOf(cellAt(p), p);
        if (anyHit) {
            total += HitsAround(p == from ? to : (p == to ? from : p), from, to, fromChange, toChange);
        }
    }
    return total;
}

std::int64_t MoveEvaluator::ReadMatchedValue(const BoardCell& cell, std::size_t at) {
    const std::int64_t value = IsColourBlockType(cell.BlockType) ? MatchedBlockValue(cell) : 0;
    matchedValues_[at] = value;
    matchedKnown_[at / 64] |= std::uint64_t{1} << (at % 64);
    return value;
}

std::int64_t MoveEvaluator::HitsAround(BoardPoint p, BoardPoint from, BoardPoint to, std::int64_t fromChange,
                                       std::int64_t toChange) const {
    const std::int64_t hits = crossHitValues_[ValueIndex(p)];
    // Most swaps exchange two cells that add nothing when hit.
    if (fromChange == 0 && toChange == 0) {
        return hits;
    }
    const auto around = [p](BoardPoint q) { return std::abs(q.X - p.X) + std::abs(q.Y - p.Y) <= 1; };
    return hits + (around(from) ? fromChange : 0) + (around(to) ? toChange : 0);
}

std::int64_t MoveEvaluator::CellHitValue(const BoardCell& cell) {
    // As ScoreHit adds it.
    if (!MayAddWhenHit(cell)) {
        return 0;
    }
    // A power plant scores while it is still uncharged, a tower once it has power.
    std::int64_t value = 0;
    if (cell.GimmickType == GimmickType::G_Powerplant && cell.ShownLevel == 0) {
        value += GimmickHitValue(GimmickType::G_Powerplant);
    } else if (cell.GimmickType == GimmickType::G_TransmissionTower && cell.ShownLevel >= 1) {
        value += GimmickHitValue(GimmickType::G_TransmissionTower);
    }
    if (!cell.CanBeHit()) {
        return value;
    }
    if (cell.IsHpGimmick()) {
        value += GimmickHitValue(cell.GimmickType);
    }
    if (cell.HasBubbleOrIce()) {
        value += PropHitValue(cell.PropType);
    }
    return value;
}

std::int64_t MoveEvaluator::GimmickHitValue(GimmickType gimmick) {
    std::int64_t& value = gimmickHitValues_[static_cast<std::size_t>(ToInt(gimmick))];
    if (value == kUnknown) {
        const std::int32_t points = table_.GimmickHitPoints(gimmick, PropType::None);
        value =
            points < 1
                ? 0
                : points + (MoveTally::ServesMission(session_, BlockType::None, gimmick, PropType::None, 0)
                                ? table_.MissionAddBount
                                : 0);
    }
    return value;
}

std::int64_t MoveEvaluator::PropHitValue(PropType prop) {
    std::int64_t& value = propHitValues_[static_cast<std::size_t>(prop)];
    if (value == kUnknown) {
        const std::int32_t points = table_.GimmickHitPoints(GimmickType::None, prop);
        value =
            points < 1
                ? 0
                : points + (MoveTally::ServesMission(session_, BlockType::None, GimmickType::Normal, prop, 0)
                                ? table_.MissionAddBount
                                : 0);
    }
    return value;
}

std::int64_t MoveEvaluator::MatchedBlockValue(const BoardCell& cell) {
    if (cell.GimmickType == GimmickType::Normal && cell.PropType == PropType::None) {
        return PlainBlockValue(cell.BlockType);
    }
    return MoveTally::ServesMission(session_, cell.BlockType, cell.GimmickType, cell.PropType, 0)
               ? table_.MissionAddBount
               : 0;
}

std::int64_t MoveEvaluator::PlainBlockValue(BlockType colour) {
    // Most matched blocks are plain: the session is asked once per colour.
    std::int64_t& value = plainBlockValues_[static_cast<std::size_t>(ToInt(colour) - ToInt(BlockType::Red))];
    if (value == kUnknown) {
        value = MoveTally::ServesMission(session_, colour, GimmickType::Normal, PropType::None, 0)
                    ? table_.MissionAddBount
                    : 0;
    }
    return value;
}

std::int64_t MoveEvaluator::ReadMadeBlockValue(std::int32_t level) {
    const auto work = [this, level] {
        const std::int64_t mission =
            MoveTally::ServesMission(session_, BlockType::Gimmick, GimmickType::None, PropType::None, level)
                ? table_.MissionAddBount
                : 0;
        return mission + (level >= 0 && level <= kMaxMergeLevel ? table_.MakeBlockPoints(level) : 0);
    };
    if (level < 0 || level > kMaxMergeLevel) {
        return work();
    }
    std::int64_t& value = madeBlockValues_[static_cast<std::size_t>(level)];
    if (value == kUnknown) {
        value = work();
    }
    return value;
}

void MoveEvaluator::ScoreCandidate(MoveTally& tally) {
    const SwapCandidate& move = tally.Move;
    if (move.MadeLevel) {
        tally.AddMadeBlock(*move.MadeLevel, table_.MakeBlockPoints(*move.MadeLevel));
    }
    matchedCells_.clear();
    matchedCells_.push_back(board_->GetCell(move.From.X, move.From.Y));
    if (move.Offsets != nullptr) {
        for (const BoardPoint offset : *move.Offsets) {
            const BoardPoint p = BoardPoint::Add(move.To, offset);
            matchedCells_.push_back(board_->GetCell(p.X, p.Y));
        }
    }
    // The records keep their identity through the swap, so the list still names the match's blocks.
    const bool swapped = board_->SwapCells(move.From.X, move.From.Y, move.To.X, move.To.Y);
    for (const BoardCell* cell : matchedCells_) {
        if (cell == nullptr) {
            continue;
        }
        ScoreAround(tally, cell->Position);
        if (IsColourBlockType(cell->BlockType)) {
            tally.AddMissionBonus(cell->BlockType, cell->GimmickType, cell->PropType, 0);
        }
    }
    matchedCells_.clear();
    if (swapped) {
        board_->SwapCells(move.From.X, move.From.Y, move.To.X, move.To.Y);
    }
}

void MoveEvaluator::ScoreAround(MoveTally& tally, BoardPoint p) const {
    for (const BoardPoint q : {p, BoardPoint{p.X - 1, p.Y}, BoardPoint{p.X + 1, p.Y},
                               BoardPoint{p.X, p.Y - 1}, BoardPoint{p.X, p.Y + 1}}) {
        ScoreHit(tally, q);
    }
}

void MoveEvaluator::ScoreHit(MoveTally& tally, BoardPoint q) const {
    if (!board_->IsInActiveArea(q.X, q.Y)) {
        return;
    }
    const BoardCell* cell = board_->GetCell(q.X, q.Y);
    if (cell == nullptr) {
        return;
    }
    // A power plant scores while it is still uncharged, a tower once it has power.
    if (cell->GimmickType == GimmickType::G_Powerplant && cell->ShownLevel == 0) {
        tally.AddGimmickHit(GimmickType::G_Powerplant,
                            table_.GimmickHitPoints(GimmickType::G_Powerplant, PropType::None));
    } else if (cell->GimmickType == GimmickType::G_TransmissionTower && cell->ShownLevel >= 1) {
        tally.AddGimmickHit(GimmickType::G_TransmissionTower,
                            table_.GimmickHitPoints(GimmickType::G_TransmissionTower, PropType::None));
    }
    if (!cell->CanBeHit()) {
        return;
    }
    if (cell->IsHpGimmick()) {
        tally.AddGimmickHit(cell->GimmickType, table_.GimmickHitPoints(cell->GimmickType, PropType::None));
    }
    if (cell->HasBubbleOrIce()) {
        tally.AddPropHit(cell->PropType, table_.GimmickHitPoints(GimmickType::None, cell->PropType));
    }
}

void MoveEvaluator::DrawTieBreaks() {
    // One draw per candidate in list order, drawn together. Among two or more candidates, those landing on
    // the lowest row rank with a bonus.
    tieBreaks_.resize(moves_.size());
    random_->DrawRanges(0, kTieBreakRange, tieBreaks_);
    // Written by index with the fields it reads in locals: the stores could otherwise share memory with
    // them as far as the compiler knows, and have them read again for every candidate.
    const std::size_t count = moves_.size();
    ranks_.resize(count);
    const SwapCandidate* moves = moves_.data();
    const std::int64_t* totals = totals_.data();
    const std::int32_t* tieBreaks = tieBreaks_.data();
    Rank* ranks = ranks_.data();
    const std::int32_t lowestRow = lowestRow_;
    const std::int64_t lowRowBonus = table_.BestYLowPosPoint;
    for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t tieBreak = tieBreaks[i];
        const std::int64_t total = totals[i] + (moves[i].To.Y == lowestRow ? lowRowBonus : 0);
        ranks[i] = {total * kTieBreakRange + tieBreak, total, tieBreak, static_cast<std::uint32_t>(i)};
    }
}

std::size_t MoveEvaluator::CountMisses() {
    if (!(table_.MissRate > 0.0f)) {
        return 0;
    }
    // Each miss drops the best ranked candidate that is left, as long as more than one is left.
    std::size_t misses = 0;
    while (moves_.size() - misses > 1 && !(random_->NextFloat(1.0f) > table_.MissRate)) {
        ++misses;
    }
    return misses;
}

std::size_t MoveEvaluator::RankTopTies(std::size_t misses) {
    // The ranking of a stable sort by key, greatest first, found only as far as the choice needs: the
    // candidate ranked just after the misses, then those after it that share its total, in rank order.
    const auto before = [](const Rank& a, const Rank& b) {
        return a.Key > b.Key || (a.Key == b.Key && a.Index < b.Index);
    };
    const auto first = ranks_.begin() + static_cast<std::ptrdiff_t>(misses);
    if (misses == 0) {
        // The usual case, where the best is found in one pass.
        std::iter_swap(first, std::min_element(ranks_.begin(), ranks_.end(), before));
    } else {
        std::nth_element(ranks_.begin(), first, ranks_.end(), before);
    }
    const std::int64_t best = first->Total;
    const auto tiesEnd =
        std::partition(first + 1, ranks_.end(), [best](const Rank& rank) { return rank.Total == best; });
    std::sort(first + 1, tiesEnd, before);
    return static_cast<std::size_t>(tiesEnd - first);
}

}  // namespace kx

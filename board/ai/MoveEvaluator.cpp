#include "board/ai/MoveEvaluator.h"

#include <algorithm>
#include <iterator>

namespace kx {

namespace {
constexpr std::size_t kListCapacity = 64;
constexpr std::int32_t kTieBreakRange = 256;
static_assert(BoardModel::kMaxSizeX + 2 <= 64, "a hit row with its empty columns fits one word");
}  // namespace

MoveEvaluator::MoveEvaluator() {
    matchedCells_.reserve(kListCapacity);
    tallies_.reserve(kListCapacity);
    ranks_.reserve(kListCapacity);
    hitRows_.reserve(BoardModel::kMaxSizeY + 2);
    activeRows_.reserve(BoardModel::kMaxSizeY + 2);
}

bool MoveEvaluator::Init(const IBoardRulesSession* session, BoardModel* board, IRandomSource* random,
                         const AITable* table) {
    session_ = session;
    board_ = board;
    random_ = random;
    table_ = table != nullptr ? *table : AITable{};
    tallies_.clear();
    return true;
}

void MoveEvaluator::Release() {
    session_ = nullptr;
    board_ = nullptr;
    random_ = nullptr;
    tallies_.clear();
}

void MoveEvaluator::Evaluate(const MatchGroupList& groups) {
    tallies_.clear();
    for (const auto& group : groups) {
        if (group) {
            tallies_.emplace_back(group.get(), session_, table_.MissionAddBount);
        }
    }
}

std::optional<MoveTally> MoveEvaluator::PickBest() {
    if (tallies_.empty() || board_ == nullptr || random_ == nullptr) {
        tallies_.clear();
        return std::nullopt;
    }
    MarkHitPositions();
    plainColourServes_.fill(-1);
    for (MoveTally& tally : tallies_) {
        ScoreCandidate(tally);
    }
    AddLowestRowBonus();
    std::size_t first = 0;
    std::size_t ties = 1;
    if (tallies_.size() >= 2) {
        DrawTieBreaks();
        first = CountMisses();
        ties = RankTopTies(first);
    }
    // Drawn even for a single candidate, so the generator's sequence doesn't depend on the count.
    const auto draw = static_cast<std::uint32_t>(random_->Next());
    const std::size_t chosenIndex = tallies_.size() >= 2 ? ranks_[first + draw % ties].Index : 0;
    const MoveTally chosen = tallies_[chosenIndex];
    tallies_.clear();
    return chosen;
}

namespace {
// Whether ScoreHit adds anything for this cell, whatever the table's points.
bool ScoresWhenHit(const BoardCell& cell) {
    return (cell.GimmickType == GimmickType::G_Powerplant && cell.ShownLevel == 0) ||
           (cell.GimmickType == GimmickType::G_TransmissionTower && cell.ShownLevel >= 1) ||
           ((cell.HasBubbleOrIce() || cell.IsHpGimmick()) && cell.CanBeHit());
}
}  // namespace

bool MoveEvaluator::IsOnBoard(BoardPoint p) const {
    return p.X >= 0 && p.Y >= 0 && p.X < board_->SizeX && p.Y < board_->SizeY;
}

void MoveEvaluator::MarkHitPositions() {
    const auto rows = static_cast<std::size_t>(board_->SizeY + 2);
    hitRows_.assign(rows, 0);
    activeRows_.assign(rows, 0);
    // Only the active area's cells score, so only they are read.
    const std::int32_t x0 = std::max(board_->ActiveX0, 0);
    const std::int32_t x1 = std::min(board_->ActiveX1, board_->SizeX);
    for (std::int32_t y = std::max(board_->ActiveY0, 0); y < std::min(board_->ActiveY1, board_->SizeY); ++y) {
        for (std::int32_t x = x0; x < x1; ++x) {
            activeRows_[static_cast<std::size_t>(y + 1)] |= std::uint64_t{1} << (x + 1);
            MarkHitBit({x, y});
        }
    }
}

void MoveEvaluator::MarkHitBit(BoardPoint p) {
    const BoardCell* cell = board_->GetCell(p.X, p.Y);
    if (cell != nullptr && ScoresWhenHit(*cell)) {
        hitRows_[static_cast<std::size_t>(p.Y + 1)] |= std::uint64_t{1} << (p.X + 1);
    }
}

void MoveEvaluator::SwapHitBits(BoardPoint a, BoardPoint b) {
    std::uint64_t& rowA = hitRows_[static_cast<std::size_t>(a.Y + 1)];
    std::uint64_t& rowB = hitRows_[static_cast<std::size_t>(b.Y + 1)];
    const std::uint64_t bitA = std::uint64_t{1} << (a.X + 1);
    const std::uint64_t bitB = std::uint64_t{1} << (b.X + 1);
    if (((rowA & bitA) != 0) != ((rowB & bitB) != 0)) {
        rowA ^= bitA;
        rowB ^= bitB;
    }
}

void MoveEvaluator::ScoreCandidate(MoveTally& tally) {
    const MatchGroup& group = *tally.Group;
    if (group.CreateSpec) {
        const std::int32_t level = group.CreateSpec->Level;
        tally.AddMadeBlock(level, table_.MakeBlockPoints(level));
    }
    matchedCells_.clear();
    matchedCells_.push_back(board_->GetCell(group.From.X, group.From.Y));
    if (group.Offsets != nullptr) {
        for (const BoardPoint offset : *group.Offsets) {
            const BoardPoint p = BoardPoint::Add(group.Anchor, offset);
            matchedCells_.push_back(board_->GetCell(p.X, p.Y));
        }
    }
    // The records keep their identity through the swap, so the list still names the match's blocks. The hit
    // rows follow the board through the trial swap and back while both its ends lie on the board.
    const bool swapped = board_->SwapCells(group.From.X, group.From.Y, group.To.X, group.To.Y);
    const bool rowsFollow = swapped && IsOnBoard(group.From) && IsOnBoard(group.To);
    if (rowsFollow) {
        SwapHitBits(group.From, group.To);
    }
    for (const BoardCell* cell : matchedCells_) {
        if (cell == nullptr) {
            continue;
        }
        ScoreAround(tally, cell->Position, rowsFollow || !swapped);
        if (IsColourBlockType(cell->BlockType)) {
            AddMatchedBlockBonus(tally, *cell);
        }
    }
    matchedCells_.clear();
    if (swapped) {
        board_->SwapCells(group.From.X, group.From.Y, group.To.X, group.To.Y);
    }
    if (rowsFollow) {
        SwapHitBits(group.From, group.To);
    }
}

void MoveEvaluator::AddMatchedBlockBonus(MoveTally& tally, const BoardCell& cell) {
    if (cell.GimmickType != GimmickType::Normal || cell.PropType != PropType::None) {
        tally.AddMissionBonus(cell.BlockType, cell.GimmickType, cell.PropType, 0);
        return;
    }
    // Most matched blocks are plain: the session is asked once per colour, by a tally of its own.
    std::int8_t& serves =
        plainColourServes_[static_cast<std::size_t>(ToInt(cell.BlockType) - ToInt(BlockType::Red))];
    if (serves < 0) {
        MoveTally probe(tally.Group, tally.Session, 1);
        probe.AddMissionBonus(cell.BlockType, GimmickType::Normal, PropType::None, 0);
        serves = probe.MissionPoints != 0 ? 1 : 0;
    }
    if (serves != 0) {
        tally.MissionPoints += tally.MissionAddBount;
    }
}

void MoveEvaluator::ScoreAround(MoveTally& tally, BoardPoint p, bool hitRowsExact) const {
    const BoardPoint around[] = {p, {p.X - 1, p.Y}, {p.X + 1, p.Y}, {p.X, p.Y - 1}, {p.X, p.Y + 1}};
    if (!hitRowsExact || !IsOnBoard(p)) {
        // A swap reaching off the board moves cells the hit rows cannot follow.
        for (const BoardPoint q : around) {
            ScoreHit(tally, q);
        }
        return;
    }
    // Most matches have nothing to hit around them: five bits of the hit rows say so.
    const auto row = [this](std::int32_t y) {
        return hitRows_[static_cast<std::size_t>(y + 1)] & activeRows_[static_cast<std::size_t>(y + 1)];
    };
    const std::uint64_t across = row(p.Y) >> p.X;  // bits 0, 1, 2: left of p, p, right of p
    const std::uint64_t column = std::uint64_t{1} << (p.X + 1);
    const bool hits[] = {(across & 2) != 0, (across & 1) != 0, (across & 4) != 0,
                         (row(p.Y - 1) & column) != 0, (row(p.Y + 1) & column) != 0};
    for (std::size_t i = 0; i < std::size(around); ++i) {
        if (hits[i]) {
            ScoreHit(tally, around[i]);
        }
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

void MoveEvaluator::AddLowestRowBonus() {
    if (tallies_.size() < 2) {
        return;
    }
    std::int32_t lowestRow = tallies_.front().Group->To.Y;
    for (const MoveTally& tally : tallies_) {
        lowestRow = std::max(lowestRow, tally.Group->To.Y);
    }
    for (MoveTally& tally : tallies_) {
        if (tally.Group->To.Y == lowestRow) {
            tally.AddLowRowBonus(table_.BestYLowPosPoint);
        }
    }
}

void MoveEvaluator::DrawTieBreaks() {
    ranks_.clear();
    for (std::size_t i = 0; i < tallies_.size(); ++i) {
        MoveTally& tally = tallies_[i];
        tally.TieBreak = random_->Range(0, kTieBreakRange);
        const std::int64_t total = tally.GetTotal();
        ranks_.push_back({total * kTieBreakRange + tally.TieBreak, total, static_cast<std::uint32_t>(i)});
    }
}

std::size_t MoveEvaluator::CountMisses() {
    if (!(table_.MissRate > 0.0f)) {
        return 0;
    }
    // Each miss drops the best ranked candidate that is left, as long as more than one is left.
    std::size_t misses = 0;
    while (tallies_.size() - misses > 1 && !(random_->NextFloat(1.0f) > table_.MissRate)) {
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
    std::nth_element(ranks_.begin(), first, ranks_.end(), before);
    const std::int64_t best = first->Total;
    const auto tiesEnd =
        std::partition(first + 1, ranks_.end(), [best](const Rank& rank) { return rank.Total == best; });
    std::sort(first + 1, tiesEnd, before);
    return static_cast<std::size_t>(tiesEnd - first);
}

}  // namespace kx

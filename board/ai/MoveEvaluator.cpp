#include "board/ai/MoveEvaluator.h"

#include <algorithm>

namespace kx {

namespace {
constexpr std::size_t kListCapacity = 64;
constexpr std::int32_t kTieBreakRange = 256;
}  // namespace

MoveEvaluator::MoveEvaluator() {
    matchedCells_.reserve(kListCapacity);
    tallies_.reserve(kListCapacity);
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
    for (MoveTally& tally : tallies_) {
        ScoreCandidate(tally);
    }
    AddLowestRowBonus();
    SortByPoint();
    ApplyMissRate();
    KeepTopTies();
    // Drawn even for a single candidate, so the generator's sequence doesn't depend on the count.
    const auto draw = static_cast<std::uint32_t>(random_->Next());
    const MoveTally chosen = tallies_[draw % tallies_.size()];
    tallies_.clear();
    return chosen;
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
    // The records keep their identity through the swap, so the list still names the match's blocks.
    const bool swapped = board_->SwapCells(group.From.X, group.From.Y, group.To.X, group.To.Y);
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
        board_->SwapCells(group.From.X, group.From.Y, group.To.X, group.To.Y);
    }
}

void MoveEvaluator::ScoreAround(MoveTally& tally, BoardPoint p) const {
    ScoreHit(tally, p);
    ScoreHit(tally, {p.X - 1, p.Y});
    ScoreHit(tally, {p.X + 1, p.Y});
    ScoreHit(tally, {p.X, p.Y - 1});
    ScoreHit(tally, {p.X, p.Y + 1});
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

void MoveEvaluator::SortByPoint() {
    if (tallies_.size() < 2) {
        return;
    }
    for (MoveTally& tally : tallies_) {
        tally.TieBreak = random_->Range(0, kTieBreakRange);
    }
    // Stable, so equal keys keep list order and the choice is the same on every platform.
    std::stable_sort(tallies_.begin(), tallies_.end(), [](const MoveTally& a, const MoveTally& b) {
        return a.GetTotal() * kTieBreakRange + a.TieBreak > b.GetTotal() * kTieBreakRange + b.TieBreak;
    });
}

void MoveEvaluator::ApplyMissRate() {
    if (tallies_.size() < 2 || !(table_.MissRate > 0.0f)) {
        return;
    }
    while (tallies_.size() > 1) {
        if (random_->NextFloat(1.0f) > table_.MissRate) {
            return;
        }
        tallies_.erase(tallies_.begin());
    }
}

void MoveEvaluator::KeepTopTies() {
    if (tallies_.size() < 2) {
        return;
    }
    const std::int64_t best = tallies_.front().GetTotal();
    tallies_.erase(std::remove_if(tallies_.begin() + 1, tallies_.end(),
                                  [best](const MoveTally& tally) { return tally.GetTotal() < best; }),
                   tallies_.end());
}

}  // namespace kx

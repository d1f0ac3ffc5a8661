#pragma once

#include <optional>
#include <vector>

#include "board/BoardModel.h"
#include "board/IRandomSource.h"
#include "board/MatchShape.h"
#include "board/ai/AITable.h"
#include "board/ai/MoveTally.h"
#include "board/rules/IBoardRulesSession.h"

namespace kx {

// Chooses the auto-play's move among the possible swaps: each candidate is tried on the board and undone,
// scored from the AI table, ranked with a random tie-break, sometimes robbed of its best move by the miss
// rate, and the answer is drawn among the moves sharing the best remaining score. Draws only from the
// stage's random source, in a fixed order.
class MoveEvaluator {
public:
    MoveEvaluator();

    // Keeps a copy of the table; none gives an empty table (no points, no misses).
    bool Init(const IBoardRulesSession* session, BoardModel* board, IRandomSource* random,
              const AITable* table);
    void Release();

    void Evaluate(const MatchGroupList& groups);
    // None when there is nothing to choose from. The tally's group stays valid until the finder releases
    // its groups.
    std::optional<MoveTally> PickBest();

private:
    void ScoreCandidate(MoveTally& tally);
    void ScoreAround(MoveTally& tally, BoardPoint p) const;
    void ScoreHit(MoveTally& tally, BoardPoint q) const;
    void AddLowestRowBonus();
    void SortByPoint();
    void ApplyMissRate();
    void KeepTopTies();

    std::vector<BoardCell*> matchedCells_;
    std::vector<MoveTally> tallies_;
    const IBoardRulesSession* session_ = nullptr;
    BoardModel* board_ = nullptr;
    IRandomSource* random_ = nullptr;
    AITable table_;
};

}  // namespace kx

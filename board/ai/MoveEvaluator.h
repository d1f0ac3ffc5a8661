#pragma once

#include <array>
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
    // A tally's place in the ranking: greatest key first, list order among equal keys.
    struct Rank {
        std::int64_t Key = 0;
        std::int64_t Total = 0;
        std::uint32_t Index = 0;
    };

    bool IsOnBoard(BoardPoint p) const;
    void MarkHitPositions();
    void MarkHitBit(BoardPoint p);
    void SwapHitBits(BoardPoint a, BoardPoint b);
    void ScoreCandidate(MoveTally& tally);
    // `hitRowsExact`: the hit rows say which of the five positions may score.
    void ScoreAround(MoveTally& tally, BoardPoint p, bool hitRowsExact) const;
    void ScoreHit(MoveTally& tally, BoardPoint q) const;
    void AddMatchedBlockBonus(MoveTally& tally, const BoardCell& cell);
    void AddLowestRowBonus();
    void DrawTieBreaks();
    std::size_t CountMisses();
    std::size_t RankTopTies(std::size_t misses);

    std::vector<BoardCell*> matchedCells_;
    std::vector<MoveTally> tallies_;
    std::vector<Rank> ranks_;
    // Bit x + 1 of entry y + 1 (an empty row and column around the board): the cell at (x, y) scores when a
    // match is next to it, and (x, y) lies in the active area.
    std::vector<std::uint64_t> hitRows_;
    std::vector<std::uint64_t> activeRows_;
    // Per colour of a plain matched block without a prop, during one choice: unknown (-1), serves no
    // incomplete mission (0) or serves one (1). The missions do not change while the candidates are scored.
    static constexpr std::int32_t kColourCount = ToInt(BlockType::MatchMerge20) - ToInt(BlockType::Red) + 1;
    std::array<std::int8_t, kColourCount> plainColourServes_{};
    const IBoardRulesSession* session_ = nullptr;
    BoardModel* board_ = nullptr;
    IRandomSource* random_ = nullptr;
    AITable table_;
};

}  // namespace kx

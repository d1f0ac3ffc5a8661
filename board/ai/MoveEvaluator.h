#pragma once

#include <array>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "board/BoardModel.h"
#include "board/IRandomSource.h"
#include "board/MatchShape.h"
#include "board/SwapCandidate.h"
#include "board/ai/AITable.h"
#include "board/ai/MoveTally.h"
#include "board/rules/IBoardRulesSession.h"

namespace kx {

// Chooses the auto-play's move among the possible swaps: each candidate is scored from the AI table as if it
// were tried on the board, ranked with a random tie-break, sometimes robbed of its best move by the miss
// rate, and the answer is drawn among the moves sharing the best remaining score. Draws only from the
// stage's random source, in a fixed order.
class MoveEvaluator {
public:
    MoveEvaluator();

    // Keeps a copy of the table; none gives an empty table (no points, no misses).
    bool Init(const IBoardRulesSession* session, BoardModel* board, IRandomSource* random,
              const AITable* table);
    void Release();

    // Scores the candidates, given as the finder's groups or as its plain records. The board is read as it
    // stands and left as it is. The plain records are read where they stand, so they stay as they are until
    // PickBest or PickBestMove.
    void Evaluate(const MatchGroupList& groups);
    void Evaluate(const SwapCandidateList& swaps);
    // The total a candidate of the last Evaluate ranks by, before the bonus for the lowest landing row;
    // until PickBest.
    std::int64_t Total(std::size_t index) const { return totals_[index]; }
    // None when there is nothing to choose from. The tally's group (none for plain records) stays valid
    // until the finder releases its groups.
    std::optional<MoveTally> PickBest();
    // The move PickBest chooses, with the same draws, for a caller that makes it without its full tally.
    std::optional<SwapCandidate> PickBestMove();

private:
    // A candidate's place in the ranking: greatest key first, list order among equal keys.
    struct Rank {
        std::int64_t Key = 0;
        std::int64_t Total = 0;
        std::int32_t TieBreak = 0;
        std::uint32_t Index = 0;
    };

    // The candidate PickBest chooses and its tie-break, with every draw made; none when there is nothing to
    // choose from. The candidates stay until Forget.
    struct Choice {
        std::size_t Index = 0;
        std::int32_t TieBreak = 0;
        bool Ranked = false;  // chosen among two or more
    };
    std::optional<Choice> Choose();
    void Forget();
    void ScoreAll();
    // The total of the candidate's tally, worked out from the board as read by ReadBoard. ScoreAll works the
    // usual case out itself: a move inside the active area of a board where no cell adds anything when hit.
    std::int64_t QuickTotal(const SwapCandidate& move);
    void ReadBoard();
    std::int64_t CellHitValue(const BoardCell& cell);
    // Most cells are blocks without a prop, which add nothing when hit.
    static bool MayAddWhenHit(const BoardCell& cell) {
        return ToInt(cell.GimmickType) > ToInt(GimmickType::G_VezidErere) || cell.PropType != PropType::None;
    }
    std::int64_t GimmickHitValue(GimmickType gimmick);
    std::int64_t PropHitValue(PropType prop);
    // What a matched block adds, for a cell that holds a colour block.
    std::int64_t MatchedBlockValue(const BoardCell& cell);
    std::int64_t PlainBlockValue(BlockType colour);
    // Inline where already worked out: every candidate asks for each of its cells. Most matched blocks are
    // plain, and what they add is their colour's.
    std::int64_t MatchedValueOf(const BoardCell& cell, BoardPoint p) {
        if (cell.GimmickType == GimmickType::Normal && cell.PropType == PropType::None &&
            IsColourBlockType(cell.BlockType)) {
            const std::int64_t value =
                plainBlockValues_[static_cast<std::size_t>(ToInt(cell.BlockType) - ToInt(BlockType::Red))];
            if (value != kUnknown) {
                return value;
            }
        }
        const std::size_t at = ValueIndex(p);
        return (matchedKnown_[at / 64] >> (at % 64) & 1) != 0 ? matchedValues_[at]
                                                              : ReadMatchedValue(cell, at);
    }
    std::int64_t ReadMatchedValue(const BoardCell& cell, std::size_t at);
    std::int64_t MadeBlockValue(std::int32_t level) {
        const bool kept = level >= 0 && level <= kMaxMergeLevel &&
                          madeBlockValues_[static_cast<std::size_t>(level)] != kUnknown;
        return kept ? madeBlockValues_[static_cast<std::size_t>(level)] : ReadMadeBlockValue(level);
    }
    std::int64_t ReadMadeBlockValue(std::int32_t level);
    // What the cells at and around `p` add when hit, once the swap has exchanged the cells at `from` and
    // `to`.
    std::int64_t HitsAround(BoardPoint p, BoardPoint from, BoardPoint to, std::int64_t fromChange,
                            std::int64_t toChange) const;
    std::size_t ValueIndex(BoardPoint p) const {
        return static_cast<std::size_t>((p.Y + 1) * (board_->SizeX + 2) + p.X + 1);
    }

    // The whole tally, by trying the move on the board and reading the cells around the match.
    void ScoreCandidate(MoveTally& tally);
    void ScoreAround(MoveTally& tally, BoardPoint p) const;
    void ScoreHit(MoveTally& tally, BoardPoint q) const;
    void DrawTieBreaks();
    std::size_t CountMisses();
    std::size_t RankTopTies(std::size_t misses);

    // The candidates scored: the caller's plain records, or candidates_ made from its groups.
    std::span<const SwapCandidate> moves_;
    SwapCandidateList candidates_;
    std::vector<const MatchGroup*> groups_;  // per candidate when they came as groups, else empty
    std::vector<BoardCell*> matchedCells_;
    std::vector<std::int64_t> totals_;
    std::vector<Rank> ranks_;
    std::vector<std::int32_t> tieBreaks_;
    std::int32_t lowestRow_ = 0;  // of the landing rows, once scored
    static constexpr std::int64_t kUnknown = std::numeric_limits<std::int64_t>::min();  // no sum of points
    // Per position at entry (y + 1) * (SizeX + 2) + x + 1, with a ring of positions around the board: what
    // hitting the cell there adds (0 outside the active area), and what matching its block adds, worked out
    // when first asked (one bit per entry says it is): plain fills, cheaper than a marker value per entry.
    std::vector<std::int64_t> hitValues_;
    std::vector<std::int64_t> crossHitValues_;  // the sum of hitValues_ at and next to the position
    std::vector<std::int64_t> matchedValues_;
    std::vector<std::uint64_t> matchedKnown_;
    bool anyHitValue_ = false;  // a value other than zero is written
    // Per evaluation, worked out when first asked: what hitting a gimmick or prop kind adds, what a matched
    // plain block of a colour adds, what making a merge block of a level adds. The missions do not change
    // while the candidates are scored.
    static constexpr std::int32_t kColourCount = ToInt(BlockType::MatchMerge20) - ToInt(BlockType::Red) + 1;
    std::array<std::int64_t, ToInt(GimmickType::G_End) + 1> gimmickHitValues_{};
    std::array<std::int64_t, static_cast<std::size_t>(PropType::End) + 1> propHitValues_{};
    std::array<std::int64_t, kColourCount> plainBlockValues_{};
    std::array<std::int64_t, kMaxMergeLevel + 1> madeBlockValues_{};
    const IBoardRulesSession* session_ = nullptr;
    BoardModel* board_ = nullptr;
    IRandomSource* random_ = nullptr;
    AITable table_;
};

}  // namespace kx

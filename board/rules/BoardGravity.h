#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "board/BlockSpawnEntry.h"
#include "board/BoardModel.h"
#include "board/IRandomSource.h"
#include "board/MatchFinder.h"
#include "board/MatchShapeResult.h"
#include "board/rules/BlockSpawnRule.h"
#include "board/rules/BoardRulesSettings.h"
#include "board/rules/IBoardRulesSession.h"
#include "board/rules/IRulesEventLog.h"

namespace kx {

// Lets blocks fall into emptied cells and refills the supply positions, in turns: in one turn every block
// that can move moves one cell (straight, through a portal or diagonally) and every empty supply position
// receives one new block. Each move is recorded in the moved block's fall path for the presentation. Also
// holds the spawn rules, the queue of stage-start blocks and the initial fill.
class BoardGravity {
public:
    static constexpr std::int32_t kTurnLimit = 999;

    BoardGravity();

    bool DiagonalRightFirst = true;  // flips after every step-down that moved something

    bool Init(BoardModel* board, IRandomSource* random, IBoardRulesSession* session,
              const BoardRulesSettings* settings = nullptr, IRulesEventLog* eventLog = nullptr);
    void Release();
    void Reset();
    // Straight down: every position falls from the one above it; the top row from above the board.
    void LinkDefaultFall();
    // Clears every cell's step state; where nothing but this gravity wrote step state since its last
    // clear, only the cells it wrote are visited.
    void ResetStepDownState();
    // With markNewBlocks, every position of the active columns above the window's bottom is first marked as
    // getting a new block when it is empty and as not getting one otherwise.
    bool FullStepDown(bool markNewBlocks = false);

    // Spawn rules and refill.
    BlockSpawnRule* AddSpawnRule(SpawnMode mode, std::int32_t x, std::int32_t y);
    // x and y are ignored for Global.
    BlockSpawnRule* FindSpawnRule(SpawnMode mode, std::int32_t x = 0, std::int32_t y = 0) const;
    std::int32_t SpawnRuleCount() const { return static_cast<std::int32_t>(spawnRules_.size()); }
    void ResetSpawnRules();
    bool QueueSpawnEntry(BlockType blockType, GimmickType gimmickType, PropType propType,
                         std::int32_t gimmickHp, std::int32_t propHp, std::int32_t level, std::int32_t value2,
                         std::int32_t value3);
    std::size_t QueuedEntryCount() const { return queuedEntries_.size(); }
    std::optional<BlockSpawnEntry> PickSpawnEntry(std::int32_t x, std::int32_t y, bool useQueue);
    BoardCell* SpawnInto(std::int32_t x, std::int32_t y);
    void SettleInitialBoard();
    bool RemoveInitialMatches();
    bool IsInLineOfThree(std::int32_t x, std::int32_t y) const;
    bool RerollNewBlockMatches(std::span<const MatchShapeResult> results, const MatchFinder& finder);

    // Empty and not a NotFill moving-walk position.
    bool IsEmptyFillable(std::int32_t x, std::int32_t y) const {
        return GridOf(*board_).IsEmptyFillable({x, y});
    }
    bool IsSupplyPosition(std::int32_t x, std::int32_t y) const {
        return board_->GetSupplyType(x, y) == SupplyType::Normal;
    }
    // How far up the straight chain above (x, y) the next block is; -1 when nothing can come.
    std::int32_t ChainDistance(std::int32_t x, std::int32_t y) const;

private:
    // The board's records by position while blocks fall: the sizes and arrays stay as they are through a
    // step-down, so a pass copies them once instead of reading them from the board again after every write
    // to a cell (the writes could alias them).
    struct Grid {
        BoardCell* const* Cells = nullptr;
        CellLayout* const* Layouts = nullptr;
        std::int32_t SizeX = 0;
        std::int32_t SizeY = 0;
        std::int32_t ActiveY1 = 0;

        bool Holds(BoardPoint p) const {
            return static_cast<std::uint32_t>(p.X) < static_cast<std::uint32_t>(SizeX) &&
                   static_cast<std::uint32_t>(p.Y) < static_cast<std::uint32_t>(SizeY);
        }
        std::size_t IndexOf(BoardPoint p) const {
            return static_cast<std::size_t>(p.Y) * static_cast<std::size_t>(SizeX) +
                   static_cast<std::size_t>(p.X);
        }
        BoardCell* CellAt(BoardPoint p) const { return Holds(p) ? Cells[IndexOf(p)] : nullptr; }
        const CellLayout* LayoutAt(BoardPoint p) const { return Holds(p) ? Layouts[IndexOf(p)] : nullptr; }
        // A layout's own position is on the board.
        BoardCell& CellOf(const CellLayout& layout) const { return *Cells[IndexOf(layout.Position)]; }
        // The next position up a chain; none where the chain ends or links back to itself.
        const CellLayout* UpstreamOf(const CellLayout& layout) const {
            const CellLayout* linked = LayoutAt(layout.Upstream);
            return linked == &layout ? nullptr : linked;
        }
        bool IsEmptyFillable(BoardPoint p) const {
            if (!Holds(p)) {
                return false;
            }
            const std::size_t i = IndexOf(p);
            return Cells[i]->BlockType == BlockType::Empty &&
                   Layouts[i]->MovingWalk != MovingWalkType::NotFill;
        }
    };
    static Grid GridOf(const BoardModel& board) {
        return {board.Cells.data(), board.Layouts.data(), board.SizeX, board.SizeY, board.ActiveY1};
    }
    // From row `lowest` up: the pass moves nothing below the lowest row with an empty position, as it
    // visits the rows from the bottom and a row keeps its blocks until one below it gives way.
    bool FallPass(std::int32_t turn, std::int32_t lowest);
    bool RefillPass(std::int32_t turn);
    // A new block from the queue or the spawn rules into the empty cell at (x, y); false when none comes.
    bool SpawnAt(BoardCell& cell, std::int32_t x, std::int32_t y);
    bool CellFall(std::int32_t turn, std::int32_t x, std::int32_t y, bool onlyVisited, bool followChain);
    void TryDiagonal(BoardCell& empty, std::int32_t x, std::int32_t y, std::int32_t side, FulldownDirType dir,
                     std::int32_t turn, bool& needDiagonal, bool& moved);
    bool ReserveChain(std::int32_t x, std::int32_t y);
    bool PortalGuard(const BoardCell& empty, const BoardCell& source) const;
    std::int32_t ChainDistanceFrom(const Grid& grid, BoardPoint p, std::int32_t depth) const;
    void ClearStepBlocked();
    void BeginStepDown(bool markNewBlocks);
    // Before this gravity first writes a cell's step state after a clear. A written cell has a visit or move
    // turn, so a cell is listed once unless a refill resets it.
    void NoteStepped(BoardCell& cell) {
        if (cell.VisitTurn < 0 && cell.MoveTurn < 0) {
            if (steppedCount_ < steppedCells_.size()) {
                steppedCells_[steppedCount_] = &cell;
            }
            ++steppedCount_;
        }
    }
    void ForgetStepped() {
        steppedCount_ = 0;
        steppedListed_ = false;
        keptWalk_.reset();
    }
    // The first column from `from` on whose position in row y holds an empty cell, or `end`.
    std::int32_t NextEmpty(std::int32_t y, std::int32_t from, std::int32_t end) const {
        const std::uint32_t rest =
            from < kMaxColumns ? emptyColumns_[static_cast<std::size_t>(y)] >> from : 0u;
        return rest == 0u ? end : std::min(end, from + std::countr_zero(rest));
    }
    // The highest row that the fall or the refill pass visits.
    std::int32_t PassTop() const {
        return std::max(std::min(board_->MinSupplyY, board_->MinSupplyYWithPrev), 0);
    }
    // The lowest row from `top` down that the passes visit and that holds an empty position; top - 1 when
    // none does.
    std::int32_t LowestEmptyRow(std::int32_t top) const {
        std::int32_t y = std::min(board_->ActiveY1, board_->SizeY) - 1;
        while (y >= top && emptyColumns_[static_cast<std::size_t>(y)] == 0) {
            --y;
        }
        return std::max(y, top - 1);
    }
    void NoteEmpty(BoardPoint p, bool empty) {
        std::uint32_t& row = emptyColumns_[static_cast<std::size_t>(p.Y)];
        row = empty ? row | (1u << p.X) : row & ~(1u << p.X);
    }
    // A block moved from `from` into the empty position `to`: the empty cell now stands at `from`.
    void NoteMoved(BoardPoint from, BoardPoint to) {
        NoteEmpty(to, false);
        NoteEmpty(from, true);
        // A block from outside the marked positions may carry any new-block mark into them, so the next
        // walk visits every row.
        if (from.X >= markX1_ || from.Y >= markY1_) {
            keptWalk_.reset();
        }
    }
    // What a line of three asks of a block: its match colour, or none when it cannot line up.
    static constexpr std::int32_t kNoLineKey = -1;
    // A matchable block is a match candidate, and a block whose match type is a colour is a match candidate
    // of a colour: of what makes it matchable, only its position, flags and level are left to ask.
    static std::int32_t LineKeyOf(const BoardCell& cell) {
        const BlockType colour = cell.GetMatchType();
        return IsColourBlockType(colour) && OccupiesPosition(cell.BlockType) && !cell.Matched &&
                       !cell.PropBroken && cell.Level != kMaxMergeLevel
                   ? static_cast<std::int32_t>(colour)
                   : kNoLineKey;
    }
    // Whether the block at (x, y) lines up three with its neighbours in the active area, from the line key
    // of each position; every neighbour is read once, the far ones only behind a near one.
    template <typename KeyAt>
    bool LineOfThreeAt(std::int32_t x, std::int32_t y, KeyAt keyAt) const {
        if (!IsOnBoard(x, y)) {
            return false;
        }
        const std::int32_t key = keyAt(x, y);
        if (key == kNoLineKey) {
            return false;
        }
        const auto same = [&](std::int32_t px, std::int32_t py) {
            return board_->IsInActiveArea(px, py) && IsOnBoard(px, py) && keyAt(px, py) == key;
        };
        const bool left = same(x - 1, y);
        const bool right = same(x + 1, y);
        if ((left && (right || same(x - 2, y))) || (right && same(x + 2, y))) {
            return true;
        }
        const bool up = same(x, y - 1);
        const bool down = same(x, y + 1);
        return (up && (down || same(x, y - 2))) || (down && same(x, y + 2));
    }
    bool IsOnBoard(std::int32_t x, std::int32_t y) const {
        return x >= 0 && x < board_->SizeX && y >= 0 && y < board_->SizeY;
    }
    // The stage start's line removal checks every position twice and again after each exchange. So each
    // position's line key is read once into a grid with a border of two positions, where a position outside
    // the active area (or off the board) holds no key: a check then reads its neighbours without a bounds
    // check, and answers as LineOfThreeAt. The checked block's own key is kept apart, as a position outside
    // the active area still lines up with two inside it.
    static constexpr std::int32_t kLineBorder = 2;
    void ReadLineKeys();
    std::size_t LineKeyIndex(std::int32_t x, std::int32_t y) const {
        return static_cast<std::size_t>(y + kLineBorder) * lineKeyStride_ +
               static_cast<std::size_t>(x + kLineBorder);
    }
    bool LinesUpAt(std::size_t at, std::int32_t key) const {
        if (key == kNoLineKey) {
            return false;
        }
        const std::int32_t* near = lineKeys_.data() + at;
        const auto stride = static_cast<std::ptrdiff_t>(lineKeyStride_);
        const bool left = near[-1] == key;
        const bool right = near[1] == key;
        if ((left && (right || near[-2] == key)) || (right && near[2] == key)) {
            return true;
        }
        const bool up = near[-stride] == key;
        const bool down = near[stride] == key;
        return (up && (down || near[-2 * stride] == key)) || (down && near[2 * stride] == key);
    }
    // The entry a spawn at (x, y) takes, where it stands in its rule or, from the queue, in queuedPick_.
    const BlockSpawnEntry* PickEntry(std::int32_t x, std::int32_t y, bool useQueue);
    const BlockSpawnEntry* PickFromRule(SpawnMode mode, std::int32_t x, std::int32_t y) const;
    void DropSpawnRules();
    // The spawn table a reroll at (x, y) takes its candidates from; nullptr when it has none.
    const BlockSpawnRule* RerollRuleAt(std::int32_t x, std::int32_t y) const;
    bool DrawsExchanges() const;
    // order_ over count entries, shuffled by the configured number of drawn exchanges.
    void ShuffleCandidateOrder(std::size_t count);
    // The same draws as a shuffle, for a reroll that no longer needs the order.
    void SkipShuffleDraws();
    void FillInitialBoard();
    bool IsFinishTime() const { return session_ != nullptr && session_->IsFinishTime(); }

    IRandomSource* random_ = nullptr;
    BoardModel* board_ = nullptr;
    IBoardRulesSession* session_ = nullptr;
    const BoardRulesSettings* settings_ = nullptr;
    IRulesEventLog* eventLog_ = nullptr;
    BoardRulesSettings defaultSettings_;
    std::vector<std::uint32_t> order_;  // a reroll's spawn entries in the order they are tried
    // While the stage start removes lines: the line keys its neighbours see (ReadLineKeys) and each
    // position's own, row after row.
    std::vector<std::int32_t> lineKeys_;
    std::size_t lineKeyStride_ = 0;
    std::vector<std::int32_t> ownLineKeys_;
    std::vector<std::unique_ptr<BlockSpawnRule>> spawnRules_;
    // Rules of an earlier stage, emptied again when a stage adds rules: a shelved gravity allocates none.
    std::vector<std::unique_ptr<BlockSpawnRule>> idleRules_;
    std::deque<BlockSpawnEntry> queuedEntries_;
    BlockSpawnEntry queuedPick_;

    // Only an empty position can take a block, so the passes visit those alone: for each row, a bit per
    // column that holds an empty cell, kept up through every move and spawn of a step-down.
    static constexpr std::int32_t kMaxColumns = 32;
    static_assert(BoardModel::kMaxSizeX <= kMaxColumns);
    std::array<std::uint32_t, BoardModel::kMaxSizeY> emptyColumns_{};
    Grid grid_;  // read as each step-down begins
    // The cells a reserved chain blocked in this turn, so that only they are cleared after it; when more
    // were blocked than there is room for, every cell is cleared.
    std::array<BoardCell*, 64> blockedCells_{};
    std::size_t blockedCount_ = 0;
    // The cells whose step state this gravity wrote since its last clear. They are all that need clearing
    // while the list has kept up (steppedListed_, no overflow) and the board's StepStateResets still
    // stands at ownResets_, that is while nothing else may have written step state.
    std::array<BoardCell*, 256> steppedCells_{};
    std::size_t steppedCount_ = 0;
    std::uint32_t ownResets_ = 0;
    bool steppedListed_ = false;

    // What a step-down's first walk over the cells needs to know of the board; while it stays the same from
    // one step-down to the next, the walk visits only the rows that may have changed (BeginStepDown).
    struct StartWalk {
        std::uint64_t Epoch = 0;
        std::int32_t SizeX = 0;
        std::int32_t SizeY = 0;
        std::int32_t NewX1 = 0;
        std::int32_t NewY1 = 0;
        std::uint32_t StepStateResets = 0;
        bool operator==(const StartWalk&) const = default;
    };
    std::optional<StartWalk> keptWalk_;
    std::uint64_t walkedAt_ = 0;  // the change log's count when the last step-down ended
    // The positions the last walk marked new blocks in: x below markX1_, y below markY1_.
    std::int32_t markX1_ = 0;
    std::int32_t markY1_ = 0;
    // The records that the last step-down may have left needing the next walk wherever they now stand: those
    // made a step before, whose made flag clears, and those marked new, empty then and perhaps filled since.
    // When they do not fit, the next walk visits every row.
    std::array<BoardCell*, 64> madeCells_{};
    std::size_t madeCount_ = 0;
    std::array<BoardCell*, 256> markedCells_{};
    std::size_t markedCount_ = 0;
};

}  // namespace kx

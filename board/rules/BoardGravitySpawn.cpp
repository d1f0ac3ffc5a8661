/*
 * Picks the blocks that enter the board and puts them in place, both when a stage starts and while
 * blocks fall. A pick takes the front of the queue first, then the table of the position, then the
 * global table, where a weighted random draw decides. The stage start fills the open positions and
 * then swaps blocks until no line of three is left or ten attempts are used up. During play, the
 * refill writes new blocks into empty supply positions, and a later reroll may swap some of those
 * to break matches they form. The order of random draws is part of the result, so adding or moving
 * a draw changes every later one.
 */
#include <algorithm>
#include <utility>

#include "board/rules/BoardGravity.h"

namespace kx {

namespace {
// The bitwise OR is zero exactly when all six values are zero, so one comparison also catches
// negative values: 0 | 0 | 3 gives 3, and the cell counts as holding values.
bool HoldsLevelValues(const BoardCell& cell) {
    return (cell.Level | cell.ShownLevel | cell.Value2 | cell.ShownValue2 | cell.Value3 | cell.ShownValue3) !=
           0;
}

// Hands over only the eight block values; the entry's rate and Forced mark do not reach the cell.
void SetBlockFrom(BoardCell& cell, const BlockSpawnEntry& entry) {
    cell.SetBlock(entry.BlockType, entry.GimmickType, entry.PropType, entry.GimmickHp, entry.PropHp,
                  entry.Level, entry.Value2, entry.Value3);
}
}  // namespace

// The rule is owned through a pointer of its own, so the returned address survives growth of the
// list. After DropSpawnRules the same object may come back here for another position, so callers
// must not keep the address beyond that.
BlockSpawnRule* BoardGravity::AddSpawnRule(SpawnMode mode, std::int32_t x, std::int32_t y) {
    if (idleRules_.empty()) {
        spawnRules_.push_back(std::make_unique<BlockSpawnRule>());
    } else {
        spawnRules_.push_back(std::move(idleRules_.back()));
        idleRules_.pop_back();
        // A reused rule still carries the table of its earlier use, so it is emptied before Init
        // gives it the new mode and position.
        spawnRules_.back()->Clear();
        spawnRules_.back()->TotalRate = 0.0f;
    }
    spawnRules_.back()->Init(mode, x, y);
    return spawnRules_.back().get();
}

void BoardGravity::DropSpawnRules() {
    for (auto& rule : spawnRules_) {
        idleRules_.push_back(std::move(rule));
    }
    // The moves above leave null pointers behind, which FindSpawnRule would dereference, so the
    // list must be emptied before any lookup.
    spawnRules_.clear();
}

// The first fitting rule in order of adding wins. AddSpawnRule does not look for duplicates, so a
// second rule for the same mode and position is stored but not found here.
BlockSpawnRule* BoardGravity::FindSpawnRule(SpawnMode mode, std::int32_t x, std::int32_t y) const {
    for (const auto& rule : spawnRules_) {
        if (rule->Mode == mode && (mode == SpawnMode::Global || (rule->X == x && rule->Y == y))) {
            return rule.get();
        }
    }
    return nullptr;
}

void BoardGravity::ResetSpawnRules() {
    for (const auto& rule : spawnRules_) {
        rule->ResetState();
    }
}

bool BoardGravity::QueueSpawnEntry(BlockType blockType, GimmickType gimmickType, PropType propType,
                                   std::int32_t gimmickHp, std::int32_t propHp, std::int32_t level,
                                   std::int32_t value2, std::int32_t value3) {
    BlockSpawnEntry entry;
    // Mode and rate have no effect on a queued entry: the queue is served strictly in order and
    // its entries are not weighed against each other.
    entry.Set(SpawnMode::Global, blockType, gimmickType, propType, gimmickHp, propHp, level, value2, value3,
              0.0f);
    queuedEntries_.push_back(entry);
    return true;
}

// Returns a copy, so the result stays valid when a later pick overwrites queuedPick_. A successful
// pick is not a mere look: it uses up a queued entry or a random draw.
std::optional<BlockSpawnEntry> BoardGravity::PickSpawnEntry(std::int32_t x, std::int32_t y, bool useQueue) {
    const BlockSpawnEntry* entry = PickEntry(x, y, useQueue);
    return entry != nullptr ? std::optional<BlockSpawnEntry>(*entry) : std::nullopt;
}

// The returned pointer refers to queuedPick_ or into a rule's table, so it must be used before the
// next pick from the queue or any change to the rules.
const BlockSpawnEntry* BoardGravity::PickEntry(std::int32_t x, std::int32_t y, bool useQueue) {
    if (useQueue && !queuedEntries_.empty()) {
        // The entry is copied out before pop_front destroys it; the copy is what the caller reads.
        queuedPick_ = queuedEntries_.front();
        queuedEntries_.pop_front();
        queuedPick_.Forced = true;
        return &queuedPick_;
    }
    // With a single rule, or at finish time, the search per position is skipped. A manual rule
    // that is absent or has no entries gives nullptr without drawing, and the global table is
    // asked instead.
    if (spawnRules_.size() > 1 && !IsFinishTime()) {
        if (const BlockSpawnEntry* entry = PickFromRule(SpawnMode::Manual, x, y)) {
            return entry;
        }
    }
    return PickFromRule(SpawnMode::Global, x, y);
}

// Chance is proportional to rate. With rates 2, 3 and 5 the total is 10; a draw of 4 passes the
// first sum, 2, and stops at the second, 5, so the second entry is taken.
const BlockSpawnEntry* BoardGravity::PickFromRule(SpawnMode mode, std::int32_t x, std::int32_t y) const {
    const BlockSpawnRule* rule = FindSpawnRule(mode, x, y);
    if (rule == nullptr || rule->Entries.empty() || random_ == nullptr) {
        return nullptr;
    }
    // Summed in the same order as the loop below, so the last running sum matches this total and a
    // draw up to it finds an entry.
    float total = 0.0f;
    for (const BlockSpawnEntry& entry : rule->Entries) {
        total += entry.Rate;
    }
    const float draw = random_->NextFloat(total);
    float sum = 0.0f;
    for (const BlockSpawnEntry& entry : rule->Entries) {
        sum += entry.Rate;
        if (sum >= draw) {
            return &entry;
        }
    }
    return nullptr;
}

// For a single spawn outside the passes: it records no fall path or move turn and leaves
// emptyColumns_ as it is. Returns nullptr when the position is off the board, occupied or kept
// empty, or when no entry comes.
BoardCell* BoardGravity::SpawnInto(std::int32_t x, std::int32_t y) {
    if (board_ == nullptr || !IsEmptyFillable(x, y)) {
        return nullptr;
    }
    BoardCell* cell = board_->GetCell(x, y);
    return SpawnAt(*cell, x, y) ? cell : nullptr;
}

bool BoardGravity::SpawnAt(BoardCell& cell, std::int32_t x, std::int32_t y) {
    // The entry is read where it stands rather than copied: every spawn of a refill picks one. The pick
    // reads nothing of the cell, so the cell is reset together with taking the entry's block.
    const BlockSpawnEntry* entry = PickEntry(x, y, true);
    if (entry == nullptr) {
        cell.Reset();
        return false;  // no spawn table: the position stays empty
    }
    cell.ResetToBlock(*entry);
    // Cleared after the reset, so that it holds for the finished block. RerollNewBlockMatches
    // handles only cells marked new and therefore leaves queued blocks as they were ordered.
    if (entry->Forced) {
        cell.IsNewBlock = false;
    }
    return true;
}

// Gives each open supply position at most one block per call, from the lowest row up and from left
// to right, which also fixes the order in which queue entries and draws are used. Returns whether
// any block came.
bool BoardGravity::RefillPass(std::int32_t turn) {
    const Grid grid = grid_;
    bool any = false;
    const std::int32_t end = grid.SizeX;
    const std::int32_t top = std::max(board_->MinSupplyY, 0);
    for (std::int32_t y = std::min(grid.ActiveY1, grid.SizeY) - 1; y >= top; --y) {
        for (std::int32_t x = NextEmpty(y, 0, end); x < end; x = NextEmpty(y, x + 1, end)) {
            const std::size_t i = grid.IndexOf({x, y});
            const CellLayout& layout = *grid.Layouts[i];
            BoardCell& cell = *grid.Cells[i];
            // Only an empty supply position that no moving walk keeps empty takes a new block.
            if (layout.Supply != SupplyType::Normal || cell.BlockType != BlockType::Empty ||
                layout.MovingWalk == MovingWalkType::NotFill) {
                continue;
            }
            const bool spawned = SpawnAt(cell, x, y);
            // The bit follows the cell's actual type rather than the spawn result, so it stays
            // right even if the entry itself held an empty block.
            NoteEmpty({x, y}, cell.BlockType == BlockType::Empty);
            if (!spawned) {
                continue;
            }
            // Must come after the spawn, which resets the cell, and before MoveTurn is set:
            // NoteStepped lists a cell only while both its turns are negative.
            NoteStepped(cell);
            // The segment starts at the upstream position, which for the top row of a default fall
            // lies above the board, so the block is shown coming in from there.
            cell.AddFallPathSegment(turn, layout.Upstream, {x, y}, layout.FallDir, layout.FallDir, false, -1,
                                    false, PipeType::None);
            cell.MoveTurn = turn;
            cell.StepBlocked = false;
            any = true;
        }
    }
    return any;
}

void BoardGravity::SettleInitialBoard() {
    if (board_ == nullptr) {
        return;
    }
    FillInitialBoard();
    // Removing one line can form another, hence the repeats. The limit ends the loop on boards
    // where a line cannot be broken, such as one made of gimmick blocks; such a line then stays.
    for (int attempt = 0; attempt < 10 && !RemoveInitialMatches(); ++attempt) {
    }
    // A position left without a block holds no values. Most already hold none (the set-up resets every cell),
    // and a cell left as it was stamps no row that the searches would then read again.
    for (BoardCell* cell : board_->Cells) {
        if ((cell->BlockType == BlockType::Empty || cell->BlockType == BlockType::None) &&
            HoldsLevelValues(*cell)) {
            cell->SetLevelValues(0, 0, 0);
        }
    }
}

// Goes row by row from the top left, so queued entries land in that order: with A and B queued and
// the first two positions open, A goes left and B right. Blocks already placed are kept.
void BoardGravity::FillInitialBoard() {
    // The bounds are read once (a cell's writes could alias them), and positions off the board hold nothing.
    const std::int32_t sizeX = board_->SizeX;
    const std::int32_t x0 = std::max(board_->ActiveX0, 0);
    const std::int32_t y0 = std::max(board_->ActiveY0, 0);
    const std::int32_t y1 = std::min(board_->ActiveY1, board_->SizeY);
    const std::size_t layoutCount = board_->Layouts.size();
    for (std::int32_t y = y0; y < y1; ++y) {
        for (std::int32_t x = x0; x < sizeX; ++x) {
            const std::size_t i =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(sizeX) + static_cast<std::size_t>(x);
            BoardCell* cell = board_->Cells[i];
            const CellLayout* layout = i < layoutCount ? board_->Layouts[i] : nullptr;
            if (cell == nullptr || layout == nullptr || layout->MovingWalk == MovingWalkType::NotFill ||
                (cell->BlockType != BlockType::Empty && cell->BlockType != BlockType::None)) {
                continue;
            }
            if (const BlockSpawnEntry* entry = PickEntry(x, y, true)) {
                SetBlockFrom(*cell, *entry);
            }
        }
    }
}

// One attempt at breaking all lines; returns true when none is left. The keys are read afresh at
// each call and must then follow every block change made here.
bool BoardGravity::RemoveInitialMatches() {
    ReadLineKeys();
    // Positions off the board hold no block to check.
    const std::int32_t x0 = std::max(board_->ActiveX0, 0);
    const std::int32_t y0 = std::max(board_->ActiveY0, 0);
    const std::int32_t y1 = std::min(board_->ActiveY1, board_->SizeY);
    const std::int32_t x1 = board_->SizeX;
    // When the neighbours see every position of the pass, a line left at its end runs through the last of
    // its positions the pass visited, which already lined up there when visited: unless the pass left such
    // a position lined up, no line is left and the check after the pass has nothing to find.
    bool leftLined = board_->ActiveX1 < x1;
    for (std::int32_t y = y0; y < y1; ++y) {
        for (std::int32_t x = x0; x < x1; ++x) {
            const std::size_t own =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(x1) + static_cast<std::size_t>(x);
            const std::size_t at = LineKeyIndex(x, y);
            // Only a position with a key, that is with a matchable candidate block, lines up.
            if (!LinesUpAt(at, ownLineKeys_[own])) {
                continue;
            }
            BoardCell* cell = board_->Cells[own];
            const BlockSpawnRule* rule = cell->IsGimmick() ? nullptr : RerollRuleAt(x, y);
            // A gimmick block, or one without a spawn table, stays as it is. Its line may still be
            // broken by a neighbour visited later, so this only calls for the final check.
            if (rule == nullptr) {
                leftLined = true;
                continue;
            }
            const bool seen = board_->IsInActiveArea(x, y);
            ShuffleCandidateOrder(rule->Entries.size());
            // Entries are tried until the line breaks. If none breaks it, the last one tried
            // remains in the cell.
            for (std::size_t i = 0; i < order_.size() && LinesUpAt(at, ownLineKeys_[own]); ++i) {
                SetBlockFrom(*cell, rule->Entries[order_[i]]);
                const std::int32_t key = LineKeyOf(*cell);
                ownLineKeys_[own] = key;
                // A position outside the active area must stay without a key in the shared grid,
                // or its neighbours would start to line up with it.
                if (seen) {
                    lineKeys_[at] = key;
                }
            }
            leftLined = leftLined || LinesUpAt(at, ownLineKeys_[own]);
        }
    }
    if (!leftLined) {
        return true;
    }
    for (std::int32_t y = y0; y < y1; ++y) {
        for (std::int32_t x = x0; x < x1; ++x) {
            const std::size_t own =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(x1) + static_cast<std::size_t>(x);
            if (LinesUpAt(LineKeyIndex(x, y), ownLineKeys_[own])) {
                return false;
            }
        }
    }
    return true;
}

// Must run before any use of LineKeyIndex, as it sets the stride. On a board 9 wide the stride is
// 13 and position (0, 0) stands at index 2 * 13 + 2 = 28, which leaves two keyless entries on each
// side.
void BoardGravity::ReadLineKeys() {
    const std::int32_t sizeX = board_->SizeX;
    const std::int32_t sizeY = board_->SizeY;
    lineKeyStride_ = static_cast<std::size_t>(sizeX + 2 * kLineBorder);
    lineKeys_.assign(lineKeyStride_ * static_cast<std::size_t>(sizeY + 2 * kLineBorder), kNoLineKey);
    const std::size_t count = static_cast<std::size_t>(sizeX) * static_cast<std::size_t>(sizeY);
    ownLineKeys_.resize(count);
    const std::size_t cellCount = std::min(count, board_->Cells.size());
    for (std::size_t own = 0; own < count; ++own) {
        const BoardCell* cell = own < cellCount ? board_->Cells[own] : nullptr;
        ownLineKeys_[own] = cell != nullptr ? LineKeyOf(*cell) : kNoLineKey;
    }
    // The neighbours see the active area's keys alone, row by row.
    const BoardModel::Area area = board_->ActiveAreaOnBoard();
    // The test on X also guards the copy: an empty area could otherwise give it a range that ends
    // before it starts.
    for (std::int32_t y = area.Y0; y < area.Y1 && area.X0 < area.X1; ++y) {
        const auto row = ownLineKeys_.begin() + static_cast<std::ptrdiff_t>(y) * sizeX;
        std::copy(row + area.X0, row + area.X1,
                  lineKeys_.begin() + static_cast<std::ptrdiff_t>(LineKeyIndex(area.X0, y)));
    }
}

// Reads the cells as they now stand rather than the key grid, so it does not depend on
// ReadLineKeys. The board must be set.
bool BoardGravity::IsInLineOfThree(std::int32_t x, std::int32_t y) const {
    return LineOfThreeAt(x, y, [this](std::int32_t px, std::int32_t py) {
        const BoardCell* cell = board_->GetCell(px, py);
        return cell != nullptr ? LineKeyOf(*cell) : kNoLineKey;
    });
}

// Chooses between tables as PickEntry does, but without queue or draw. A returned rule has at
// least one entry.
const BlockSpawnRule* BoardGravity::RerollRuleAt(std::int32_t x, std::int32_t y) const {
    const BlockSpawnRule* rule = nullptr;
    if (spawnRules_.size() < 2 || IsFinishTime()) {
        rule = FindSpawnRule(SpawnMode::Global);
    } else {
        rule = FindSpawnRule(SpawnMode::Manual, x, y);
        if (rule == nullptr || rule->Entries.empty()) {
            rule = FindSpawnRule(SpawnMode::Global);
        }
    }
    return rule != nullptr && !rule->Entries.empty() ? rule : nullptr;
}

// Shared by the shuffle and its skipping counterpart, so both agree on when nothing is drawn.
bool BoardGravity::DrawsExchanges() const {
    return settings_->MaxRefulldownCheckCount >= 1 && random_ != nullptr;
}

// Every entry appears once and its rate plays no part. Without exchanges the order is simply that
// of the table: 0, 1, 2 for three entries.
void BoardGravity::ShuffleCandidateOrder(std::size_t count) {
    order_.resize(count);
    for (std::size_t i = 0; i < order_.size(); ++i) {
        order_[i] = static_cast<std::uint32_t>(i);
    }
    if (!DrawsExchanges()) {
        return;
    }
    random_->ShuffleByExchanges(order_, settings_->MaxRefulldownCheckCount);
}

void BoardGravity::SkipShuffleDraws() {
    if (DrawsExchanges()) {
        // Two draws stand for each exchange, so a setting of 5 skips 10. This must stay equal to
        // what ShuffleByExchanges uses up.
        random_->Skip(2 * static_cast<std::size_t>(settings_->MaxRefulldownCheckCount));
    }
}

// False means only that there were no results or no board; true does not mean that a block
// changed.
bool BoardGravity::RerollNewBlockMatches(std::span<const MatchShapeResult> results,
                                         const MatchFinder& finder) {
    if (results.empty() || board_ == nullptr) {
        return false;
    }
    const float chance = session_ != nullptr ? session_->GetSpawnMatchChance() : 0.0f;
    if (chance <= 0.0f || random_ == nullptr) {
        return true;  // no result draws
    }
    for (const MatchShapeResult& result : results) {
        if (result.Shape == MatchShapeType::MaxCount || result.Count() == 0) {
            continue;
        }
        // One draw decides for the whole shape: at a chance of 0.3, a draw of 0.5 leaves it alone
        // and a draw of 0.2 goes on to reroll its new blocks.
        if (random_->NextFloat(1.0f) > chance) {
            continue;
        }
        for (const BoardPoint q : result.Cells) {
            BoardCell* cell = board_->GetCell(q.X, q.Y);
            // Only blocks that are new and have a recorded fall are swapped; blocks that were
            // already on the board keep their type.
            if (cell == nullptr || !cell->IsNewBlock || !cell->IsMatchable() || !cell->IsMatchCandidate() ||
                cell->FallPath.empty()) {
                continue;
            }
            const BlockSpawnRule* rule = RerollRuleAt(q.X, q.Y);
            if (rule == nullptr) {
                continue;
            }
            // Once an earlier reroll broke the shape, the exchanges are still drawn, keeping every later draw
            // in its place, but their order would never be read.
            if (!finder.HasShapeAt(cell, q)) {
                SkipShuffleDraws();
                continue;
            }
            ShuffleCandidateOrder(rule->Entries.size());
            for (const std::uint32_t index : order_) {
                // The entry is written before the test, because the finder judges the cell as it
                // stands. When every entry still forms a shape, the last one tried stays.
                SetBlockFrom(*cell, rule->Entries[index]);
                if (!finder.HasShapeAt(cell, q)) {
                    break;
                }
            }
        }
    }
    return true;
}

}  // namespace kx

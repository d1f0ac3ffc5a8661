/*
 * Applies hits to gimmicks and props and carries out what those hits set off. A hit takes hit
 * points first; the destroy step then records the cell for display and either clears its prop,
 * resets it or leaves it standing, depending on the points left. Power plants and transmission
 * towers are charged by hits and fire later, through ProcessPendingMakes, raising the level of
 * other blocks. Game state changes whether or not renderManager_ hands out a record, so each
 * record is tested before use. The work lists are members that are cleared and refilled, so their
 * contents count for one step at a time.
 */
#include "board/rules/MatchResolver.h"

#include <algorithm>

namespace kx {

namespace {
// Upper limit on the blocks one tower raises each time it fires; with fewer candidates it raises
// those there are.
constexpr std::int32_t kTowerRaiseCount = 5;
}  // namespace

// Passes a hit from this block to what stands beside it. The block must be movable and free of
// props, and a gimmick passes hits on only if IsVezidErereBlock accepts it.
void MatchResolver::HitNeighbours(BoardCell* cell, float delay) {
    if (cell == nullptr || !cell->IsMovableBlock() || (cell->IsGimmick() && !cell->IsVezidErereBlock()) ||
        cell->HasProp()) {
        return;
    }
    CollectHitNeighbours(*cell);
    if (neighbours_.empty() && propNeighbours_.empty()) {
        return;
    }
    hitCells_.clear();
    // Gimmicks come first and props second, each with its own destroy pass, because hitCells_
    // serves both. A gimmick under ice can be in both lists but loses one point at most:
    // HitGimmick refuses a cell with a prop, and HitProp refuses one without.
    for (BoardCell* neighbour : neighbours_) {
        if (HitGimmick(neighbour, delay)) {
            hitCells_.push_back(neighbour);
        }
    }
    DestroyCells(hitCells_, delay);

    hitCells_.clear();
    for (BoardCell* neighbour : propNeighbours_) {
        if (HitProp(neighbour)) {
            hitCells_.push_back(neighbour);
        }
    }
    DestroyCells(hitCells_, delay);
}

// Both kinds in one look at the four neighbours, left, right, up and down, as the finder collects them; only
// those a hit can land on (not matched, a gimmick with hit points or a bubble or ice), so that a block with
// none beside it, as most have, goes no further. Whether a hit lands can be asked before any is made: a hit
// changes only its own cell, a gimmick that takes one holds no prop, and destroying it changes no other cell.
void MatchResolver::CollectHitNeighbours(const BoardCell& cell) {
    neighbours_.clear();
    propNeighbours_.clear();
    // The active area clamped to the board, in locals: the pushes below could otherwise alias the board and
    // force its fields to be read again for every neighbour.
    const BoardModel& board = *board_;
    const BoardModel::Area area = board.ActiveAreaOnBoard();
    BoardCell* const* cells = board.Cells.data();
    const auto sizeX = static_cast<std::size_t>(board.SizeX);
    const auto take = [&](std::int32_t x, std::int32_t y) {
        if (x < area.X0 || x >= area.X1 || y < area.Y0 || y >= area.Y1) {
            return;
        }
        // Cells are stored row by row: on a board 9 wide, x = 2 and y = 3 give index 2 + 3 * 9 =
        // 29. The bounds test above must come first, since this access has no check of its own.
        BoardCell* neighbour = cells[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * sizeX];
        if (neighbour == nullptr || neighbour->Matched) {
            return;
        }
        if (neighbour->IsGimmick() && neighbour->IsHpGimmick()) {
            neighbours_.push_back(neighbour);
        }
        if (neighbour->HasBubbleOrIce()) {
            propNeighbours_.push_back(neighbour);
        }
    };
    const BoardPoint p = cell.Position;
    take(p.X - 1, p.Y);
    take(p.X + 1, p.Y);
    take(p.X, p.Y - 1);
    take(p.X, p.Y + 1);
}

// Takes one point off the prop. True means that the hit landed, not that the prop broke: from 2
// points the first hit leaves 1 and the second marks it broken. Removing the prop is left to
// FinishDestroyedCell, so callers must follow up with a destroy call.
bool MatchResolver::HitProp(BoardCell* cell) {
    if (cell == nullptr || !cell->HasProp() || cell->PropHp < 1) {
        return false;
    }
    cell->AddPropHp(-1);
    if (cell->PropHp < 1) {
        cell->SetPropBroken(true);
    }
    return true;
}

// Takes one hit on a bare gimmick. It returns true even when CanBeHit refuses the damage, because
// the hit still charges a tower or plant; the destroy call that follows then finds hit points left
// and keeps the cell.
bool MatchResolver::HitGimmick(BoardCell* cell, float delay) {
    if (cell == nullptr || cell->HasProp() || !cell->IsGimmick() || cell->PresentBoxTriggered ||
        cell->GimmickHp < 1) {
        return false;
    }
    if (cell->CanBeHit()) {
        cell->AddGimmickHp(-1);
        if (cell->GimmickHp < 1) {
            // The last point marks the cell as matched. A brick is counted here, while its data is
            // still in the cell. A present box is flagged instead, which turns away further hits
            // and keeps FinishDestroyedCell from resetting it until OpenAllPresentBoxes clears the
            // flag.
            cell->SetMatched(true);
            if (cell->GimmickType == GimmickType::G_Brick) {
                CountMissionBlock(cell, delay, false, 0);
                AddGradePoint(cell->Level, delay);
            } else if (cell->GimmickType == GimmickType::G_PresentBox) {
                cell->PresentBoxTriggered = true;
            }
        }
        if (auto record = renderManager_->GetPlayedDirectData<DirectGimmickHitData>()) {
            record->Delay = delay;
            // Taken after the point is gone, so the snapshot carries the new hit points.
            record->Set(BlockSnapshot::Create(*cell, 0.0f));
            Queue(std::move(record));
        }
    }
    ChargeGimmick(cell, delay);
    return true;
}

// The two kinds count in opposite directions. A tower goes down by one per hit, so a shown level
// of 3 reaches 0 after three hits and stays there until it fires. A plant goes from 0 to 1 on its
// first hit and ignores more until FirePowerPlants sets it back.
void MatchResolver::ChargeGimmick(BoardCell* cell, float delay) {
    bool changed = false;
    if (cell->GimmickType == GimmickType::G_TransmissionTower) {
        if (cell->ShownLevel >= 1) {
            cell->SetShownLevel(cell->ShownLevel - 1);
            changed = true;
        }
    } else if (cell->GimmickType == GimmickType::G_Powerplant) {
        if (cell->ShownLevel == 0) {
            // Listed before the level changes, so this snapshot still shows level 0. The test for
            // 0 also keeps a plant from being listed twice before it fires.
            chargedPowerPlants_.push_back(BlockSnapshot::Create(*cell, 0.0f));
            cell->SetShownLevel(1);
            changed = true;
        }
    }
    if (!changed) {
        return;
    }
    if (auto record = renderManager_->GetPlayedDirectData<DirectGimmickTransmissionTowerDecValueData>()) {
        record->Delay = delay;
        record->Set(BlockSnapshot::Create(*cell, 0.0f));
        Queue(std::move(record));
    }
}

// A plain block is destroyed only when no prop or gimmick took the hit: a skill hit on an iced block removes
// the ice and leaves the block.
bool MatchResolver::HitCell(BoardCell* cell, float delay, bool) {
    if (cell == nullptr) {
        return false;
    }
    bool result = false;
    if (cell->HasProp() && cell->PropHp > 0) {
        // The count is copied because HitProp lowers PropHp while the loop runs; testing the field
        // itself would stop about halfway.
        const std::int32_t hits = cell->PropHp;
        bool landed = false;
        for (std::int32_t i = 0; i < hits; ++i) {
            // The call stands on the left of the or, so it runs on every round. The other way
            // round, the first landed hit would skip the remaining ones.
            landed = HitProp(cell) || landed;
        }
        if (landed) {
            // The prop branch of FinishDestroyedCell does not touch the match flag, so it is
            // cleared here for the block that stays.
            cell->SetMatched(false);
            DestroyCell(cell, delay);
            result = true;
        }
    }
    // Not an else: once the prop is gone, a gimmick under it takes its own hits in the same call.
    if (cell->IsGimmick() && cell->GimmickHp > 0) {
        const std::int32_t hits = cell->GimmickHp;
        bool landed = false;
        for (std::int32_t i = 0; i < hits; ++i) {
            landed = HitGimmick(cell, delay) || landed;
        }
        if (landed) {
            DestroyCell(cell, delay);
            result = true;
        }
    }
    if (!result && cell->IsPlainBlock()) {
        cell->SetMatched(false);
        DestroyBlock(cell, delay);
        return true;
    }
    return result;
}

void MatchResolver::DestroyBlock(BoardCell* cell, float delay) {
    if (cell == nullptr) {
        return;
    }
    if (auto record = renderManager_->GetPlayedDirectData<DirectBlockDestroyListData>()) {
        record->Delay = delay;
        record->AddBlock(BlockSnapshot::Create(*cell, 0.0f));
        Queue(std::move(record));
    }
    // The cell is finished after its snapshot is taken, since a reset would leave nothing to show.
    FinishDestroyedCell(cell, delay);
}

void MatchResolver::DestroyCell(BoardCell* cell, float delay) {
    DestroyListedCell(cell, delay, QueueDestroyList(delay));
}

void MatchResolver::DestroyCells(const std::vector<BoardCell*>& cells, float delay) {
    if (cells.empty()) {
        return;
    }
    DirectBlockDestroyListData* record = QueueDestroyList(delay);
    for (BoardCell* cell : cells) {
        DestroyListedCell(cell, delay, record);
    }
}

// Queues the record while it is still empty and returns a pointer for filling it, so a whole list
// of cells shares one record. The queue has taken over the record, so the caller must not release
// it. Null means that nothing is to be shown, and the cells must still be finished.
DirectBlockDestroyListData* MatchResolver::QueueDestroyList(float delay) {
    if (auto taken = renderManager_->GetPlayedDirectData<DirectBlockDestroyListData>()) {
        taken->Delay = delay;
        return Queue(std::move(taken));
    }
    return nullptr;
}

void MatchResolver::DestroyListedCell(BoardCell* cell, float delay, DirectBlockDestroyListData* record) {
    if (cell == nullptr || cell->GetMatchType() == BlockType::Empty) {
        return;
    }
    if (record != nullptr) {
        record->AddBlock(BlockSnapshot::Create(*cell, 0.0f));
    }
    FinishDestroyedCell(cell, delay);
}

// Settles what a hit leaves behind. A prop shields what is under it: while it has points nothing
// changes, and when it is broken only the prop goes, unless the cell held nothing else. Without a
// prop, a gimmick with points left or a triggered present box stays, and other cells are counted
// where due and reset.
bool MatchResolver::FinishDestroyedCell(BoardCell* cell, float delay) {
    if (cell == nullptr) {
        return false;
    }
    if (cell->HasProp()) {
        if (cell->PropHp >= 1) {
            return true;
        }
        // Counted before the prop type is cleared, because afterwards the cell no longer shows
        // what was broken.
        if (cell->HasBubbleOrIce()) {
            CountMissionBlockAndReward(cell, delay, false, 0);
        }
        cell->SetPropType(PropType::None);
        cell->ClearPropHp();
        if (cell->IsLeveledBlock()) {
            AddGradePoint(cell->Level, 0.0f);
        }
        if (cell->BlockType == BlockType::OnlyProp) {
            board_->ResetCell(cell);
        }
        return true;
    }
    if ((cell->IsGimmick() && cell->GimmickHp > 0) || cell->PresentBoxTriggered) {
        return false;
    }
    if (cell->IsPlainBlock() && !cell->IsLeveledBlock()) {
        CountMissionBlockAndReward(cell, delay, false, 0);
    }
    // A reset clears the match flag at once, so only a cell that stays as it is takes one.
    if (board_->ResetCell(cell)) {
        return true;
    }
    cell->SetMatched(true);
    return false;
}

bool MatchResolver::ProcessPendingMakes() {
    // Both results are taken before they are combined, so that plants having fired does not skip
    // the towers.
    const bool plants = FirePowerPlants();
    const bool towers = FireTransmissionTowers();
    return plants || towers;
}

// Each charged plant raises by one level the leveled blocks in the 3 by 3 square around it that
// are below the maximum. Targets are gathered anew for each plant, so a block near two plants
// gains two levels unless the first one brings it to the maximum. The result is true only if some
// block was raised.
bool MatchResolver::FirePowerPlants() {
    if (chargedPowerPlants_.empty()) {
        return false;
    }
    bool did = false;
    for (const auto& plant : chargedPowerPlants_) {
        BoardCell* cell = board_->GetCell(plant->Position.X, plant->Position.Y);
        if (cell == nullptr) {
            continue;
        }
        cell->SetShownLevel(0);
        plantTargets_.clear();
        for (std::int32_t x = cell->Position.X - 1; x <= cell->Position.X + 1; ++x) {
            for (std::int32_t y = cell->Position.Y - 1; y <= cell->Position.Y + 1; ++y) {
                // At an edge the square runs off the board, for example to x = -1 for a plant in
                // column 0; the null test drops cells that GetCell does not find.
                BoardCell* target = board_->GetCell(x, y);
                if (target != nullptr && target->IsLeveledBlock() && !target->IsMaxLevelBlock()) {
                    plantTargets_.push_back(target);
                }
            }
        }
        if (plantTargets_.empty()) {
            if (auto record = renderManager_->GetPlayedDirectData<DirectGimmickChangePowerplantData>()) {
                // The plant is shown going off even without targets. Each record gets its own
                // copy, because the listed snapshot is used again for further targets and released
                // at the end.
                record->Set(BlockSnapshot::Copy(*plant), nullptr);
                Queue(std::move(record));
            }
            continue;
        }
        for (BoardCell* target : plantTargets_) {
            const std::int32_t previous = target->ShownLevel;
            target->SetLevel(previous + 1);
            // The level before the raise is passed along, since the cell already holds the new
            // one: a block shown at 2 is now 3 and is counted with 2 as its previous level.
            CountMissionBlockAndReward(target, settings_->GimmickChangeBlockTypeDuration, true, previous);
            if (auto record = renderManager_->GetPlayedDirectData<DirectGimmickChangePowerplantData>()) {
                record->Set(BlockSnapshot::Copy(*plant), BlockSnapshot::Create(*target, 0.0f));
                Queue(std::move(record));
            }
        }
        did = true;
    }
    for (auto& plant : chargedPowerPlants_) {
        BlockSnapshot::Release(std::move(plant));
    }
    chargedPowerPlants_.clear();
    plantTargets_.clear();
    return did;
}

// A tower whose full count is below 1 can never charge; letting it fire would keep every turn's chain going.
bool MatchResolver::FireTransmissionTowers() {
    if (!board_->HasTransmissionTowers()) {
        return false;
    }
    towerDirects_.clear();
    bool did = false;
    for (BoardCell* tower : board_->TransmissionTowers) {
        if (tower->ShownLevel < 1 && tower->Level >= 1) {
            // The count is restored before firing, so the tower snapshot taken in
            // FireTransmissionTower already shows it.
            tower->SyncShownLevel();
            FireTransmissionTower(tower);
            did = true;
        }
    }
    // Asked whether or not the records are played: the check clears the board's match flags.
    if (did) {
        const bool flag = CheckMatchPoints();
        // The records wait until every ready tower has fired, because they share one flag that
        // depends on the final board.
        for (auto& record : towerDirects_) {
            record->Flag = flag;
            Queue(std::move(record));
        }
        towerDirects_.clear();
    }
    return did;
}

// Raises up to five different blocks picked at random from the active area. The draws do not
// depend on the record, so the same random sequence gives the same board with or without display.
void MatchResolver::FireTransmissionTower(BoardCell* tower) {
    towerTargets_.clear();
    for (BoardCell* cell : board_->Cells) {
        if (board_->IsInActiveArea(cell->Position.X, cell->Position.Y) && cell->IsLeveledBlock() &&
            !cell->IsMaxLevelBlock()) {
            towerTargets_.push_back(cell);
        }
    }
    auto record = renderManager_->GetPlayedDirectData<DirectGimmickChangeTransmissionTowerData>();
    for (std::int32_t n = 0; n < kTowerRaiseCount && !towerTargets_.empty(); ++n) {
        // The upper bound has to be exclusive: with 4 targets the valid indexes are 0 to 3. The
        // index follows the order of the list, so gathering targets in another order changes which
        // blocks a given sequence picks.
        const std::int32_t i = random_->Range(0, static_cast<std::int32_t>(towerTargets_.size()));
        BoardCell* target = towerTargets_[static_cast<std::size_t>(i)];
        const std::int32_t previous = target->ShownLevel;
        target->SetLevel(previous + 1);
        CountMissionBlockAndReward(target, settings_->GimmickChangeBlockTypeDuration, true, previous);
        // Removing the pick keeps one firing from raising the same block twice; with 3 candidates
        // the loop ends after three rounds.
        towerTargets_.erase(towerTargets_.begin() + i);
        if (record) {
            record->AddTarget(BlockSnapshot::Create(*target, 0.0f));
        }
    }
    if (record) {
        record->SetTower(BlockSnapshot::Create(*tower, 0.0f));
        towerDirects_.push_back(std::move(record));
    }
}

void MatchResolver::OpenAllPresentBoxes() {
    // Every row down to the active area's last, column by column; the area clamped to the board so that the
    // cells are taken by index.
    const BoardModel::Area area = board_->ActiveAreaOnBoard();
    const auto stride = static_cast<std::size_t>(board_->SizeX);
    for (std::int32_t x = area.X0; x < area.X1; ++x) {
        BoardCell* const* column = board_->Cells.data() + x;
        for (std::int32_t y = 0; y < area.Y1; ++y) {
            BoardCell* cell = column[static_cast<std::size_t>(y) * stride];
            if (cell != nullptr && cell->GimmickType == GimmickType::G_PresentBox) {
                // The flag and the hit points are both cleared first, as either one would make
                // FinishDestroyedCell keep the box. This also opens boxes that were not hit
                // before.
                cell->PresentBoxTriggered = false;
                cell->SetGimmickHpClamped(0);
                DestroyCell(cell, 0.0f);
            }
        }
    }
}

// Breaks the prop in one go and leaves the block under it. The cell must not be null; with no prop
// points left, nothing happens.
void MatchResolver::HitWholeProp(BoardCell* cell) {
    const std::int32_t hits = cell->PropHp;
    bool landed = false;
    for (std::int32_t i = 0; i < hits; ++i) {
        landed = HitProp(cell) || landed;
    }
    if (landed) {
        cell->SetMatched(false);
        DestroyCell(cell, 0.0f);
    }
}

// Sweeps the board column by column, from the bottom row up. Bricks and props are settled on the
// spot, and a brick under a prop loses just the prop in this sweep. Walls and power gimmicks are
// set to zero points and destroyed together afterwards, in one shared record.
void MatchResolver::HitAllGimmicks() {
    roundCells_.clear();
    for (std::int32_t x = 0; x < board_->ActiveX1; ++x) {
        for (std::int32_t y = board_->ActiveY1 - 1; y >= board_->ActiveY0; --y) {
            BoardCell* cell = board_->GetCell(x, y);
            if (cell == nullptr) {
                continue;
            }
            if (cell->IsWallOrPowerGimmick()) {
                cell->SetGimmickHpClamped(0);
                roundCells_.push_back(cell);
            } else if (cell->GimmickType == GimmickType::G_Brick) {
                if (cell->HasProp()) {
                    HitWholeProp(cell);
                } else {
                    HitCell(cell, 0.0f, false);
                }
            } else if (cell->HasBubbleOrIce()) {
                HitWholeProp(cell);
            }
        }
    }
    DestroyCells(roundCells_, 0.0f);
    roundCells_.clear();
}

}  // namespace kx

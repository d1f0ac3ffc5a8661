#include "board/rules/MatchResolver.h"

#include <algorithm>
#include <span>

#include "board/directs/MakeSpecialBlockDirectData.h"
#include "board/directs/NoticeDirectData.h"

namespace kx {

MatchResolver::MatchResolver() {
    towerDirects_.reserve(32);
    shuffleCells_.reserve(256);
    matchedBlocks_.reserve(128);
    mergeCells_.reserve(kMaxMergeCells);
    finishCells_.reserve(128);
    makeRequests_.resize(32);
    for (PendingMake& make : makeRequests_) {
        make.Points.reserve(kMaxMergeCells);
    }
    shapeResults_.reserve(32);
    towerTargets_.reserve(16);
    chargedPowerPlants_.reserve(128);
    plantTargets_.reserve(16);
    hintPoints_.reserve(64);
    matchPoints_.reserve(32);
    rerollSquares_.reserve(32);
    movedSquares_.reserve(32);
    hintGroups_.reserve(16);
    neighbours_.reserve(4);
    propNeighbours_.reserve(4);
    hitCells_.reserve(4);
    roundCells_.reserve(256);
}

bool MatchResolver::Init(BoardModel* board, IBoardRulesSession* session, BoardGravity* gravity,
                         IRenderManager* renderManager, MatchFinder* finder, IRandomSource* random,
                         const BoardRulesSettings* settings) {
    board_ = board;
    session_ = session;
    gravity_ = gravity;
    renderManager_ = renderManager;
    finder_ = finder;
    random_ = random;
    settings_ = settings != nullptr ? settings : &defaultSettings_;
    listPool_.Init();
    return true;
}

void MatchResolver::Release() {
    ClearWorkLists();
    // Emptied, not dropped: the next stage's resolver (a shelved one is set up again) fills them again.
    for (MatchShapeResult& result : shapeResults_) {
        result.Clear();
    }
    ReleaseMatchedBlocks();
    listPool_.Release();
    board_ = nullptr;
    session_ = nullptr;
    gravity_ = nullptr;
    renderManager_ = nullptr;
    finder_ = nullptr;
    random_ = nullptr;
}

void MatchResolver::ResetTurn() {
    ClearWorkLists();
    ReleaseMatchedBlocks();
    for (std::size_t i = 0; i < makeCount_; ++i) {
        BlockSnapshot::Release(std::move(makeRequests_[i].Snapshot));
    }
    makeCount_ = 0;
    hintIndex_ = 0;
}

void MatchResolver::ClearWorkLists() {
    for (auto& snapshot : chargedPowerPlants_) {
        BlockSnapshot::Release(std::move(snapshot));
    }
    chargedPowerPlants_.clear();
    hintPoints_.clear();
    matchPoints_.clear();
    listPool_.ResetAll();
}

bool MatchResolver::ResolveSwapMerge(BoardPoint a, BoardPoint b) {
    if (board_->GetCell(a.X, a.Y) == nullptr || board_->GetCell(b.X, b.Y) == nullptr) {
        return false;
    }
    MatchColourRows& rows = Rows();
    rows.Read(*board_);
    // Merges only mark blocks as matched, so a block in no line of three before them is in none after.
    const auto inLine = [&rows](BoardPoint p) {
        return (rows.LinedRow(p.Y) >> (p.X + MatchWindow::kReach) & 1) != 0;
    };
    const bool aInLine = inLine(a);
    const bool bInLine = inLine(b);
    // Each end's square is read again only after a merge changed the rows.
    const std::uint64_t stale = rows.Version() - 1;
    KeptSquare squareA{a, stale};
    KeptSquare squareB{b, stale};
    std::int32_t made = 0;
    for (std::int32_t i = 0; i < finder_->ShapeCount() && (aInLine || bInLine); ++i) {
        const MatchShape& shape = *finder_->GetShape(i);
        if (const MatchPattern* offsets = aInLine ? FindPatternKept(shape, squareA) : nullptr) {
            MakeMerge(shape, *offsets, a, a, b, board_->GetCell(a.X, a.Y)->Level, false);
            ++made;
        }
        if (const MatchPattern* offsets = bInLine ? FindPatternKept(shape, squareB) : nullptr) {
            MakeMerge(shape, *offsets, b, b, a, board_->GetCell(b.X, b.Y)->Level, false);
            ++made;
        }
    }
    if (made > 0) {
        FlushPass();
    }
    return made > 0;
}

bool MatchResolver::ResolveMovedMerges() {
    CollectMatchPoints();
    // The shapes are tried in turn at every point, and only a merge changes the rows in between: each
    // point's square is kept until one does.
    movedSquares_.clear();
    const std::uint64_t stale = Rows().Version() - 1;
    for (const BoardPoint p : matchPoints_) {
        movedSquares_.push_back({p, stale});
    }
    std::int32_t made = 0;
    for (std::int32_t i = 0; i < finder_->ShapeCount() && !matchPoints_.empty(); ++i) {
        const MatchShape& shape = *finder_->GetShape(i);
        for (KeptSquare& square : movedSquares_) {
            const BoardPoint p = square.At;
            if (const MatchPattern* offsets = FindPatternKept(shape, square)) {
                MakeMerge(shape, *offsets, p, BoardPoint::None(), BoardPoint::None(),
                          board_->GetCell(p.X, p.Y)->Level, true);
                ++made;
            }
        }
    }
    if (made > 0) {
        FlushPass();
    }
    return made > 0;
}

const MatchPattern* MatchResolver::FindPatternKept(const MatchShape& shape, KeptSquare& square) const {
    const MatchColourRows& rows = Rows();
    if (square.Version != rows.Version()) {
        square.Colour = rows.MatchableColourAt(square.At);
        square.Window =
            square.Colour == BlockType::None ? MatchWindow{} : rows.MatchableWindow(square.At, square.Colour);
        square.Version = rows.Version();
    }
    return square.Colour == BlockType::None ? nullptr : shape.FindPatternIn(square.Window);
}

void MatchResolver::CollectMatchPoints() {
    board_->ClearMatchFlags();
    matchPoints_.clear();
    Rows().Read(*board_);
    // Usually so at the end of a turn's passes, and then the shapes need not be tried.
    if (!Rows().HasLines()) {
        return;
    }
    finder_->CollectPatternOrigins(Rows(), board_->ActiveX0, board_->ActiveX1, board_->ActiveY0,
                                   board_->ActiveY1, matchPoints_);
}

bool MatchResolver::CheckMatchPoints() {
    CollectMatchPoints();
    const bool any = !matchPoints_.empty();
    matchPoints_.clear();
    return any;
}

void MatchResolver::MakeMerge(const MatchShape& shape, const MatchPattern& offsets, BoardPoint origin,
                              BoardPoint swapA, BoardPoint swapB, std::int32_t level, bool countChain) {
    std::vector<BoardCell*>& cells = mergeCells_;
    cells.clear();
    cells.push_back(board_->GetCell(origin.X, origin.Y));
    for (const BoardPoint offset : offsets) {
        const BoardPoint p = BoardPoint::Add(origin, offset);
        cells.push_back(board_->GetCell(p.X, p.Y));
    }
    std::erase(cells, nullptr);
    for (BoardCell* cell : cells) {
        cell->SetGimmickHpClamped(0);
    }
    std::optional<BlockCreateSpec> createSpec =
        MatchShape::MergeBlockSpecForCount(level, static_cast<std::int32_t>(cells.size()));
    BoardCell* target = finder_->PickMergeTargetCell(swapA, swapB, &cells);
    const bool makes = target != nullptr && createSpec.has_value();
    // Headless or skipping, no direct takes a snapshot, so none is made.
    const bool shows = renderManager_->TakesDirects();
    if (makes) {
        target->MarkMadeThisStep();
        std::unique_ptr<BlockSnapshot> snapshot;
        if (shows) {
            snapshot = BlockSnapshot::Create(*target, 0.0f);
            snapshot->SetGimmickType(createSpec->GimmickType);
        }
        createSpec->SetBlockId(target->BlockId);
        if (makeCount_ == makeRequests_.size()) {
            makeRequests_.emplace_back().Points.reserve(kMaxMergeCells);
        }
        PendingMake& make = makeRequests_[makeCount_++];
        make.Snapshot = std::move(snapshot);
        make.Position = target->Position;
        make.BlockId = target->BlockId;
        make.ShownLevel = target->ShownLevel;
        make.Spec = *createSpec;
        // Only the direct shows where the blocks came from.
        make.Points.clear();
        if (shows) {
            for (const BoardCell* cell : cells) {
                make.Points.push_back(cell->Position);
            }
        }
        if (auto record = renderManager_->GetPlayedDirectData<DirectIngameMakeBuildingData>()) {
            record->Set(target->Position, createSpec->Level);
            Queue(std::move(record));
        }
    }
    if (target != nullptr && countChain && session_ != nullptr) {
        session_->IncChainStep();
    }
    for (BoardCell* cell : cells) {
        cell->SetMatched(true);
        Rows().DropMatchable(cell->Position);
        MatchedBlock& matched = matchedBlocks_.emplace_back();
        matched.Cell = cell;
        if (shows) {
            matched.Snapshot = BlockSnapshot::Create(*cell, 0.0f);
            matched.Snapshot->SetSkipHit(makes);
            matched.Snapshot->SetCreateSpec(createSpec);
        }
    }
}

void MatchResolver::FlushPass() {
    DestroyMatchedBlocks();
    ApplyMakeRequests();
    matchedBlocks_.clear();
    makeCount_ = 0;
}

void MatchResolver::ReleaseMatchedBlocks() {
    for (MatchedBlock& matched : matchedBlocks_) {
        BlockSnapshot::Release(std::move(matched.Snapshot));
    }
    matchedBlocks_.clear();
}

const MatchResolver::PendingMake* MatchResolver::FindPendingMake(std::uint32_t blockId) const {
    for (std::size_t i = 0; i < makeCount_; ++i) {
        if (makeRequests_[i].BlockId == blockId) {
            return &makeRequests_[i];
        }
    }
    return nullptr;
}

namespace {
// A cell a neighbour's hit may land on, and some that it cannot: not matched, and a gimmick other than a
// merge block, or a prop.
bool MayTakeHit(const BoardCell* cell) {
    return cell != nullptr && !cell->Matched &&
           (ToInt(cell->GimmickType) > ToInt(GimmickType::G_VezidErere) || cell->HasProp());
}

// Whether a neighbour in the area of the block at p (on the board) may take its hit: a quick look before
// HitNeighbours looks closely, since most matched blocks have none that can. A block outside the area is
// left to the close look.
bool MayHitBeside(const BoardModel& board, const BoardModel::Area& area, BoardPoint p) {
    if (p.X < area.X0 || p.X >= area.X1 || p.Y < area.Y0 || p.Y >= area.Y1) {
        return true;
    }
    const auto sizeX = static_cast<std::size_t>(board.SizeX);
    BoardCell* const* at =
        board.Cells.data() + static_cast<std::size_t>(p.X) + static_cast<std::size_t>(p.Y) * sizeX;
    return (p.X > area.X0 && MayTakeHit(at[-1])) || (p.X + 1 < area.X1 && MayTakeHit(at[1])) ||
           (p.Y > area.Y0 && MayTakeHit(*(at - sizeX))) || (p.Y + 1 < area.Y1 && MayTakeHit(at[sizeX]));
}
}  // namespace

void MatchResolver::DestroyMatchedBlocks() {
    if (matchedBlocks_.empty()) {
        return;
    }
    // Most blocks of a pass are of one kind: their mission is looked up once.
    destroying_ = true;
    passMission_.Kept = false;
    // Queued first so that it plays before the hits it causes; filled below while it waits.
    DirectMatchedBlockDestroyListData* record =
        Queue(renderManager_->GetPlayedDirectData<DirectMatchedBlockDestroyListData>());
    const BoardModel::Area area = board_->ActiveAreaOnBoard();
    for (MatchedBlock& matched : matchedBlocks_) {
        BoardCell* cell = matched.Cell;
        BlockSnapshot* snapshot = matched.Snapshot.get();
        if (MayHitBeside(*board_, area, cell->Position)) {
            HitNeighbours(cell, 0.0f);
        }
        if (cell->IsVezidErereBlock()) {
            cell->SetMatched(false);
        }
        HitProp(cell);
        if (const PendingMake* make = FindPendingMake(cell->BlockId)) {
            if (snapshot != nullptr) {
                snapshot->SetMakesBlock(true);
                snapshot->SetCreateSpec(make->Spec);
            }
            const bool counted = cell->MissionCounted;
            FinishDestroyedCell(cell, 0.0f);
            cell->MissionCounted = counted;
        } else {
            FinishDestroyedCell(cell, 0.0f);
            if (snapshot != nullptr) {
                snapshot->SetGimmickAndPropHp(cell->GimmickHp, cell->PropHp);
            }
        }
    }
    destroying_ = false;
    passMission_.Kept = false;
    // Snapshots are taken only while directs are played.
    for (MatchedBlock& matched : matchedBlocks_) {
        if (!matched.Snapshot) {
            continue;
        }
        if (record != nullptr) {
            record->AddBlock(std::move(matched.Snapshot));
        } else {
            BlockSnapshot::Release(std::move(matched.Snapshot));
        }
    }
}

void MatchResolver::ApplyMakeRequests() {
    if (makeCount_ == 0) {
        return;
    }
    auto record = renderManager_->GetPlayedDirectData<DirectMakeSpecialBlockData>();
    const float delay = settings_->MakeSpecialBlockStartDelayTime + settings_->MakeSpecialBlockMoveTime;
    for (std::size_t i = 0; i < makeCount_; ++i) {
        PendingMake& make = makeRequests_[i];
        BoardCell* cell = board_->GetCell(make.Position.X, make.Position.Y);
        if (cell != nullptr) {
            const std::int32_t previous = make.ShownLevel;
            const BlockCreateSpec& createSpec = make.Spec;
            cell->SetBlock(createSpec.BlockType, createSpec.GimmickType, createSpec.PropType,
                           createSpec.GimmickHp, createSpec.PropHp, createSpec.Level, createSpec.Value2,
                           createSpec.Value3);
            CountMissionBlockAndReward(cell, delay, true, previous);
            cell->SetMatched(true);
        }
        if (record && make.Snapshot) {
            record->AddRequest(std::move(make.Snapshot), make.Spec, make.Points);
        } else {
            BlockSnapshot::Release(std::move(make.Snapshot));
        }
    }
    if (record) {
        Queue(std::move(record));
    }
}

void MatchResolver::ReleaseCellLists() {
    board_->ClearMatchFlags();
    listPool_.ResetAll();
}

void MatchResolver::CountMissionBlock(BoardCell* cell, float delay, bool countOnce, std::int32_t madeLevel) {
    if (cell == nullptr || session_ == nullptr) {
        return;
    }
    const std::int32_t index = FindMissionIndex(*cell);
    // A complete mission takes no count, and leaves the cell as not counted.
    if (index < 0 || (countOnce && cell->MissionCounted) || !session_->TryIncMissionCount(index)) {
        return;
    }
    if (countOnce) {
        cell->MissionCounted = true;
    }
    // Only the direct shows the flight, so without one there is nothing more to do.
    auto record = renderManager_->GetPlayedDirectData<DirectMoveTargetMissionBlockData>();
    if (!record) {
        return;
    }
    std::unique_ptr<BlockSnapshot> snapshot = BlockSnapshot::Create(*cell, 0.0f);
    float extra = 0.0f;
    const std::int32_t mergeLevel = session_->GetMissionMergeLevel(index);
    if (countOnce && IsValidMergeLevel(mergeLevel)) {
        snapshot->SetShownLevel(mergeLevel);
        const std::int32_t steps = mergeLevel - madeLevel - 1;
        if (steps >= 1) {
            extra = settings_->MakeSpecialBlockNextMakeTime * static_cast<float>(steps);
        }
    }
    record->Delay = 0.0f;
    record->Set(delay + extra, std::move(snapshot), index, false);
    Queue(std::move(record));
}

std::int32_t MatchResolver::FindMissionIndex(const BoardCell& cell) {
    const MissionKey key{cell.BlockType, cell.GimmickType, cell.PropType, cell.Level};
    if (!passMission_.Kept || !(passMission_.Key == key)) {
        passMission_.Index = session_->FindMissionIndex(key.Block, key.Gimmick, key.Prop, key.Level);
        passMission_.Key = key;
        // The missions stay as they are for the whole destroying pass, only their counts change.
        passMission_.Kept = destroying_;
    }
    return passMission_.Index;
}

void MatchResolver::CountMissionBlockAndReward(BoardCell* cell, float delay, bool countOnce,
                                               std::int32_t madeLevel) {
    CountMissionBlock(cell, delay, countOnce, madeLevel);
    if (cell != nullptr) {
        AddGradePoint(cell->Level, delay);
    }
}

void MatchResolver::AddGradePoint(std::int32_t level, float delay) {
    if (session_ == nullptr) {
        return;
    }
    const std::int64_t points = session_->GetBlockPoint(level);
    if (points < 1) {
        return;
    }
    session_->AddScore(points);
    if (auto record = renderManager_->GetPlayedDirectData<DirectGradePointPlusData>()) {
        record->Delay = delay;
        record->GradePoints = session_->GetScore();
        Queue(std::move(record));
    }
}

void MatchResolver::OfferLevelReward(std::int32_t level, std::int32_t x, std::int32_t y, float delay) {
    OfferRewardMaterial(settings_->GetStageEndBuildingReward(level), x, y, delay);
}

void MatchResolver::OfferRewardMaterial(std::int32_t amount, std::int32_t x, std::int32_t y, float delay) {
    if (session_ == nullptr || !session_->TryAddRewardMaterial(amount)) {
        return;
    }
    if (auto record = renderManager_->GetPlayedDirectData<DirectMakeRewardMaterialData>()) {
        record->Delay = delay;
        record->Set(x, y, amount);
        Queue(std::move(record));
    }
}

// A building that cannot be destroyed (no hit points) gives no reward and does not count as done: otherwise
// the finish-time phase would offer its reward again on every pass and never end.
bool MatchResolver::ProcessFinishDirectSpecialBlockAll() {
    std::vector<BoardCell*>& cells = finishCells_;
    cells.clear();
    // Column by column: the sort below is not stable, so the order it is given decides the order of the
    // blocks of one level. The active area is clamped to the board once, so that the cells are taken by
    // index.
    const auto [x0, x1, y0, y1] = board_->ActiveAreaOnBoard();
    const auto stride = static_cast<std::size_t>(board_->SizeX);
    const std::size_t top = static_cast<std::size_t>(y0) * stride;
    const std::size_t bottom = static_cast<std::size_t>(y1 > y0 ? y1 : y0) * stride;
    for (std::int32_t x = x0; x < x1; ++x) {
        BoardCell* const* column = board_->Cells.data() + x;
        for (BoardCell* const* at = column + top; at != column + bottom; at += stride) {
            // The level first: most blocks have none. Every position of a set-up board holds a record.
            BoardCell* cell = *at;
            if (IsValidMergeLevel(cell->Level) && !cell->HasProp() && cell->IsMatchCandidate()) {
                cells.push_back(cell);
            }
        }
    }
    if (cells.empty()) {
        return false;
    }
    std::sort(cells.begin(), cells.end(),
              [](const BoardCell* a, const BoardCell* b) { return a->Level > b->Level; });
    std::int32_t destroyed = 0;
    for (BoardCell* cell : cells) {
        const std::int32_t level = cell->Level;
        const BoardPoint position = cell->Position;
        const float delay = settings_->FinishTimeDirectTimeIntervalPerBlock * static_cast<float>(destroyed);
        if (HitCell(cell, delay, false)) {
            OfferLevelReward(level, position.X, position.Y, delay);
            ++destroyed;
        }
    }
    ReleaseCellLists();
    return destroyed > 0;
}

bool MatchResolver::FindBoardMerges() {
    board_->ClearMatchFlags();
    CollectNewPatternCells();
    RerollNewPatternCells();
    return true;
}

bool MatchResolver::FindPendingBoardMerges() {
    // Usually none stands in one: asked of the shared rows, which the next pass reads anyway, before the
    // flags are cleared, and collected again only when clearing them changed a row.
    CollectNewPatternCells();
    if (matchPoints_.empty()) {
        return false;
    }
    const BoardChanges& changes = board_->Changes();
    const std::uint64_t seen = changes.Count();
    board_->ClearMatchFlags();
    if (!changes.CoversRows(board_->SizeY) || changes.Count() != seen) {
        CollectNewPatternCells();
    }
    RerollNewPatternCells();
    return true;
}

void MatchResolver::CollectNewPatternCells() {
    matchPoints_.clear();
    Rows().Read(*board_);
    if (!Rows().HasLines()) {
        return;
    }
    finder_->CollectNewPatternCells(Rows(), board_->ActiveX0, board_->ActiveX1, board_->ActiveY0,
                                    board_->ActiveY1, matchPoints_);
}

void MatchResolver::RerollNewPatternCells() {
    // Nothing changes the rows while the shapes are tried, so each block's square is read once for all of
    // them.
    rerollSquares_.clear();
    const MatchColourRows& rows = Rows();
    for (const BoardPoint p : matchPoints_) {
        const BoardCell* cell = board_->GetCell(p.X, p.Y);
        if (!cell->IsNewBlock || !cell->IsMatchCandidate() || cell->FallPath.empty()) {
            continue;
        }
        const BlockType colour = rows.MatchableColourAt(p);
        if (colour != BlockType::None) {
            rerollSquares_.push_back({p, rows.MatchableWindow(p, colour)});
        }
    }
    std::size_t used = 0;
    for (std::int32_t i = 0; i < finder_->ShapeCount() && !rerollSquares_.empty(); ++i) {
        const MatchShape& shape = *finder_->GetShape(i);
        for (const auto& [p, window] : rerollSquares_) {
            const MatchPattern* offsets = shape.FindPatternIn(window);
            if (offsets == nullptr) {
                continue;
            }
            if (used == shapeResults_.size()) {
                shapeResults_.emplace_back();
            }
            MatchShapeResult& result = shapeResults_[used++];
            result.Clear();
            result.SetShape(shape.GetShapeType());
            result.Add(p);
            for (const BoardPoint offset : *offsets) {
                result.Add(BoardPoint::Add(p, offset));
            }
        }
    }
    if (used > 0 && gravity_ != nullptr) {
        // Only the results of this look: the records after them are kept for later looks, not cleared.
        gravity_->RerollNewBlockMatches(std::span<const MatchShapeResult>(shapeResults_.data(), used),
                                        *finder_);
    }
}

bool MatchResolver::RunMovingWalks() {
    if (!board_->HasMovingWalks()) {
        return false;
    }
    board_->ResetStepDownState();
    if (!board_->StepMovingWalks()) {
        return false;
    }
    renderManager_->QueueMovingWalkDirect();
    return true;
}

}  // namespace kx

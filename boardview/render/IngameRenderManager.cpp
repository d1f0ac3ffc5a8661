/*
 * Carries recorded board events to the screen. The rules take a record from the direct queue, fill
 * it and enqueue it; the queue then works on the actors of the block pool. Enqueueing raises a
 * busy flag, and Tick lowers it once queue and actors are both at rest, so the logic can wait on
 * it. The headless flag refuses records and stops the frame work, while the skip flag refuses
 * records and the gravity indicator only. Actors are found by block id to change their state, and
 * by cell for touch and neighbour checks.
 */
#include "boardview/render/IngameRenderManager.h"

#include <algorithm>

#include "board/BlockSnapshot.h"
#include "board/BoardModel.h"
#include "board/directs/BoardDirectRecords.h"
#include "board/directs/MovePathData.h"
#include "board/directs/NoticeDirectData.h"
#include "board/directs/ShuffleDirectData.h"
#include "boardview/actors/IBlockView.h"
#include "boardview/actors/IngameBlockActor.h"
#include "boardview/blocks/StageBlockKinds.h"
#include "boardview/directs/IDirectEffectPlayer.h"
#include "boardview/feedback/IIngameSoundSystem.h"
#include "boardview/render/IBuildingPopups.h"
#include "boardview/render/IUIBoard.h"
#include "boardview/render/SnapshotApply.h"
#include "boardview/tuning/BoardViewTuning.h"
#include "engine/Engine.h"
#include "foundation/singleton/SingletonHelper.h"

namespace kx {

IngameRenderManager::IngameRenderManager() = default;

IngameRenderManager::~IngameRenderManager() {
    Release();
}

// Begins with Release, so a second Init tears down the previous stage before the new pointers are
// stored. Board, session and services are borrowed and must stay alive until Release.
bool IngameRenderManager::Init(BoardModel* board, IngameSessionInfo* session,
                               const RenderManagerServices& services) {
    Release();
    board_ = board;
    session_ = session;
    services_ = services;
    // Without a board view the mapper and the pool get a null layer. Board and cell size are not
    // known to the mapper yet; RebuildAllBlocks hands them over.
    mapper_.Init(services_.uiBoard != nullptr ? services_.uiBoard->GetBlockLayer() : nullptr);
    blockPool_.Init(services_.uiBoard != nullptr ? services_.uiBoard->GetBlockLayer() : nullptr,
                    services_.inputSelection, nullptr, &mapper_, services_.sound, services_.actionEffects,
                    session);
    // The context holds pointers to this manager and to its own pool and mapper, so the object has
    // to stay at its address; the deleted copy operations keep it there.
    DirectContext context;
    context.renderManager = this;
    context.blockPool = &blockPool_;
    context.board = board_;
    context.mapper = &mapper_;
    context.sound = services_.sound;
    context.effects = services_.directEffects;
    context.session = session_;
    context.uiBoard = services_.uiBoard;
    context.mainUI = services_.mainUI;
    context.skillEffects = services_.skillEffects;
    queue_.Init(context);
    initialized_ = true;
    return true;
}

// Does nothing before the first Init or on a second call, so the destructor may follow an explicit
// Release. The headless, skip and busy flags are not touched here.
void IngameRenderManager::Release() {
    if (!initialized_) {
        return;
    }
    initialized_ = false;
    // Routines first: a level count-up holds an actor that the pool is about to destroy.
    queue_.Release();
    blockPool_.Release();
    mapper_.Release();
    board_ = nullptr;
    session_ = nullptr;
    services_ = {};
}

// The headless flag survives a Reset; it changes through SetHeadless only.
void IngameRenderManager::Reset() {
    FlushDirects();
    skipDirects_ = false;
    busy_ = false;
}

std::unique_ptr<DirectData> IngameRenderManager::TakeDirectData(DirectKind kind) {
    return queue_.TakeData(kind);
}

// Takes ownership in both cases: a refused record goes back to the queue through ReleaseData and
// the answer is false. The busy flag goes up before the queue answers, and it stays up until Tick
// finds everything at rest or FlushDirects clears it.
bool IngameRenderManager::EnqueueDirect(std::unique_ptr<DirectData> record) {
    if (skipDirects_ || headless_) {
        queue_.ReleaseData(std::move(record));
        return false;
    }
    busy_ = true;
    return queue_.Enqueue(std::move(record));
}

// Lowers the busy flag at once, without asking the actors as Tick does.
void IngameRenderManager::FlushDirects() {
    queue_.Flush(headless_);
    busy_ = false;
}

// While headless nothing advances and the busy flag keeps its value; FlushDirects can still clear
// it.
void IngameRenderManager::Tick() {
    if (headless_) {
        return;
    }
    queue_.Tick();
    // Asked after the queue's own tick, so a queue that runs dry in this frame can free the flag
    // in the same frame.
    if (!busy_ || queue_.IsBusy()) {
        return;
    }
    // An empty queue is not enough, since blocks may still be playing their actions. One busy
    // actor keeps the flag up, and an action that ends in TickBlocks, which runs after Tick, is
    // noticed one frame later.
    for (int i = 0; i < blockPool_.GetActiveCount(); ++i) {
        if (blockPool_.GetActiveAt(i)->IsActionBusy()) {
            return;
        }
    }
    busy_ = false;
}

float IngameRenderManager::GetMaxPendingDelay() const {
    return headless_ ? 0.0f : queue_.GetMaxPendingDelay();
}

// Unlike the failed and the reserved swap, this one does not ask CanQueueSwapOf, so it is queued
// even when one of the blocks is still in action.
void IngameRenderManager::QueueSwapSuccessDirect(std::uint32_t blockId1, std::uint32_t blockId2) {
    if (headless_) {
        return;
    }
    if (auto record = GetDirectData<DirectSwapSuccessData>()) {
        record->Set(blockId1, blockId2);
        EnqueueDirect(std::move(record));
    }
}

// Both blocks must have an actor that is neither in action nor in a reserve swap; one that fails
// rejects the pair, so a new swap is not laid over a running one.
bool IngameRenderManager::CanQueueSwapOf(std::uint32_t blockId1, std::uint32_t blockId2) const {
    for (const std::uint32_t id : {blockId1, blockId2}) {
        const IngameBlockActor* actor = blockPool_.GetActor(id);
        if (actor == nullptr || actor->IsActionBusy() || actor->IsReserveSwapPlaying()) {
            return false;
        }
    }
    return true;
}

void IngameRenderManager::QueueSwapFailedDirect(std::uint32_t blockId1, std::uint32_t blockId2) {
    if (headless_ || !CanQueueSwapOf(blockId1, blockId2)) {
        return;
    }
    if (auto record = GetDirectData<DirectSwapFailedData>()) {
        record->Set(blockId1, blockId2);
        EnqueueDirect(std::move(record));
    }
}

// True means that a record was filled and handed to EnqueueDirect; the answer of that call is not
// part of the result.
bool IngameRenderManager::QueueReserveSwapDirect(std::uint32_t blockId1, std::uint32_t blockId2,
                                                 bool playNudge) {
    if (headless_ || !CanQueueSwapOf(blockId1, blockId2)) {
        return false;
    }
    auto record = GetDirectData<DirectReserveSwapData>();
    if (!record) {
        return false;
    }
    record->Set(blockId1, blockId2);
    record->PlayNudge = playNudge;
    EnqueueDirect(std::move(record));
    return true;
}

void IngameRenderManager::QueueFullStepDownDirect(std::int32_t stepDownCount) {
    if (headless_ || board_ == nullptr) {
        return;
    }
    auto record = GetDirectData<DirectFullStepDownData>();
    if (!record) {
        return;
    }
    AddFullStepDownPaths(*board_, *record);
    const GamePropertyValues& tuning = BoardViewTuning();
    record->TimeScale = StepDownTimeScaleFor(stepDownCount, tuning.m_BlockFulldownstepAddTimeScalePerFulldown,
                                             tuning.m_BlockFulldownstepMaxAddTimeScalePerFulldown);
    // When no path was added, the record goes straight back to the queue. Enqueueing it would
    // raise the busy flag and make the logic wait for nothing.
    if (record->Paths.PathCount() > 0) {
        EnqueueDirect(std::move(record));
    } else {
        queue_.ReleaseData(std::move(record));
    }
}

void IngameRenderManager::QueueMovingWalkDirect() {
    if (headless_ || board_ == nullptr) {
        return;
    }
    auto record = GetDirectData<DirectMovingWalkData>();
    if (!record) {
        return;
    }
    AddMovingWalkPaths(*board_, *record);
    // Same rule as for the full step down: without a path there is no record to play and the busy
    // flag stays as it was.
    if (record->Paths.PathCount() > 0) {
        EnqueueDirect(std::move(record));
    } else {
        queue_.ReleaseData(std::move(record));
    }
}

void IngameRenderManager::QueueShuffleDirect(std::int32_t firstColumn, std::int32_t endColumn,
                                             std::int32_t firstRow, std::int32_t endRow, float delay) {
    if (headless_ || board_ == nullptr) {
        return;
    }
    auto record = GetDirectData<DirectShuffleData>();
    if (!record) {
        return;
    }
    record->SetRect(firstColumn, endColumn, firstRow, endRow);
    record->Delay = delay;
    // Room for one entry per cell up front, so adding up to that many blocks does not reallocate
    // the list. An empty list is still enqueued, unlike a record without paths.
    record->Blocks.reserve(static_cast<std::size_t>(board_->GetCellCount()));
    AddShuffleBlocks(*board_, *record);
    EnqueueDirect(std::move(record));
}

void IngameRenderManager::QueueGameWinDirect() {
    if (headless_) {
        return;
    }
    if (auto record = GetDirectData<DirectGameWinData>()) {
        EnqueueDirect(std::move(record));
    }
}

// Goes directly to the board view and the sound, not through the queue. It therefore tests the
// skip flag itself and does not raise the busy flag.
void IngameRenderManager::PlayGravityIndicator(bool moveGravity) {
    // A replayed stage is fast-forwarded without presentation.
    if (headless_ || skipDirects_) {
        return;
    }
    if (services_.uiBoard != nullptr) {
        services_.uiBoard->PlayIndicatorDirect(moveGravity);
    }
    if (services_.sound != nullptr) {
        services_.sound->Play(moveGravity ? IngameSoundType::Common_UseSkillGravity
                                          : IngameSoundType::Common_UseSkillReverseGravity);
    }
}

// A null snapshot, or one whose block has no actor, is ignored.
void IngameRenderManager::ApplySnapshotToBlock(const BlockSnapshot* snapshot) {
    if (snapshot == nullptr) {
        return;
    }
    if (IngameBlockActor* actor = blockPool_.GetActor(snapshot->BlockId)) {
        ApplySnapshotToActor(*actor, *snapshot);
    }
}

void IngameRenderManager::RebuildAllBlocks() {
    if (headless_ || board_ == nullptr) {
        return;
    }
    // The mapper learns the board and cell size, and the stage's views are prepared, before the
    // first actor is placed.
    mapper_.Setup(board_->SizeX, board_->SizeY, services_.cellWidth, services_.cellHeight);
    PrepareStagePresentation();
    std::vector<std::unique_ptr<BlockSnapshot>> snapshots;
    snapshots.reserve(static_cast<std::size_t>(board_->GetCellCount()));
    // Goes column by column: a board of 2 by 3 gives (0,0), (0,1), (0,2), (1,0), (1,1), (1,2).
    // Positions without a cell add no snapshot, so the list can be shorter than the cell count.
    for (std::int32_t x = 0; x < board_->SizeX; ++x) {
        for (std::int32_t y = 0; y < board_->SizeY; ++y) {
            if (const BoardCell* cell = board_->GetCell(x, y)) {
                snapshots.push_back(BlockSnapshot::Create(*cell, 0.0f));
            }
        }
    }
    PlaceBlocksFromSnapshots(snapshots);
}

// Reads the board without a null check, so the caller has to make sure there is one. A missing
// view source, effect player or engine just skips its own step.
void IngameRenderManager::PrepareStagePresentation() {
    const StageBlockKinds stage = StageBlockKinds::Of(*board_);
    if (IBlockViewSource* source = SingletonHelper<IBlockViewSource>::Instance()) {
        source->PrepareViews(stage.viewCount, stage.kinds);
    }
    if (services_.directEffects != nullptr) {
        services_.directEffects->PrepareForBoard(stage);
    }
    queue_.PrepareForBoard(stage.viewCount);
    // A mission flight and a level count-up per cell may wait at once.
    if (engine::Engine* engine = engine::Engine::Current()) {
        // Routines already running are added, so the reserve covers them as well: 5 running and 80
        // views reserve 5 + 2 * 80 = 165.
        engine->GetRoutines().Reserve(engine->GetRoutines().RunningCount() +
                                      2 * static_cast<std::size_t>(stage.viewCount));
    }
}

// Uses up the list: each snapshot is released after its block is placed, and the vector is empty
// on return. The grid is reset first and filled again by SetActorAt; null entries are passed over.
void IngameRenderManager::PlaceBlocksFromSnapshots(std::vector<std::unique_ptr<BlockSnapshot>>& snapshots) {
    blockPool_.ResetGrid();
    for (auto& snapshot : snapshots) {
        if (!snapshot) {
            continue;
        }
        blockPool_.CreateActor(snapshot->BlockId);
        // Looked up by id after creation. If there is no actor the block is left out, yet its
        // snapshot is still released below.
        IngameBlockActor* actor = blockPool_.GetActor(snapshot->BlockId);
        if (actor != nullptr) {
            const BoardPoint cell = snapshot->Position;
            // Only cells in the active area or its margin ask for a view here; the others keep
            // just an actor until RefreshBlocksInRows calls EnsureView for their row.
            if (board_ != nullptr && board_->IsInActiveAreaWithMargin(cell.X, cell.Y)) {
                actor->EnsureView();
            }
            ApplySnapshotToBlock(snapshot.get());
            const bool unusable = snapshot->BlockType == BlockType::Unusable;
            // Off and then on again, so that a view that was already active is also activated
            // afresh. An Unusable block stays off.
            actor->SetViewActive(false);
            actor->SetViewActive(!unusable);
            // Three outcomes: an Unusable block is inactive and hidden, an Empty one is active but
            // hidden, and the rest are active and visible.
            const bool shown = !unusable && snapshot->BlockType != BlockType::Empty;
            actor->SetViewVisible(shown);
            actor->SetBoardPosition(static_cast<float>(cell.X), static_cast<float>(cell.Y));
            blockPool_.SetActorAt(actor, cell.X, cell.Y);
            if (shown) {
                actor->StopAnimation();
            }
        }
        BlockSnapshot::Release(std::move(snapshot));
    }
    snapshots.clear();
}

// Both rows are included: 3 to 5 covers rows 3, 4 and 5. Rows and types are tested on the actor's
// own fields, then the current state is read from the board by block id; an actor whose block the
// board can't find is left alone.
void IngameRenderManager::RefreshBlocksInRows(int firstRow, int lastRow) {
    if (board_ == nullptr) {
        return;
    }
    for (int i = 0; i < blockPool_.GetActiveCount(); ++i) {
        IngameBlockActor* actor = blockPool_.GetActiveAt(i);
        if (actor->type == BlockType::Unusable || actor->type == BlockType::Empty ||
            actor->cellY < firstRow || actor->cellY > lastRow) {
            continue;
        }
        const BoardCell* cell = board_->FindCellById(actor->blockId);
        if (cell == nullptr) {
            continue;
        }
        std::unique_ptr<BlockSnapshot> snapshot = BlockSnapshot::Create(*cell, 0.0f);
        actor->EnsureView();
        ApplySnapshotToActor(*actor, *snapshot);
        actor->SetViewActive(false);
        actor->SetViewActive(snapshot->BlockType != BlockType::Unusable);
        actor->SetViewVisible(true);
        actor->SetBoardPosition(static_cast<float>(snapshot->Position.X),
                                static_cast<float>(snapshot->Position.Y));
        actor->StopAnimation();
        BlockSnapshot::Release(std::move(snapshot));
    }
}

// The given row is included. Only the view is given up, not the actor, so RefreshBlocksInRows can
// later ask for a view for the same block.
void IngameRenderManager::ReleaseBlocksUpToRow(int row) {
    for (int i = 0; i < blockPool_.GetActiveCount(); ++i) {
        IngameBlockActor* actor = blockPool_.GetActiveAt(i);
        if (actor->cellY <= row) {
            actor->ReleaseView();
        }
    }
}

void IngameRenderManager::TickBlocks() {
    if (!headless_) {
        blockPool_.Tick();
    }
}

void IngameRenderManager::ReleaseAllActors() {
    blockPool_.ReleaseAllActors();
}

void IngameRenderManager::SetAllBlockCollidersEnabled(bool enabled) {
    if (headless_) {
        return;
    }
    for (int i = 0; i < blockPool_.GetActiveCount(); ++i) {
        blockPool_.GetActiveAt(i)->SetColliderEnabled(enabled);
    }
}

void IngameRenderManager::LimitTouchToCells(const std::vector<BoardPoint>& cells) {
    if (headless_) {
        return;
    }
    // All colliders go off first, then the listed cells go on; the other order would undo the
    // selection. An empty list leaves the whole board untouchable until
    // SetAllBlockCollidersEnabled(true).
    SetAllBlockCollidersEnabled(false);
    for (const BoardPoint& cell : cells) {
        if (IngameBlockActor* actor = blockPool_.GetActorAt(cell.X, cell.Y)) {
            actor->SetColliderEnabled(true);
        }
    }
}

void IngameRenderManager::StopPossibleSwapHints() {
    if (headless_) {
        return;
    }
    for (int i = 0; i < blockPool_.GetActiveCount(); ++i) {
        blockPool_.GetActiveAt(i)->StopPossibleSwapHint();
    }
}

// Adds gray to the listed blocks and leaves the others as they are, so an earlier selection stays
// gray until it is cleared. A null list changes nothing.
void IngameRenderManager::SetGrayMode(const std::vector<BoardCell*>* cells) {
    if (cells == nullptr) {
        return;
    }
    for (const BoardCell* cell : *cells) {
        if (cell == nullptr) {
            continue;
        }
        if (IngameBlockActor* actor = blockPool_.GetActor(cell->BlockId)) {
            actor->SetGrayMode(true);
        }
    }
}

void IngameRenderManager::ClearGrayModeInActiveArea() {
    if (board_ == nullptr) {
        return;
    }
    // The end bounds are excluded: ActiveX0 = 2 and ActiveX1 = 5 visit columns 2, 3 and 4. Blocks
    // outside the active area keep their gray mode.
    for (std::int32_t x = board_->ActiveX0; x < board_->ActiveX1; ++x) {
        for (std::int32_t y = board_->ActiveY0; y < board_->ActiveY1; ++y) {
            const BoardCell* cell = board_->GetCell(x, y);
            IngameBlockActor* actor = cell != nullptr ? blockPool_.GetActor(cell->BlockId) : nullptr;
            if (actor != nullptr) {
                actor->SetGrayMode(false);
            }
        }
    }
}

// A zero vector stands for headless, no actor or no view, so a caller can't tell these from a
// block that lies at the origin.
engine::Vec3 IngameRenderManager::GetBlockWorldPosition(const BoardCell& cell) const {
    if (headless_) {
        return {};
    }
    const IngameBlockActor* actor = blockPool_.GetActor(cell.BlockId);
    return actor != nullptr && actor->GetView() != nullptr ? actor->GetViewWorldPosition() : engine::Vec3{};
}

// Here (x, y) names the corner point shared by four cells, not a cell, and a flag is set where the
// matching block is missing. For (3, 2) the cells are (2,1) LT, (3,1) RT, (2,2) LB and (3,2) RB;
// if only (3,2) matches, the result is LT, RT and LB together.
template <typename Match>
CellBlockNotExistType IngameRenderManager::CornerFlags(int x, int y, bool checkWindow, Match matches) const {
    struct Corner {
        int dx, dy;
        CellBlockNotExistType flag;
    };
    static constexpr Corner kCorners[] = {{-1, -1, CellBlockNotExistType::LT},
                                          {0, -1, CellBlockNotExistType::RT},
                                          {-1, 0, CellBlockNotExistType::LB},
                                          {0, 0, CellBlockNotExistType::RB}};
    std::int32_t flags = 0;
    for (const Corner& corner : kCorners) {
        const int cx = x + corner.dx;
        const int cy = y + corner.dy;
        // With checkWindow a cell outside the active area counts as missing even if a matching
        // actor stands there. Without a board this test is dropped.
        const bool outside = checkWindow && board_ != nullptr && !board_->IsInActiveArea(cx, cy);
        const IngameBlockActor* actor = outside ? nullptr : blockPool_.GetActorAt(cx, cy);
        if (actor == nullptr || !matches(*actor)) {
            flags |= static_cast<std::int32_t>(corner.flag);
        }
    }
    return static_cast<CellBlockNotExistType>(flags);
}

CellBlockNotExistType IngameRenderManager::GetCornerFlagsByProp(int x, int y, bool checkWindow,
                                                                PropType prop) const {
    return CornerFlags(x, y, checkWindow,
                       [prop](const IngameBlockActor& actor) { return actor.propType == prop; });
}

CellBlockNotExistType IngameRenderManager::GetCornerFlagsByGimmick(int x, int y, bool checkWindow,
                                                                   GimmickType gimmick) const {
    return CornerFlags(x, y, checkWindow,
                       [gimmick](const IngameBlockActor& actor) { return actor.extType == gimmick; });
}

// The sense is the reverse of CornerFlags: a flag is set where a neighbour does match, in both
// gimmick and dataValue01. From (4, 4), matches at (4,3) and (5,4) give T and R. The type of the
// given actor itself is not compared with the gimmick.
NeighbourSideFlags IngameRenderManager::GetSameNeighbourFlags(int x, int y, const IngameBlockActor& actor,
                                                              GimmickType gimmick) const {
    struct Side {
        int dx, dy;
        NeighbourSideFlags flag;
    };
    static constexpr Side kSides[] = {{0, -1, NeighbourSideFlags::T},
                                      {0, 1, NeighbourSideFlags::B},
                                      {1, 0, NeighbourSideFlags::R},
                                      {-1, 0, NeighbourSideFlags::L}};
    std::int32_t flags = 0;
    for (const Side& side : kSides) {
        const IngameBlockActor* other = blockPool_.GetActorAt(x + side.dx, y + side.dy);
        if (other != nullptr && other->extType == gimmick && other->dataValue01 == actor.dataValue01) {
            flags |= static_cast<std::int32_t>(side.flag);
        }
    }
    return static_cast<NeighbourSideFlags>(flags);
}

// The higher of the player's best level and the level reached on this board, so progress made in
// the running stage counts at once: best 7 and board 9 show 9. Without popups the answer is 0.
int IngameRenderManager::GetShownBuildingLevel() const {
    const IBuildingPopups* popups = services_.buildingPopups;
    if (popups == nullptr) {
        return 0;
    }
    const int boardLevel =
        board_ != nullptr ? popups->GetBuildingLevelOfMergeLevel(board_->GetMaxMergeLevel()) : 0;
    return std::max(popups->GetBestBuildingLevel(), boardLevel);
}

bool IngameRenderManager::ShowBuildingBalloon(const BoardCell& cell) {
    if (headless_ || services_.buildingPopups == nullptr) {
        return false;
    }
    const IngameBlockActor* actor = blockPool_.GetActor(cell.BlockId);
    const engine::Vec3 top =
        actor != nullptr && actor->GetView() != nullptr ? actor->GetMainIconWorldTopPos() : engine::Vec3{};
    // Grades count from 0 while merge levels are taken from 1, so level 1 asks for grade 0. A
    // block without a view still asks for its balloon, with a zero position.
    return services_.buildingPopups->ShowBuildingBalloon(cell.Level - 1, GetShownBuildingLevel(), top);
}

void IngameRenderManager::ShowBuildingInfoUI() {
    if (services_.buildingPopups != nullptr) {
        services_.buildingPopups->OpenBuildingAllInfo(GetShownBuildingLevel());
    }
}

}  // namespace kx

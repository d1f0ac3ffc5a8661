/*
 * Owns the block actors and lends them out by block id. Init fills a free queue, CreateActor binds
 * a free actor to an id and lists it for ticking, and SetActorAt records it in a row-by-row cell
 * grid. ownedActors_ alone holds ownership; the queue, the active list, the id map and the grid
 * carry plain pointers to the same actors. Tick runs the active actors and then handles the
 * removals marked so far, while ReleaseAllActors returns them to the queue and DestroyFreeActors
 * deletes what the queue holds.
 */
#include "boardview/actors/RenderBlockPool.h"

#include <algorithm>

#include "boardview/actors/IngameBlockActor.h"
#include "boardview/coords/BoardCoordMapper.h"

namespace kx {
namespace {
constexpr std::size_t kContainerCapacity = 256;
constexpr std::size_t kPendingCapacity = 64;
}  // namespace

RenderBlockPool::RenderBlockPool() {
    ownedActors_.reserve(kContainerCapacity);
    activeActors_.reserve(kContainerCapacity);
    actorsById_.reserve(kContainerCapacity);
    cellGrid_.reserve(kContainerCapacity);
    pendingRemovals_.reserve(kPendingCapacity);
}

// Defined where IngameBlockActor is a complete type, which unique_ptr needs in order to delete it.
RenderBlockPool::~RenderBlockPool() = default;

bool RenderBlockPool::Init(engine::Node* blockLayer, IngameInputSelection* inputSelection, IRandomSource*,
                           BoardCoordMapper* mapper, IIngameSoundSystem* soundSystem,
                           IIngameEffectManager* effectManager, IngameSessionInfo*) {
    blockLayer_ = blockLayer;
    inputSelection_ = inputSelection;
    mapper_ = mapper;
    soundSystem_ = soundSystem;
    effectManager_ = effectManager;
    for (int i = 0; i < kInitialActorCount; ++i) {
        CreateFreeActor();
    }
    return true;
}

void RenderBlockPool::CreateFreeActor() {
    auto actor = std::make_unique<IngameBlockActor>();
    actor->InitStateCache();
    // The plain pointer is taken before the move below empties the local one; the actor's address
    // does not change when ownership moves.
    ReturnFreeActor(actor.get());
    ownedActors_.push_back(std::move(actor));
}

bool RenderBlockPool::ReturnFreeActor(IngameBlockActor* actor) {
    freeActors_.push_back(actor);
    return true;
}

// Never returns null: an empty queue is topped up first, so the initial count is a starting size
// and not a limit.
IngameBlockActor* RenderBlockPool::TakeFreeActor() {
    if (freeActors_.empty()) {
        CreateFreeActor();
    }
    IngameBlockActor* actor = freeActors_.front();
    freeActors_.pop_front();
    return actor;
}

bool RenderBlockPool::CreateActor(std::uint32_t blockId) {
    // A second actor under one id would be ticked but never found again.
    if (blockId == 0 || actorsById_.contains(blockId)) {
        return false;
    }
    IngameBlockActor* actor = TakeFreeActor();
    actor->Init(blockId, blockLayer_, mapper_, inputSelection_, soundSystem_, effectManager_);
    activeActors_.push_back(actor);
    actorsById_.emplace(blockId, actor);
    return true;
}

IngameBlockActor* RenderBlockPool::GetActor(std::uint32_t blockId) const {
    if (blockId == 0) {
        return nullptr;
    }
    const auto found = actorsById_.find(blockId);
    return found != actorsById_.end() ? found->second : nullptr;
}

bool RenderBlockPool::IsInBoard(int x, int y) const {
    if (mapper_ == nullptr || x < 0 || y < 0 || x >= mapper_->GetBoardWidth() ||
        y >= mapper_->GetBoardHeight()) {
        return false;
    }
    // Between a release and the next grid reset there are no slots to look at.
    return static_cast<std::size_t>(GridIndex(x, y)) < cellGrid_.size();
}

int RenderBlockPool::GridIndex(int x, int y) const {
    // Cells are stored row by row: on a board 8 wide, (3, 2) is slot 3 + 2 * 8 = 19. mapper_ is
    // used unchecked, so call IsInBoard first.
    return x + y * mapper_->GetBoardWidth();
}

IngameBlockActor* RenderBlockPool::GetActorAt(int x, int y) const {
    return IsInBoard(x, y) ? cellGrid_[GridIndex(x, y)] : nullptr;
}

void RenderBlockPool::SetActorAt(IngameBlockActor* actor, int x, int y) {
    if (actor == nullptr || !IsInBoard(x, y)) {
        return;
    }
    // The old slot is emptied only if it still holds this actor. When A at (0, 0) and B at (1, 0)
    // trade places, A overwrites B's slot first, and placing B must not wipe A from (1, 0). This
    // has to precede SetCell, which overwrites the old coordinates.
    if (actor->cellX != -1 && actor->cellY != -1 && GetActorAt(actor->cellX, actor->cellY) == actor) {
        ClearCell(actor->cellX, actor->cellY);
    }
    actor->SetCell(x, y);
    cellGrid_[GridIndex(x, y)] = actor;
}

void RenderBlockPool::ClearCell(int x, int y) {
    if (IsInBoard(x, y)) {
        cellGrid_[GridIndex(x, y)] = nullptr;
    }
}

void RenderBlockPool::ResetGrid() {
    // Clearing first makes resize fill every slot with null, not just added ones. Actors keep
    // their own coordinates, so each must be placed again through SetActorAt.
    cellGrid_.clear();
    if (mapper_ != nullptr) {
        cellGrid_.resize(static_cast<std::size_t>(mapper_->GetBoardWidth() * mapper_->GetBoardHeight()),
                         nullptr);
    }
}

IngameBlockActor* RenderBlockPool::GetActiveAt(int index) const {
    return index >= 0 && index < GetActiveCount() ? activeActors_[index] : nullptr;
}

bool RenderBlockPool::MarkForRemoval(std::uint32_t blockId) {
    if (GetActor(blockId) == nullptr) {
        return false;
    }
    // Only noted here; the reset waits until every active actor has ticked. An id marked twice is
    // simply reset twice.
    pendingRemovals_.push_back(blockId);
    return true;
}

bool RenderBlockPool::ResetActorById(std::uint32_t blockId) {
    IngameBlockActor* actor = GetActor(blockId);
    if (actor == nullptr) {
        return false;
    }
    // The actor stays active and keeps its id and grid slot, so GetActor still finds it and
    // CreateActor refuses that id until ReleaseAllActors runs.
    actor->ResetBlockData();
    actor->SetViewVisible(false);
    return true;
}

void RenderBlockPool::Tick() {
    // Indexed: an actor's tick never adds actors, but the list must not be walked by a stale iterator.
    for (std::size_t i = 0; i < activeActors_.size(); ++i) {
        activeActors_[i]->Tick();
    }
    ProcessPendingRemovals();
}

void RenderBlockPool::ProcessPendingRemovals() {
    for (const std::uint32_t blockId : pendingRemovals_) {
        ResetActorById(blockId);
    }
    pendingRemovals_.clear();
}

void RenderBlockPool::ReleaseAllActors() {
    for (IngameBlockActor* actor : activeActors_) {
        // Hiding comes before ResetActor, which gives the view away and leaves nothing to hide.
        actor->SetViewVisible(false);
        actor->SetViewActive(false);
        actor->ResetActor();
        ReturnFreeActor(actor);
    }
    activeActors_.clear();
    actorsById_.clear();
    cellGrid_.clear();
}

// Reaches only queued actors, so ReleaseAllActors has to run first if the active ones are to be
// destroyed as well.
void RenderBlockPool::DestroyFreeActors() {
    while (!freeActors_.empty()) {
        IngameBlockActor* actor = freeActors_.front();
        freeActors_.pop_front();
        actor->SetViewVisible(false);
        actor->SetViewActive(false);
        actor->ResetActor();
        // The states are cleared while the actor they refer to still exists; the erase below
        // deletes it.
        actor->ReleaseStates();
        const auto owned = std::find_if(ownedActors_.begin(), ownedActors_.end(),
                                        [actor](const auto& entry) { return entry.get() == actor; });
        if (owned != ownedActors_.end()) {
            ownedActors_.erase(owned);
        }
    }
}

void RenderBlockPool::ClearAndDestroy() {
    ReleaseAllActors();
    DestroyFreeActors();
}

void RenderBlockPool::Release() {
    inputSelection_ = nullptr;
    mapper_ = nullptr;
    blockLayer_ = nullptr;
    soundSystem_ = nullptr;
    effectManager_ = nullptr;
    // Marked ids are dropped unprocessed, since the actors they name are released and destroyed
    // just below.
    pendingRemovals_.clear();
    ReleaseAllActors();
    DestroyFreeActors();
}

}  // namespace kx

#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
class Node;
}

namespace kx {

class BoardCoordMapper;
class IIngameEffectManager;
class IIngameSoundSystem;
class IngameBlockActor;
class IngameInputSelection;
class IngameSessionInfo;
class IRandomSource;

// Every block actor of one board: the actors in use (ticked in creation order), a map from block id to
// actor, the grid of which actor stands in which cell, and a queue of idle actors reused oldest first.
// A destroyed block's actor is only reset and stays registered for the block that refills its cell.
class RenderBlockPool {
public:
    static constexpr int kInitialActorCount = 100;

    RenderBlockPool();
    ~RenderBlockPool();
    RenderBlockPool(const RenderBlockPool&) = delete;
    RenderBlockPool& operator=(const RenderBlockPool&) = delete;

    // The random source and session are accepted for the caller's sake and not kept.
    bool Init(engine::Node* blockLayer, IngameInputSelection* inputSelection, IRandomSource* random,
              BoardCoordMapper* mapper, IIngameSoundSystem* soundSystem, IIngameEffectManager* effectManager,
              IngameSessionInfo* session);

    void CreateFreeActor();
    bool ReturnFreeActor(IngameBlockActor* actor);
    IngameBlockActor* TakeFreeActor();
    // False when the id is 0 or already registered.
    bool CreateActor(std::uint32_t blockId);
    IngameBlockActor* GetActor(std::uint32_t blockId) const;

    IngameBlockActor* GetActorAt(int x, int y) const;
    void SetActorAt(IngameBlockActor* actor, int x, int y);
    void ClearCell(int x, int y);
    void ResetGrid();

    int GetActiveCount() const { return static_cast<int>(activeActors_.size()); }
    IngameBlockActor* GetActiveAt(int index) const;
    int GetFreeCount() const { return static_cast<int>(freeActors_.size()); }
    int GetCreatedCount() const { return static_cast<int>(ownedActors_.size()); }

    bool MarkForRemoval(std::uint32_t blockId);
    bool ResetActorById(std::uint32_t blockId);
    void Tick();
    void ProcessPendingRemovals();

    void ReleaseAllActors();
    void Clear() { ReleaseAllActors(); }
    void DestroyFreeActors();
    void ClearAndDestroy();
    void Release();

private:
    bool IsInBoard(int x, int y) const;
    int GridIndex(int x, int y) const;

    std::vector<std::unique_ptr<IngameBlockActor>> ownedActors_;
    std::vector<IngameBlockActor*> activeActors_;
    std::unordered_map<std::uint32_t, IngameBlockActor*> actorsById_;
    std::vector<IngameBlockActor*> cellGrid_;
    std::deque<IngameBlockActor*> freeActors_;
    std::vector<std::uint32_t> pendingRemovals_;

    engine::Node* blockLayer_ = nullptr;
    BoardCoordMapper* mapper_ = nullptr;
    IngameInputSelection* inputSelection_ = nullptr;
    IIngameSoundSystem* soundSystem_ = nullptr;
    IIngameEffectManager* effectManager_ = nullptr;
};

}  // namespace kx

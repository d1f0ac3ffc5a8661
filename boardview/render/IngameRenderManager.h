#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/directs/IRenderManager.h"
#include "boardview/actors/RenderBlockPool.h"
#include "boardview/coords/BoardCoordMapper.h"
#include "boardview/directs/DirectQueue.h"
#include "engine/Math.h"
#include "foundation/kinds/ViewKinds.h"

namespace kx {

class BlockSnapshot;
class BoardCell;
class BoardModel;
class IBuildingPopups;
class IDirectEffectPlayer;
class IIngameEffectManager;
class IIngameMainUI;
class IIngameSoundSystem;
class ISkillDirectEffects;
class IUIBoard;
class IngameBlockActor;
class IngameInputSelection;
class IngameSessionInfo;

// What the board presentation of one stage borrows from the scene. Any may be none (a test, a demo): what
// needs it is skipped.
struct RenderManagerServices {
    IUIBoard* uiBoard = nullptr;
    IIngameSoundSystem* sound = nullptr;
    IDirectEffectPlayer* directEffects = nullptr;
    IIngameEffectManager* actionEffects = nullptr;
    IBuildingPopups* buildingPopups = nullptr;
    IIngameMainUI* mainUI = nullptr;
    ISkillDirectEffects* skillEffects = nullptr;
    IngameInputSelection* inputSelection = nullptr;
    // Cell size of the board view in layer units.
    int cellWidth = 100;
    int cellHeight = 100;
};

// The board presentation behind the rules' door: owns the direct queue, the block actors of the board and
// the cell-to-screen mapping, keeps the busy flag the logic waits on, and offers the services on block
// actors that the scene and the states use. While headless (a replay being fast-forwarded) nothing is
// shown and every record is refused.
class IngameRenderManager final : public IRenderManager {
public:
    IngameRenderManager();
    ~IngameRenderManager() override;
    IngameRenderManager(const IngameRenderManager&) = delete;
    IngameRenderManager& operator=(const IngameRenderManager&) = delete;

    bool Init(BoardModel* board, IngameSessionInfo* session, const RenderManagerServices& services);
    void Release();
    // Flushes, then clears the skip and busy flags.
    void Reset();

    std::unique_ptr<DirectData> TakeDirectData(DirectKind kind) override;
    bool EnqueueDirect(std::unique_ptr<DirectData> record) override;
    void FlushDirects() override;
    void Tick() override;

    bool IsHeadless() const override { return headless_; }
    void SetHeadless(bool headless) override { headless_ = headless; }
    bool IsSkippingDirects() const override { return skipDirects_; }
    void SetSkipDirects(bool skip) override { skipDirects_ = skip; }
    bool IsBusy() const override { return busy_; }
    float GetMaxPendingDelay() const;

    void QueueSwapSuccessDirect(std::uint32_t blockId1, std::uint32_t blockId2) override;
    void QueueSwapFailedDirect(std::uint32_t blockId1, std::uint32_t blockId2) override;
    bool QueueReserveSwapDirect(std::uint32_t blockId1, std::uint32_t blockId2, bool playNudge) override;
    void QueueFullStepDownDirect(std::int32_t stepDownCount) override;
    void QueueMovingWalkDirect() override;
    void QueueShuffleDirect(std::int32_t firstColumn, std::int32_t endColumn, std::int32_t firstRow,
                            std::int32_t endRow, float delay) override;
    void QueueGameWinDirect() override;
    void PlayGravityIndicator(bool moveGravity) override;
    void SetAllBlockCollidersEnabled(bool enabled) override;
    void LimitTouchToCells(const std::vector<BoardPoint>& cells) override;
    void ShowBuildingInfoUI() override;

    // Block actors.
    void ApplySnapshotToBlock(const BlockSnapshot* snapshot) override;
    // Every block of the board gets its actor at its cell, from scratch, on views prepared for the stage.
    void RebuildAllBlocks();
    void PlaceBlocksFromSnapshots(std::vector<std::unique_ptr<BlockSnapshot>>& snapshots);
    void RefreshBlocksInRows(int firstRow, int lastRow) override;
    void ReleaseBlocksUpToRow(int row) override;
    // The actors' own frame work (idle timers, actions, bounces); called right after Tick.
    void TickBlocks();
    void ReleaseAllActors();
    void StopPossibleSwapHints();
    void SetGrayMode(const std::vector<BoardCell*>* cells);
    void ClearGrayModeInActiveArea();
    engine::Vec3 GetBlockWorldPosition(const BoardCell& cell) const;
    CellBlockNotExistType GetCornerFlagsByProp(int x, int y, bool checkWindow, PropType prop) const override;
    CellBlockNotExistType GetCornerFlagsByGimmick(int x, int y, bool checkWindow,
                                                  GimmickType gimmick) const override;
    NeighbourSideFlags GetSameNeighbourFlags(int x, int y, const IngameBlockActor& actor,
                                             GimmickType gimmick) const override;

    // Building popups over a merge block.
    bool ShowBuildingBalloon(const BoardCell& cell);
    int GetShownBuildingLevel() const;

    RenderBlockPool& BlockPool() { return blockPool_; }
    BoardCoordMapper& Mapper() { return mapper_; }
    const DirectQueue& Queue() const { return queue_; }

private:
    // The stage's views, block objects and effects are made here, so that its frames make none.
    void PrepareStagePresentation();
    template <typename Match>
    CellBlockNotExistType CornerFlags(int x, int y, bool checkWindow, Match matches) const;
    bool CanQueueSwapOf(std::uint32_t blockId1, std::uint32_t blockId2) const;

    bool skipDirects_ = false;
    bool headless_ = false;
    bool busy_ = false;
    BoardModel* board_ = nullptr;
    IngameSessionInfo* session_ = nullptr;
    RenderManagerServices services_;
    BoardCoordMapper mapper_;
    RenderBlockPool blockPool_;
    DirectQueue queue_;
    bool initialized_ = false;
};

}  // namespace kx

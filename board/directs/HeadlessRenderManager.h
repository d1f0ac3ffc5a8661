#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/BoardModel.h"
#include "board/directs/DirectDataPool.h"
#include "board/directs/IRenderManager.h"

namespace kx {

// Fall presentation speed-up per step-down already shown in the turn, and its cap (game settings).
struct StepDownTimeScale {
    float AddPerStepDown = 0.01f;
    float MaxAdd = 0.3f;
};

// The request side of the render manager, with no views. While headless (the default) every queued record
// goes straight back to its pool with its snapshots; otherwise accepted records wait in queue order in
// Pending until the direct player takes them or FlushDirects hands them back.
class HeadlessRenderManager final : public IRenderManager {
public:
    HeadlessRenderManager();
    ~HeadlessRenderManager() override;

    bool Init(BoardModel* board, StepDownTimeScale timeScale = {});
    // Back to a new manager's flags with no board; the pool keeps its idle records for the next Init.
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

    void QueueSwapSuccessDirect(std::uint32_t blockId1, std::uint32_t blockId2) override;
    // Without block actors both blocks count as missing, so nothing is queued.
    void QueueSwapFailedDirect(std::uint32_t blockId1, std::uint32_t blockId2) override;
    bool QueueReserveSwapDirect(std::uint32_t blockId1, std::uint32_t blockId2, bool playNudge) override;
    void QueueFullStepDownDirect(std::int32_t stepDownCount) override;
    void QueueMovingWalkDirect() override;
    void QueueShuffleDirect(std::int32_t firstColumn, std::int32_t endColumn, std::int32_t firstRow,
                            std::int32_t endRow, float delay) override;
    void QueueGameWinDirect() override;
    // No board view to play it on, no block to touch or show, no popup to open.
    void PlayGravityIndicator(bool) override {}
    void SetAllBlockCollidersEnabled(bool) override {}
    void LimitTouchToCells(const std::vector<BoardPoint>&) override {}
    void ShowBuildingInfoUI() override {}
    CellBlockNotExistType GetCornerFlagsByProp(int, int, bool, PropType) const override {
        return CellBlockNotExistType::None;
    }
    CellBlockNotExistType GetCornerFlagsByGimmick(int, int, bool, GimmickType) const override {
        return CellBlockNotExistType::None;
    }
    NeighbourSideFlags GetSameNeighbourFlags(int, int, const IngameBlockActor&, GimmickType) const override {
        return NeighbourSideFlags::None;
    }
    void RefreshBlocksInRows(int, int) override {}
    void ReleaseBlocksUpToRow(int) override {}
    void ApplySnapshotToBlock(const BlockSnapshot*) override {}

    const std::vector<std::unique_ptr<DirectData>>& Pending() const { return pending_; }
    const DirectDataPool& Pool() const { return pool_; }

private:
    float StepDownTimeScaleFor(std::int32_t stepDownCount) const;

    bool skipDirects_ = false;
    bool headless_ = true;
    bool busy_ = false;
    BoardModel* board_ = nullptr;
    StepDownTimeScale timeScale_;
    DirectDataPool pool_;
    std::vector<std::unique_ptr<DirectData>> pending_;
};

}  // namespace kx

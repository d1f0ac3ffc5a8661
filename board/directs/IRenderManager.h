#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "board/directs/DirectData.h"
#include "board/kinds/BlockKinds.h"
#include "board/kinds/BoardPoint.h"
#include "foundation/kinds/ViewKinds.h"

namespace kx {

class BlockSnapshot;
class IngameBlockActor;

// Sides of a cell whose neighbour shows the same gimmick at the same merge level.
enum class NeighbourSideFlags : std::int32_t { None = 0, L = 1, R = 2, T = 4, B = 8, TLRB = 15 };

// The door from the game rules to the board presentation. Rules take a record, fill it and queue it; a
// refused record is already back in its pool, so the caller must not touch it after a false answer.
class IRenderManager {
public:
    virtual ~IRenderManager() = default;

    // A pooled record of that kind with delay 0 (else a new one), or none for a kind without a record class.
    virtual std::unique_ptr<DirectData> TakeDirectData(DirectKind kind) = 0;
    // False when refused (headless or skipping) or for none; a refused record goes back to its pool.
    virtual bool EnqueueDirect(std::unique_ptr<DirectData> record) = 0;
    virtual void FlushDirects() = 0;
    virtual void Tick() = 0;

    virtual bool IsHeadless() const = 0;
    virtual void SetHeadless(bool headless) = 0;
    virtual bool IsSkippingDirects() const = 0;
    virtual void SetSkipDirects(bool skip) = 0;
    virtual bool IsBusy() const = 0;

    virtual void QueueSwapSuccessDirect(std::uint32_t blockId1, std::uint32_t blockId2) = 0;
    virtual void QueueSwapFailedDirect(std::uint32_t blockId1, std::uint32_t blockId2) = 0;
    virtual bool QueueReserveSwapDirect(std::uint32_t blockId1, std::uint32_t blockId2, bool playNudge) = 0;
    virtual void QueueFullStepDownDirect(std::int32_t stepDownCount) = 0;
    virtual void QueueMovingWalkDirect() = 0;
    virtual void QueueShuffleDirect(std::int32_t firstColumn, std::int32_t endColumn, std::int32_t firstRow,
                                    std::int32_t endRow, float delay) = 0;
    virtual void QueueGameWinDirect() = 0;
    virtual void PlayGravityIndicator(bool moveGravity) = 0;

    // Touch on the block views: all on or off, or only the listed cells (tutorial focus).
    virtual void SetAllBlockCollidersEnabled(bool enabled) = 0;
    virtual void LimitTouchToCells(const std::vector<BoardPoint>& cells) = 0;
    // The list of every building, opened at the level the board stands for.
    virtual void ShowBuildingInfoUI() = 0;

    // Corners of the cell at (x, y) that border no cell showing that prop or gimmick, inside the active
    // window only when `checkWindow` is set.
    virtual CellBlockNotExistType GetCornerFlagsByProp(int x, int y, bool checkWindow,
                                                       PropType prop) const = 0;
    virtual CellBlockNotExistType GetCornerFlagsByGimmick(int x, int y, bool checkWindow,
                                                          GimmickType gimmick) const = 0;
    // Sides of the cell whose neighbour shows the same gimmick at the actor's merge level.
    virtual NeighbourSideFlags GetSameNeighbourFlags(int x, int y, const IngameBlockActor& actor,
                                                     GimmickType gimmick) const = 0;
    // The block actors of those rows rebuilt from the board; those of the rows up to `row` let go.
    virtual void RefreshBlocksInRows(int firstRow, int lastRow) = 0;
    virtual void ReleaseBlocksUpToRow(int row) = 0;
    // The actor of the snapshot's block shows the snapshot.
    virtual void ApplySnapshotToBlock(const BlockSnapshot* snapshot) = 0;

    // Whether a queued record would be played: headless or skipping, every one is refused.
    bool TakesDirects() const { return !IsHeadless() && !IsSkippingDirects(); }
    // The record for a direct that will be played, or none while it would be refused, so that the rules
    // neither take nor fill one that goes straight back to its pool.
    template <typename T>
    std::unique_ptr<T> GetPlayedDirectData() {
        return TakesDirects() ? GetDirectData<T>() : nullptr;
    }

    // The record typed as its class; a class that does not belong to the kind is a caller error.
    template <typename T>
    std::unique_ptr<T> GetDirectData() {
        std::unique_ptr<DirectData> record = TakeDirectData(T::KindValue);
        if (!record) {
            return nullptr;
        }
        T* typed = dynamic_cast<T*>(record.get());
        if (typed == nullptr) {
            throw std::logic_error("direct record of another class than its kind's");
        }
        record.release();
        return std::unique_ptr<T>(typed);
    }
};

}  // namespace kx

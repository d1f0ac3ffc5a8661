#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "board/directs/DirectData.h"
#include "board/kinds/BoardPoint.h"

namespace kx {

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

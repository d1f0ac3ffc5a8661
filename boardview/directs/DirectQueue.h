#pragma once

#include <memory>
#include <vector>

#include "board/directs/DirectDataPool.h"
#include "boardview/directs/DirectContext.h"
#include "boardview/directs/DirectPool.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace kx {

// Plays queued records: each waits its delay in the pending list, then its direct runs until it finishes.
// Running directs are ticked before pending records start, so a direct started in one frame first steps in
// the next.
class DirectQueue {
public:
    DirectQueue();

    // Creates the routine host (unless the context brings one), binds the services and pre-warms one direct
    // and one record of every kind that has classes.
    bool Init(const DirectContext& context);
    void Release();
    // A stage's set-up for a board of that many cells: idle directs and records for the most that can
    // play at once (a mission flight per cell, a building per three cells) and room for them in the lists.
    void PrepareForBoard(int cellCount);

    std::unique_ptr<DirectData> TakeData(DirectKind kind);
    // False for none; the record starts waiting from now.
    bool Enqueue(std::unique_ptr<DirectData> record);
    void ReleaseData(std::unique_ptr<DirectData> record);

    void Tick();
    bool IsBusy() const { return !pending_.empty() || !running_.empty(); }
    // Gives every pending record and every running direct back to its pool. Unless headless it also stops
    // the routines that outlived their directs and zeroes the session's pending-direct counters.
    void Flush(bool headless = false);
    engine::Component* RoutineHost() const { return context_.routineHost; }
    float GetMaxPendingDelay() const;

    const DirectDataPool& DataPool() const { return dataPool_; }
    const DirectPool& Directs() const { return directPool_; }
    std::size_t PendingCount() const { return pending_.size(); }
    std::size_t RunningCount() const { return running_.size(); }

private:
    static constexpr std::size_t kListCapacity = 128;

    void Prepare(DirectKind kind, std::size_t count);
    std::unique_ptr<DirectBase> MakeDirect(DirectKind kind) const;
    std::unique_ptr<DirectBase> TakeDirect(DirectKind kind);
    bool StartDirect(std::unique_ptr<DirectData> record);
    void Retire(std::unique_ptr<DirectBase> direct);
    void TickRunning();
    void TickPending();

    DirectContext context_;
    engine::Ref<engine::Node> ownHostNode_;
    DirectPool directPool_;
    DirectDataPool dataPool_;
    std::vector<std::unique_ptr<DirectData>> pending_;
    std::vector<std::unique_ptr<DirectBase>> running_;
};

}  // namespace kx

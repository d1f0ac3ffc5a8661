/*
 * Takes presentation records from a pool, fills them and either holds them in pending_ or sends
 * them back. The Queue methods that do work get a typed record through GetDirectData, which calls
 * TakeDirectData, and finish in EnqueueDirect, where the headless and skip modes refuse.
 * Step-down, walk and shuffle requests also need the board given to Init and return early without
 * it.
 */
#include "board/directs/HeadlessRenderManager.h"

#include "board/directs/BoardDirectRecords.h"
#include "board/directs/DirectDataFactory.h"
#include "board/directs/MovePathData.h"
#include "board/directs/NoticeDirectData.h"
#include "board/directs/ShuffleDirectData.h"

namespace kx {

namespace {
constexpr std::size_t kPendingCapacity = 128;
}  // namespace

HeadlessRenderManager::HeadlessRenderManager() {
    // Room, not a limit: a 129th waiting record makes the vector grow.
    pending_.reserve(kPendingCapacity);
}

// The order matters: Release first flushes waiting records into the pool, and only then does the
// pool shelve its idle ones. The other way round, Put would refuse them and they would be
// destroyed.
HeadlessRenderManager::~HeadlessRenderManager() {
    Release();
    pool_.Release();
}

bool HeadlessRenderManager::Init(BoardModel* board, StepDownTimeScale timeScale) {
    board_ = board;
    timeScale_ = timeScale;
    // A manager set up again keeps the pool it warmed: every idle record was reset when it was put back.
    if (!pool_.IsInitialized()) {
        pool_.Init();
        pool_.PreWarm();
    }
    return true;
}

void HeadlessRenderManager::Release() {
    FlushDirects();
    skipDirects_ = false;
    headless_ = true;
    board_ = nullptr;
}

void HeadlessRenderManager::Reset() {
    FlushDirects();
    skipDirects_ = false;
    busy_ = false;
}

std::unique_ptr<DirectData> HeadlessRenderManager::TakeDirectData(DirectKind kind) {
    std::unique_ptr<DirectData> record = pool_.Take(kind);
    return record ? std::move(record) : DirectDataFactory::Create(kind);
}

bool HeadlessRenderManager::EnqueueDirect(std::unique_ptr<DirectData> record) {
    if (skipDirects_ || headless_) {
        // Back with its snapshots: a replay queues thousands of records and must not grow memory.
        pool_.Put(std::move(record));
        return false;
    }
    busy_ = true;
    if (!record) {
        return false;
    }
    record->ResetElapsed();
    pending_.push_back(std::move(record));
    return true;
}

void HeadlessRenderManager::FlushDirects() {
    for (auto& record : pending_) {
        // Put takes ownership and leaves a null entry behind, so the list has to be cleared after
        // the loop.
        pool_.Put(std::move(record));
    }
    pending_.clear();
    busy_ = false;
}

void HeadlessRenderManager::Tick() {
    if (headless_) {
        return;
    }
    if (pending_.empty()) {
        busy_ = false;
    }
}

void HeadlessRenderManager::QueueSwapSuccessDirect(std::uint32_t blockId1, std::uint32_t blockId2) {
    if (headless_) {
        return;
    }
    if (auto record = GetDirectData<DirectSwapSuccessData>()) {
        record->Set(blockId1, blockId2);
        EnqueueDirect(std::move(record));
    }
}

void HeadlessRenderManager::QueueSwapFailedDirect(std::uint32_t, std::uint32_t) {}

bool HeadlessRenderManager::QueueReserveSwapDirect(std::uint32_t, std::uint32_t, bool) {
    return false;
}

float HeadlessRenderManager::StepDownTimeScaleFor(std::int32_t stepDownCount) const {
    // The kx:: qualifier reaches the free function; the bare name would find this one-argument
    // member instead.
    return kx::StepDownTimeScaleFor(stepDownCount, timeScale_.AddPerStepDown, timeScale_.MaxAdd);
}

void HeadlessRenderManager::QueueFullStepDownDirect(std::int32_t stepDownCount) {
    if (headless_ || board_ == nullptr) {
        return;
    }
    auto record = GetDirectData<DirectFullStepDownData>();
    if (!record) {
        return;
    }
    AddFullStepDownPaths(*board_, *record);
    record->TimeScale = StepDownTimeScaleFor(stepDownCount);
    // A step-down that moved nothing is not queued. The record goes back by hand, because letting
    // it go out of scope would destroy it together with its grown path list.
    if (record->Paths.PathCount() > 0) {
        EnqueueDirect(std::move(record));
    } else {
        pool_.Put(std::move(record));
    }
}

void HeadlessRenderManager::QueueMovingWalkDirect() {
    if (headless_ || board_ == nullptr) {
        return;
    }
    auto record = GetDirectData<DirectMovingWalkData>();
    if (!record) {
        return;
    }
    AddMovingWalkPaths(*board_, *record);
    if (record->Paths.PathCount() > 0) {
        EnqueueDirect(std::move(record));
    } else {
        pool_.Put(std::move(record));
    }
}

void HeadlessRenderManager::QueueShuffleDirect(std::int32_t firstColumn, std::int32_t endColumn,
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
    AddShuffleBlocks(*board_, *record);
    // Unlike the path records, a shuffle is queued even when no block was added. While skipping
    // but not headless, the record is filled first and refused here.
    EnqueueDirect(std::move(record));
}

void HeadlessRenderManager::QueueGameWinDirect() {
    if (headless_) {
        return;
    }
    if (auto record = GetDirectData<DirectGameWinData>()) {
        EnqueueDirect(std::move(record));
    }
}

}  // namespace kx

/*
 * Moves records and directs through a cycle: a record comes from the data pool, waits in pending_
 * and is handed to a direct that joins running_; when that direct finishes, both go back to their
 * pools. Tick drives this once per call, and Flush cuts it short. Init has to come first, since
 * the direct pool accepts nothing until then, and the context it stores is what newly made directs
 * are bound to.
 */
#include "boardview/directs/DirectQueue.h"

#include <algorithm>

#include "board/directs/DirectDataFactory.h"
#include "boardview/directs/DirectFactory.h"
#include "boardview/directs/KXIngameRenderCoroutineObject.h"
#include "engine/Destroy.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "ingame/session/IngameSessionInfo.h"

namespace kx {

DirectQueue::DirectQueue() {
    pending_.reserve(kListCapacity);
    running_.reserve(kListCapacity);
}

bool DirectQueue::Init(const DirectContext& context) {
    context_ = context;
    // Without a running engine there is no host; routines then collapse to their end state.
    if (context_.routineHost == nullptr && engine::Engine::Current() != nullptr) {
        // The host goes into context_ before the pre-warm below, because MakeDirect binds each
        // direct with context_ as it is at that moment.
        engine::Node* node = engine::Node::Create("RenderManager CoroutineObject_Single");
        ownHostNode_ = node;
        context_.routineHost = node->AddComponent<KXIngameRenderCoroutineObject>();
    }
    directPool_.Init();
    dataPool_.Init();
    for (std::int32_t value = 1; value < kDirectKindCount; ++value) {
        const auto kind = static_cast<DirectKind>(value);
        directPool_.Put(MakeDirect(kind));
        ReleaseData(DirectDataFactory::Create(kind));
    }
    return true;
}

void DirectQueue::Release() {
    // Stopping comes first, as the host pointer is lost once context_ is cleared.
    if (context_.routineHost != nullptr) {
        context_.routineHost->StopAllRoutines();
    }
    context_ = {};
    directPool_.Release();
    dataPool_.Release();
    pending_.clear();
    for (auto& direct : running_) {
        direct->Release();
    }
    running_.clear();
    if (engine::Node* node = ownHostNode_.Get()) {
        engine::DestroyImmediate(node);
    }
    ownHostNode_ = {};
}

void DirectQueue::PrepareForBoard(int cellCount) {
    const auto cells = static_cast<std::size_t>(std::max(cellCount, 0));
    Prepare(DirectKind::MoveTargetMissionBlock, cells);
    // Rounds up so that a remainder still gets a direct: 10 cells give (10 + 2) / 3 = 4, and 9
    // cells give 3.
    Prepare(DirectKind::IngameMakeBuidling, (cells + 2) / 3);
    pending_.reserve(kListCapacity + cells);
    running_.reserve(kListCapacity + cells);
}

void DirectQueue::Prepare(DirectKind kind, std::size_t count) {
    // Tops up to count idle directs and leaves a larger stock alone: with 1 idle and a count of 4,
    // three are made. If Put refuses one, as it does for a kind without a class, further tries
    // would fail too.
    for (std::size_t idle = directPool_.IdleCount(kind); idle < count; ++idle) {
        if (!directPool_.Put(MakeDirect(kind))) {
            break;
        }
    }
    for (std::size_t idle = dataPool_.IdleCount(kind); idle < count; ++idle) {
        if (!dataPool_.Put(DirectDataFactory::Create(kind))) {
            break;
        }
    }
}

std::unique_ptr<DirectData> DirectQueue::TakeData(DirectKind kind) {
    std::unique_ptr<DirectData> record = dataPool_.Take(kind);
    return record ? std::move(record) : DirectDataFactory::Create(kind);
}

bool DirectQueue::Enqueue(std::unique_ptr<DirectData> record) {
    if (!record) {
        return false;
    }
    record->ResetElapsed();
    pending_.push_back(std::move(record));
    return true;
}

void DirectQueue::ReleaseData(std::unique_ptr<DirectData> record) {
    if (record) {
        dataPool_.Put(std::move(record));
    }
}

std::unique_ptr<DirectBase> DirectQueue::MakeDirect(DirectKind kind) const {
    std::unique_ptr<DirectBase> direct = DirectFactory::CreateDirect(kind);
    if (direct) {
        direct->Bind(kind, context_);
    }
    return direct;
}

std::unique_ptr<DirectBase> DirectQueue::TakeDirect(DirectKind kind) {
    std::unique_ptr<DirectBase> direct = directPool_.Take(kind);
    return direct ? std::move(direct) : MakeDirect(kind);
}

bool DirectQueue::StartDirect(std::unique_ptr<DirectData> record) {
    std::unique_ptr<DirectBase> direct = TakeDirect(record->Kind());
    if (!direct) {
        // No direct plays this kind: the record is dropped, but its snapshots still go home.
        record->ReleaseSnapshots();
        return false;
    }
    DirectBase* started = direct.get();
    // Joins running_ before Play, so even a refused direct is retired by the next TickRunning. The
    // raw pointer stays good if the list grows during the begin hook, since the object itself does
    // not move.
    running_.push_back(std::move(direct));
    return started->Play(std::move(record));
}

void DirectQueue::Retire(std::unique_ptr<DirectBase> direct) {
    // The record is pooled before the finish hook runs, so a finish hook never reads its record.
    ReleaseData(direct->TakeData());
    direct->End();
    directPool_.Put(std::move(direct));
}

void DirectQueue::Tick() {
    TickRunning();
    TickPending();
}

void DirectQueue::TickRunning() {
    for (std::size_t i = 0; i < running_.size();) {
        running_[i]->Tick();
        if (!running_[i]->IsFinished()) {
            ++i;
            continue;
        }
        // Taken out of the list before Retire, so the finish hook runs with running_ already
        // updated. The index stays put because the next direct has slid into this slot.
        std::unique_ptr<DirectBase> direct = std::move(running_[i]);
        running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
        Retire(std::move(direct));
    }
}

void DirectQueue::TickPending() {
    const float delta = engine::Time::GetDeltaTime();
    // A begin hook may queue more records; they are visited in the same pass.
    for (std::size_t i = 0; i < pending_.size();) {
        pending_[i]->UpdateTime(delta);
        if (!pending_[i]->IsDue()) {
            ++i;
            continue;
        }
        // Moved out and erased before the start, because the begin hook may grow pending_; an
        // index survives that where an iterator might not.
        std::unique_ptr<DirectData> record = std::move(pending_[i]);
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        StartDirect(std::move(record));
    }
}

void DirectQueue::Flush(bool headless) {
    if (!headless) {
        if (context_.session != nullptr) {
            context_.session->ResetDirectCounters();
        }
        if (context_.routineHost != nullptr) {
            context_.routineHost->StopAllRoutines();
        }
    }
    for (auto& record : pending_) {
        ReleaseData(std::move(record));
    }
    pending_.clear();
    // Retire runs the finish hooks here too, so directs that keep snapshots can give them back
    // even when cut short.
    while (!running_.empty()) {
        std::unique_ptr<DirectBase> direct = std::move(running_.front());
        running_.erase(running_.begin());
        Retire(std::move(direct));
    }
}

// Takes the largest Delay, not a sum: 0.2 and 0.5 give 0.5. Running directs are not counted, and
// an empty pending list gives 0.
float DirectQueue::GetMaxPendingDelay() const {
    float maxDelay = 0.0f;
    for (const auto& record : pending_) {
        maxDelay = std::max(maxDelay, record->Delay);
    }
    return maxDelay;
}

}  // namespace kx

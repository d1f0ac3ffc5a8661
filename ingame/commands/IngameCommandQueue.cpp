/*
 * Backs the executed-command log and the replay queue: a lookup outside the log gives null, and a
 * replayed command waits in a slot of its own until consumed.
 */
#include "ingame/commands/IngameCommandQueue.h"

namespace kx {

namespace {
constexpr std::size_t kInitialLogCapacity = 256;
}

IngameCommandQueue::IngameCommandQueue() {
    executedLog_.reserve(kInitialLogCapacity);
}

bool IngameCommandQueue::Reset() {
    Mode = StartMode::None;
    executedLog_.clear();
    ClearReplay();
    return true;
}

const IngameCommand* IngameCommandQueue::GetLoggedAt(std::int32_t index) const {
    if (index < 0 || index >= GetLoggedCount()) {
        return nullptr;
    }
    return &executedLog_[static_cast<std::size_t>(index)];
}

void IngameCommandQueue::ClearReplay() {
    replayQueue_.clear();
    currentReplay_.reset();
}

const IngameCommand* IngameCommandQueue::PeekReplay() {
    if (!currentReplay_.has_value()) {
        if (replayQueue_.empty()) {
            return nullptr;
        }
        // Held here, so repeated peeks return this same command until ConsumeReplay; with 3
        // queued, the first peek leaves ReplayCount at 2.
        currentReplay_ = replayQueue_.front();
        replayQueue_.pop_front();
    }
    return &*currentReplay_;
}

}  // namespace kx

#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "ingame/commands/IngameCommand.h"
#include "tables/settings/StartMode.h"

namespace kx {

// The executed-command log of a stage and, for a resumed stage, the recorded commands still to replay.
// Plain data: which operation carries a command out is the input state's business.
class IngameCommandQueue {
public:
    IngameCommandQueue();

    StartMode Mode = StartMode::None;

    bool Reset();

    void AddToLog(const IngameCommand& command) { executedLog_.push_back(command); }
    void AddToLog(IngameCommandType type, std::uint32_t arg1, std::uint32_t arg2, std::uint32_t arg3) {
        AddToLog(IngameCommand::Create(type, arg1, arg2, arg3));
    }
    std::int32_t GetLoggedCount() const { return static_cast<std::int32_t>(executedLog_.size()); }
    // None outside 0 .. count - 1.
    const IngameCommand* GetLoggedAt(std::int32_t index) const;
    void ClearLog() { executedLog_.clear(); }

    void EnqueueReplay(const IngameCommand& command) { replayQueue_.push_back(command); }
    void ClearReplay();
    // Commands left in the queue; the one being replayed is not counted.
    std::int32_t ReplayCount() const { return static_cast<std::int32_t>(replayQueue_.size()); }
    // The command being replayed, taking the next one from the queue when none is; none when both are empty.
    const IngameCommand* PeekReplay();
    // The command being replayed was executed.
    void ConsumeReplay() { currentReplay_.reset(); }
    bool IsReplayDone() const { return replayQueue_.empty() && !currentReplay_.has_value(); }

private:
    std::vector<IngameCommand> executedLog_;
    std::deque<IngameCommand> replayQueue_;
    std::optional<IngameCommand> currentReplay_;
};

}  // namespace kx

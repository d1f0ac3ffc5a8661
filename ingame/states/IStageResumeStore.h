#pragma once

#include <cstdint>

namespace kx {

// Where the stage-resume record of the running stage is kept between sessions.
class IStageResumeStore {
public:
    virtual ~IStageResumeStore() = default;
    // Writes the record of the stage as it stands at the start of this turn.
    virtual void SaveTurnRecord() = 0;
    // Clears the stored record (level 0, no commands) and saves.
    virtual void ClearStageInfo() = 0;
    // A fresh stage of that field level has begun: the next start may resume it.
    virtual void SetLastStage(std::int32_t fieldLevel) = 0;
    // The stage is left (cleared, failed, given up): nothing of it is resumed any more.
    virtual void ClearLastStage() = 0;
};

}  // namespace kx

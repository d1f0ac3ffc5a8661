#pragma once

namespace kx {

// Where the stage-resume record of the running stage is kept between sessions.
class IStageResumeStore {
public:
    virtual ~IStageResumeStore() = default;
    // Writes the record of the stage as it stands at the start of this turn.
    virtual void SaveTurnRecord() = 0;
    // Clears the stored record (level 0, no commands) and saves.
    virtual void ClearStageInfo() = 0;
};

}  // namespace kx

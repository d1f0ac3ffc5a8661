#pragma once

#include "ingame/states/IngameStateMachine.h"

namespace kx {

// The machine of stage play; it also keeps the play clock that goes into the stage-resume record.
class StageStateMachine final : public IngameStateMachine {
public:
    float GetPlayTime() const override { return playTime_; }
    void SetPlayTime(std::int32_t seconds) override { playTime_ = static_cast<float>(seconds); }

protected:
    void OnTick() override;
    bool OnInit() override;
    void OnRelease() override {}

private:
    float playTime_ = 0.0f;
};

}  // namespace kx

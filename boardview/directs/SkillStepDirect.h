#pragma once

#include "boardview/directs/DirectBase.h"

namespace kx {

// A direct that carries one skill use: runs its step hook every tick and keeps the step time the hook
// measures against.
class SkillStepDirect : public DirectBase {
protected:
    bool OnBegin(DirectData& record) override;
    void OnStep() override { StepHook(); }
    void OnFinish() override {}

    virtual void StepHook() = 0;

    void ClearStepTime() { stepTime_ = 0.0f; }
    float StepTime() const { return stepTime_; }
    void SetStepTime(float seconds) { stepTime_ = seconds; }

private:
    float stepTime_ = 0.0f;
};

}  // namespace kx

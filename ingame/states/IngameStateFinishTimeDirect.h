#pragma once

#include <cstdint>

#include "ingame/states/IngameStateBase.h"

namespace kx {

class IFinishTimeUI;

enum class FinishTimeStep : std::int32_t { None = 0, Setting = 1, FullStepDown = 2, Match = 3 };

// The bonus phase after the last move: the stage's reward material is credited and every building still
// standing turns into its reward, with refills and matches running until the board is quiet. Nothing of it
// is recorded, so it draws from a freshly seeded generator. The player may skip its presentation.
class IngameStateFinishTimeDirect final : public IngameStateBase {
public:
    // The screen is bound by the logic controller; without one the phase runs unseen.
    void BindUI(IFinishTimeUI* ui) { ui_ = ui; }
    // The skip button's handler; a second press does nothing. The button stays offered after the phase,
    // while the result waits for the last flights, and a press there lands them at once.
    void Skip();

    FinishTimeStep GetStep() const { return step_; }
    bool IsSkipped() const { return skipped_; }
    bool IsSkipPending() const { return skipPending_; }

protected:
    bool OnInit() override { return true; }
    void OnRelease() override {}
    bool OnEnter(const IngameStateParam* param) override;
    void OnExit() override;
    void OnStep() override;
    void OnTick() override;

private:
    void ReseedFromClock();
    void StepSetting();
    void StepMatch();
    void StepEndCheck();
    // The result follows, once a skip has landed every flight.
    void EndPhase();
    void SetSkipButton(bool active);

    IFinishTimeUI* ui_ = nullptr;
    FinishTimeStep step_ = FinishTimeStep::None;
    bool skipped_ = false;
    bool exited_ = false;
    bool skipPending_ = true;
    float skipTimer_ = 0.0f;
    float directDelay_ = 0.0f;
    float showSkipDelay_ = 0.0f;
};

}  // namespace kx

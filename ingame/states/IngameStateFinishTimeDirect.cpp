/*
 * Runs the closing phase as a small step machine: OnEnter resets the flags and starts at Setting,
 * OnStep then alternates between FullStepDown and Match while the resolver still finds work, and
 * EndPhase hands over to ResultGame. OnTick runs beside the steps and only times the skip button.
 * Skip can arrive during the phase or after OnExit, and exited_ tells the two cases apart. ui_ may
 * be null, so its uses are guarded and the steps run the same without a screen.
 */
#include "ingame/states/IngameStateFinishTimeDirect.h"

#include "board/directs/IRenderManager.h"
#include "board/rules/MatchResolver.h"
#include "engine/Clock.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/time/TimeHelper.h"
#include "ingame/IngameRandom.h"
#include "ingame/SubtractiveGenerator.h"
#include "ingame/session/IngameSessionInfo.h"
#include "ingame/states/IFinishTimeUI.h"
#include "tables/settings/KXGamePropertyData.h"

namespace kx {

bool IngameStateFinishTimeDirect::OnEnter(const IngameStateParam*) {
    // Built once: the values hold lists, and the phase is entered at every stage's end.
    static const GamePropertyValues defaults;
    const KXGamePropertyData* published = SingletonHelper<KXGamePropertyData>::Instance();
    // The published table wins; without one the member defaults supply both delays.
    const GamePropertyValues& values = published != nullptr ? *published : defaults;
    directDelay_ = values.m_DelayFinishTimeDirectTime;
    showSkipDelay_ = values.m_DelayFinishTimeShowSkipTime;

    skipped_ = false;
    exited_ = false;
    skipPending_ = true;
    skipTimer_ = 0.0f;
    Refs().Session->SetFinishTime(true);
    ReseedFromClock();
    step_ = FinishTimeStep::Setting;
    return true;
}

void IngameStateFinishTimeDirect::ReseedFromClock() {
    auto* random = dynamic_cast<IngameRandom*>(Refs().Random);
    if (random == nullptr) {
        return;
    }
    // The mask keeps the low 31 bits, so the cast cannot give a negative seed: a count of
    // 0x180000005 becomes 5.
    const auto ticks = engine::Clock::Current().UtcNow().time_since_epoch().count();
    random->Init(SubtractiveGenerator::FirstDrawOf(static_cast<std::int32_t>(ticks & 0x7FFFFFFF)));
}

void IngameStateFinishTimeDirect::OnTick() {
    if (!skipPending_) {
        return;
    }
    skipTimer_ += TimeHelper::GetDeltaTime();
    if (skipTimer_ < showSkipDelay_) {
        return;
    }
    // Cleared before the UI check, so the button is offered at most once each time the timer is
    // armed.
    skipPending_ = false;
    if (ui_ != nullptr) {
        ui_->SetSkipHandler([this] { Skip(); });
        ui_->SetActiveFinishTimeSkipBtn(true);
        ui_->PlayFinishTimeSkipButtonDirect();
    }
}

void IngameStateFinishTimeDirect::OnStep() {
    switch (step_) {
        case FinishTimeStep::Setting:
            StepSetting();
            break;
        case FinishTimeStep::FullStepDown:
            FullStepDown();
            step_ = FinishTimeStep::Match;
            break;
        case FinishTimeStep::Match:
            StepMatch();
            break;
        case FinishTimeStep::None:
            StepEndCheck();
            break;
    }
}

void IngameStateFinishTimeDirect::StepSetting() {
    IngameSessionInfo& session = *Refs().Session;
    if (ui_ != nullptr) {
        ui_->SetActiveFinishTimeDirectGroup(true);
    }
    // Rearmed here so that the delay counts from the first step, however many ticks have passed
    // since OnEnter.
    skipTimer_ = 0.0f;
    skipPending_ = true;
    const std::int32_t amount = session.GetResultRewardMaterial(IsStageComplete());
    if (session.TryAddRewardMaterial(amount) && ui_ != nullptr) {
        ui_->SettingForRewardUI();
        ui_->SetRewardMaterial(amount);
    }
    Refs().Resolver->OpenAllPresentBoxes();
    step_ = FinishTimeStep::FullStepDown;
    SetWait(directDelay_);
}

void IngameStateFinishTimeDirect::StepMatch() {
    // Special blocks go before matches: while one is processed, the board steps down again and no
    // match is looked for.
    if (Refs().Resolver->ProcessFinishDirectSpecialBlockAll()) {
        step_ = FinishTimeStep::FullStepDown;
        return;
    }
    // A level count-up still plays; try again at the next step.
    if (!NoRunningDirects()) {
        return;
    }
    if (ResolveMatches()) {
        step_ = FinishTimeStep::FullStepDown;
        return;
    }
    // This step's own check found no building to destroy, and nothing since has built one.
    step_ = FinishTimeStep::None;
    EndPhase();
}

// Reached when EndPhase returned without finishing: step_ is already None, so each further step
// comes here and tries the end again.
void IngameStateFinishTimeDirect::StepEndCheck() {
    if (Refs().Resolver->ProcessFinishDirectSpecialBlockAll()) {
        step_ = FinishTimeStep::FullStepDown;
        return;
    }
    EndPhase();
}

void IngameStateFinishTimeDirect::EndPhase() {
    IngameSessionInfo& session = *Refs().Session;
    if (skipped_) {
        // Skip sets skipped_ first and the session's flag only after the flush and the counter
        // reset, so the phase cannot end between the two.
        if (!session.IsFinishTimeSkipped) {
            return;
        }
        if (ui_ != nullptr) {
            ui_->SetRewardNoDirect(session.RewardMaterial);
        }
    }
    SetNext(IngameState::ResultGame);
    Finish();
}

void IngameStateFinishTimeDirect::Skip() {
    if (skipped_) {
        return;
    }
    skipped_ = true;
    IngameSessionInfo& session = *Refs().Session;
    IRenderManager& render = *Refs().RenderManager;
    render.FlushDirects();
    if (ui_ != nullptr) {
        ui_->DeactivateAllUIEffects();
    }
    // The flights in the air land at once: nothing waits for them any more.
    session.ResetDirectCounters();
    session.IsFinishTimeSkipped = true;
    SetSkipButton(false);
    if (exited_) {
        // No step of the phase is left to run unseen: the counter shows the final reward now.
        if (ui_ != nullptr) {
            ui_->SetRewardNoDirect(session.RewardMaterial);
        }
        return;
    }
    // Holds for the steps still to run, until OnExit turns it off. The exited_ branch returns
    // before this line because no OnExit would follow to undo it.
    render.SetSkipDirects(true);
}

void IngameStateFinishTimeDirect::OnExit() {
    exited_ = true;
    // Without a skip the button stays offered until the result shows (the result state takes it away).
    if (skipped_) {
        Refs().RenderManager->SetSkipDirects(false);
    }
}

void IngameStateFinishTimeDirect::SetSkipButton(bool active) {
    if (ui_ != nullptr) {
        ui_->SetActiveFinishTimeSkipBtn(active);
    }
}

}  // namespace kx

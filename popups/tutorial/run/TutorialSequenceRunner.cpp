/*
 * Carries one tutorial step through its life on the overlay: Setup, Begin, End, then Release.
 * Begin shows the step at once or through a routine on the overlay, and End stops that routine if
 * it is still running, takes back the board focus and hides the step's parts. Release drops the
 * step and the overlay, so the runner needs a new Setup before it can begin again.
 */
#include "popups/tutorial/run/TutorialSequenceRunner.h"

#include <memory>

#include "app/core/input/KXInputHelper.h"
#include "app/core/messages/TutorialFocusBlockMessage.h"
#include "foundation/messaging/MessagePost.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/time/TimeHelper.h"
#include "popups/tutorial/overlay/KXTutorialMainUI.h"
#include "uikit/tutorial/KXTutorialIgnoreClickButton.h"

namespace kx {

TutorialSequenceRunner::~TutorialSequenceRunner() {
    // A runner never outlives its place on the back-key stack.
    LeaveBackKeyStack();
}

bool TutorialSequenceRunner::Setup(const KXTutorialSequenceData* step, KXTutorialMainUI* overlay,
                                   bool isFirst, bool isLast) {
    if (step == nullptr) {
        return false;
    }
    step_ = step;
    overlay_ = overlay;
    isFirst_ = isFirst;
    isLast_ = isLast;
    return true;
}

bool TutorialSequenceRunner::Begin() {
    if (step_ == nullptr) {
        return false;
    }
    KXTutorialIgnoreClickButton::SetEnableLockerAll(false);
    if (step_->DelayShowTime <= 0) {
        ShowStep();
        SetLocker();
    } else if (overlay_) {
        overlay_->SetActiveLocker(true);
        delayedShow_ = overlay_->StartRoutine(DelayedShow());
    }
    // Set even while the show delay still runs, so the awaited action can complete a step before
    // it is visible.
    waiting_ = true;
    return true;
}

engine::Routine TutorialSequenceRunner::DelayedShow() {
    if (step_ == nullptr) {
        co_return;
    }
    float counter = 0;
    // Time is added after each frame: a delay of 0.5 with frames of 0.2 s passes on the third
    // frame (0.6), and the step appears one frame later.
    while (counter < step_->DelayShowTime) {
        co_await engine::WaitEndOfFrame{};
        counter += TimeHelper::GetDeltaTime();
    }
    co_await engine::WaitEndOfFrame{};
    if (overlay_) {
        ShowStep();
        SetLocker();
    }
}

void TutorialSequenceRunner::ShowStep() {
    if (!step_->FocusBlockList.empty()) {
        PostFocus(true);
    }
    if (!overlay_) {
        return;
    }
    overlay_->SetActive(true);
    if (KXInputHelper* helper = SingletonHelper<KXInputHelper>::Instance()) {
        helper->AddLast(this);
    }
    overlay_->StartSequence(step_, isFirst_, isLast_);
}

void TutorialSequenceRunner::SetLocker() {
    if (overlay_) {
        // Stays on only for an EndTurn step whose first value is 1. For all others this lifts the
        // lock that was held until the step was shown.
        overlay_->SetActiveLocker(step_->CompleteType == TutorialActionType::EndTurn &&
                                  step_->CompleteValue1 == 1);
    }
}

void TutorialSequenceRunner::PostFocus(bool focus) const {
    auto message = std::make_shared<TutorialFocusBlockMessage>();
    message->Show = focus;
    message->IncHighPanelDepth = step_->IncHighPanelDepth;
    // A message that ends the focus carries no cells, and it uses the hide delay in place of the
    // show delay.
    if (focus) {
        for (const auto& cell : step_->FocusBlockList) {
            if (cell != nullptr) {
                message->FocusCells.push_back({cell->CoordX, cell->CoordY});
            }
        }
    }
    message->Delay = focus ? step_->DelayShowTime : step_->DelayHideTime;
    MessagePost::Post(std::move(message));
}

void TutorialSequenceRunner::End() {
    // After Release there is no step, so End must come first or the focus and the shown parts are
    // not taken back here.
    if (step_ == nullptr) {
        return;
    }
    if (overlay_ && delayedShow_.IsRunning()) {
        // Ended before it was shown: nothing of it may appear later.
        overlay_->StopRoutine(delayedShow_);
    }
    if (!step_->FocusBlockList.empty()) {
        PostFocus(false);
    }
    if (overlay_) {
        if (step_->DelayHideTime <= 0) {
            overlay_->DeactiveIndiatorAndStoryObject();
        } else {
            overlay_->DeactiveIndiatorAndStoryObjectDelayed(step_->DelayHideTime);
        }
    }
    waiting_ = false;
    KXTutorialIgnoreClickButton::SetEnableLockerAll(true);
    LeaveBackKeyStack();
}

void TutorialSequenceRunner::Release() {
    step_ = nullptr;
    if (overlay_) {
        overlay_->EndSequence();
    }
    overlay_ = nullptr;
    KXTutorialIgnoreClickButton::SetEnableLockerAll(true);
    LeaveBackKeyStack();
}

void TutorialSequenceRunner::LeaveBackKeyStack() {
    if (KXInputHelper* helper = SingletonHelper<KXInputHelper>::Instance()) {
        // End, Release and the destructor all come here, so the runner is often no longer on the
        // stack, or never joined it because it ended before it was shown.
        helper->Remove(this);
    }
}

bool TutorialSequenceRunner::OnInputEvent(InputEventKind kind) {
    // The kind is not looked at: each event that arrives here counts as the back button.
    if (step_ != nullptr && overlay_ && overlay_->GetActive()) {
        overlay_->ProcessBackButton();
    }
    return true;
}

}  // namespace kx

#pragma once

#include <cstdint>

#include "app/core/input/InputEventHandler.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "popups/tutorial/overlay/KXTutorialMainUI.h"
#include "tables/records/TutorialRecords.h"

namespace kx {

// Runs one step of the current tutorial: shows it on the overlay after its show delay, asks the board to
// focus the step's cells, takes the back key while shown, and hides what it showed when the step ends.
class TutorialSequenceRunner : public InputEventHandler {
public:
    TutorialSequenceRunner() = default;
    TutorialSequenceRunner(const TutorialSequenceRunner&) = delete;
    TutorialSequenceRunner& operator=(const TutorialSequenceRunner&) = delete;
    ~TutorialSequenceRunner() override;

    // False (nothing kept) without a step.
    bool Setup(const KXTutorialSequenceData* step, KXTutorialMainUI* overlay, bool isFirst, bool isLast);
    // Shows the step now or after its delay; false without a step.
    bool Begin();
    void End();
    void Release();

    bool IsWaiting() const { return waiting_; }
    const KXTutorialSequenceData* GetStep() const { return step_; }
    bool IsCompleteType(TutorialActionType kind) const {
        return step_ != nullptr && step_->CompleteType == kind;
    }

    // The back key is always consumed while the runner is on the stack.
    bool OnInputEvent(InputEventKind kind) override;

private:
    void ShowStep();
    void SetLocker();
    void PostFocus(bool focus) const;
    void LeaveBackKeyStack();
    engine::Routine DelayedShow();

    bool waiting_ = false;
    engine::Ref<KXTutorialMainUI> overlay_;
    const KXTutorialSequenceData* step_ = nullptr;
    bool isFirst_ = false;
    bool isLast_ = false;
    engine::RoutineHandle delayedShow_;
};

}  // namespace kx

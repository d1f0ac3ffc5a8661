#pragma once

#include <optional>

#include "tables/records/TableEnums.h"

namespace kx {

// The running tutorial's steps as the in-game states drive them; the tutorial manager implements it.
class IIngameTutorialSteps {
public:
    virtual ~IIngameTutorialSteps() = default;
    virtual bool IsRunning() const = 0;
    // The action that completes the current step; none without a current step.
    virtual std::optional<TutorialActionType> CurrentStepCompleteType() const = 0;
    // The current step's runner has not started waiting yet and is at its first sequence.
    virtual bool IsCurrentStepAtFirstSequence() const = 0;
    // Completes the current step when it waits for that action; true when it did.
    virtual bool TryCompleteStep(TutorialActionType action, int value1, int value2) = 0;
    virtual void StartCurrentStep() = 0;
    virtual void EndCurrentStep() = 0;
};

}  // namespace kx

/*
 * Gives the field code a tutorial manager behind the IFieldTutorial interface: the constructor
 * sets the manager up with the UI parent, and the calls pass through to it.
 */
#pragma once

#include "field/links/IFieldTutorial.h"
#include "popups/tutorial/run/TutorialManager.h"

namespace engine {
class Node;
}

namespace kx {

// The field scene's tutorial manager, as the field framework drives it.
class FieldTutorial final : public IFieldTutorial {
public:
    explicit FieldTutorial(engine::Node* uiParent) { manager_.Initialize(uiParent); }

    void Update() override { manager_.Tick(); }
    void Release() override { manager_.Release(); }
    bool IsTutorialRunning() const override { return manager_.IsRunning(); }
    void ReportStartCondition(TutorialStartConditionType type, int32_t value1, int32_t value2,
                              int32_t value3) override;
    bool TryCompleteStep(TutorialActionType action) override;
    void StartCurrentStep() override { manager_.StartCurrentStep(); }

    // The reference is valid as long as this object lives, which owns the manager.
    TutorialManager& Manager() { return manager_; }

private:
    TutorialManager manager_;
};

}  // namespace kx

/*
 * Puts an owned TutorialManager behind the IIngameTutorial interface. The constructor initialises
 * the manager with the UI parent, so the object is ready for calls at once; ticking, start
 * conditions and step calls go straight through to it.
 */
#pragma once

#include "ingame/states/IIngameTutorial.h"
#include "popups/tutorial/run/TutorialManager.h"

namespace engine {
class Node;
}

namespace kx {

// The in-game scene's tutorial manager, as the in-game states use it (start conditions and steps); the
// scene ticks it once per frame while its tutorial ticking is on.
class IngameTutorial final : public IIngameTutorial {
public:
    explicit IngameTutorial(engine::Node* uiParent) { manager_.Initialize(uiParent); }

    void Tick() override { manager_.Tick(); }
    void Release() override { manager_.Release(); }
    // The reference stays valid as long as this adapter lives.
    TutorialManager& Manager() { return manager_; }

    bool TestStartCondition(TutorialStartConditionType type, std::uint32_t value1, std::uint32_t value2,
                            std::uint32_t value3, std::uint32_t value4) override {
        return manager_.TestStartCondition(type, value1, value2, value3, value4);
    }
    void ReportStartCondition(TutorialStartConditionType type, std::uint32_t value1, std::uint32_t value2,
                              std::uint32_t value3, std::uint32_t value4) override {
        manager_.ReportStartCondition(type, value1, value2, value3, value4);
    }
    const KXTutorialData* FindConditionCompleteTutorial() const override;

    bool IsRunning() const override { return manager_.IsRunning(); }
    std::optional<TutorialActionType> CurrentStepCompleteType() const override;
    bool IsCurrentStepAtFirstSequence() const override;
    // Advances only when IsCurrentStepMatch accepts the action with both values; on a mismatch
    // AdvanceStep is not called and the result is false. True therefore means that the step
    // matched and the advance succeeded.
    bool TryCompleteStep(TutorialActionType action, int value1, int value2) override {
        return manager_.IsCurrentStepMatch(action, value1, value2) && manager_.AdvanceStep();
    }
    void StartCurrentStep() override { manager_.StartCurrentStep(); }
    void EndCurrentStep() override { manager_.EndCurrentStep(); }

private:
    TutorialManager manager_;
};

}  // namespace kx

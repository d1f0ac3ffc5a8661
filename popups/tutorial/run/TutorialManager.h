#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "popups/tutorial/overlay/KXTutorialMainUI.h"
#include "popups/tutorial/run/TutorialSequenceRunner.h"
#include "tables/records/TutorialRecords.h"

namespace kx {

class UserTutorialProgress;

// Runs at most one tutorial at a time: starts the first tutorial whose start condition was met, reports
// its start and end to the game server, builds one runner per step and advances as game code reports the
// actions the steps wait for. One manager per scene; the initialised one is published for static callers.
class TutorialManager {
public:
    static constexpr const char* kStartLockName = "TutorialStart";
    static constexpr const char* kClearLockName = "TutorialClear";

    TutorialManager() = default;
    TutorialManager(const TutorialManager&) = delete;
    TutorialManager& operator=(const TutorialManager&) = delete;
    ~TutorialManager();

    // Keeps the overlay's parent, publishes this manager and starts listening to the UI camera's clicks.
    bool Initialize(engine::Node* uiParent);
    void Release();
    // Once per frame, by the owning scene.
    void Tick();

    static TutorialManager* Instance() { return instance_; }
    static bool IsTutorialRunning() { return instance_ != nullptr && instance_->IsRunning(); }
    // The published manager's step index; 0 without one.
    static int32_t GetCurrentSequenceIndex();

    bool IsRunning() const { return runner_ != nullptr; }
    // ClickOperator when no step is current.
    TutorialActionType GetCurrentStepKind() const;
    // The current step has begun and waits for that action.
    bool IsCurrentStepMatch(TutorialActionType kind, int32_t value1, int32_t value2) const;
    bool TestStartCondition(TutorialStartConditionType type, uint32_t value1, uint32_t value2,
                            uint32_t value3, uint32_t value4) const;
    void ReportStartCondition(TutorialStartConditionType type, uint32_t value1, uint32_t value2,
                              uint32_t value3, uint32_t value4);

    TutorialSequenceRunner* GetCurrentRunner() const { return runner_; }
    // The current step; while the operator leaves, the step it leaves for, which is the current one for
    // every caller that asks what comes next.
    const KXTutorialSequenceData* CurrentOrNextStep() const;
    int32_t SequenceIndex() const { return sequenceIndex_; }
    const KXTutorialData* CurrentTutorial() const { return tutorial_; }
    KXTutorialMainUI* Overlay() const { return overlay_.Get(); }

    // False when the tutorial has just ended (no step left); true when the next step became current.
    bool AdvanceStep();
    // Shows the current step; false when there is none or it was already begun.
    bool StartCurrentStep();
    // Ends the current step without advancing: no report can complete the tutorial any more.
    void EndCurrentStep();
    // The overlay's skip button: the tutorial ends as if completed.
    void SkipTutorial();
    // Any UI click: it completes a shown button step unless it hit one of the overlay's own controls.
    void OnGlobalClick(const engine::Node& clicked);

private:
    static UserTutorialProgress* Progress();
    bool EnsureOverlay();
    void StartTutorial(KXTutorialData& tutorial);
    void BeginFirstStep();
    void MoveToNextSequence();
    void CompleteTutorial();
    void Finish();
    void ReportInternal(TutorialActionType kind);
    static void Lock(const char* name, bool take);
    static bool IsInputLockerNode(const engine::Node& clicked);

    static inline TutorialManager* instance_ = nullptr;

    int32_t sequenceIndex_ = -1;
    const KXTutorialData* tutorial_ = nullptr;
    TutorialSequenceRunner* runner_ = nullptr;
    engine::Ref<KXTutorialMainUI> overlay_;
    std::vector<std::unique_ptr<TutorialSequenceRunner>> runners_;
    engine::Ref<engine::Node> uiParent_;
    float timeScaleRestoreLeft_ = 0;
    // Only a shown button step takes clicks; the camera listener stays from Initialize to Release.
    bool clickSubscribed_ = false;
    std::uint64_t clickListener_ = 0;
    // While the operator leaves before the next step: a begin asked for meanwhile waits for its end.
    bool movingToNext_ = false;
    bool beginWhenMoved_ = false;
};

}  // namespace kx

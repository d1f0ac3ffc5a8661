/*
 * Drives a tutorial from its met start condition to its end. Tick finds the tutorial,
 * StartTutorial builds the runners and, where the row asks for it, waits for the server, and then
 * AdvanceStep and StartCurrentStep alternate as reported actions complete the steps. Advancing
 * makes a step current, while starting it shows it and lets it accept reports, so the two calls
 * must come in that order. When no step is left, CompleteTutorial settles the server side and
 * Finish clears the state so that Tick can look for another tutorial.
 */
#include "popups/tutorial/run/TutorialManager.h"

#include <memory>

#include "app/core/input/KXInputLocker.h"
#include "app/core/messages/ClearTutorialMessage.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/UICamera.h"
#include "foundation/messaging/MessagePost.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/time/TimeHelper.h"
#include "localserver/server/ServerRequestApi.h"
#include "localserver/state/UserDataStore.h"
#include "localserver/state/UserTutorialProgress.h"
#include "popups/tutorial/data/TutorialStepFiles.h"
#include "popups/tutorial/overlay/KXTutorialMainUI.h"
#include "popups/tutorial/run/TutorialUiHelper.h"
#include "uikit/tutorial/KXTutorialFocusObject.h"
#include "uikit/tutorial/KXTutorialIgnoreClickButton.h"

namespace kx {

TutorialManager::~TutorialManager() {
    Release();
}

bool TutorialManager::Initialize(engine::Node* uiParent) {
    uiParent_ = uiParent;
    instance_ = this;
    // A listener id of 0 means none is registered, so a repeated Initialize changes the parent and
    // publishes again without counting clicks twice.
    if (clickListener_ == 0) {
        clickListener_ = engine::ui::UICamera::AddGlobalClickListener([this](engine::Node& clicked) {
            // Only the published manager: while two scenes overlap, each click counts once.
            if (Instance() == this) {
                Instance()->OnGlobalClick(clicked);
            }
        });
    }
    return true;
}

void TutorialManager::Release() {
    // Another scene's manager may already have taken the published slot, and it must stay there.
    if (instance_ == this) {
        instance_ = nullptr;
    }
    clickSubscribed_ = false;
    if (clickListener_ != 0) {
        engine::ui::UICamera::RemoveGlobalClickListener(clickListener_);
        clickListener_ = 0;
    }
    // A scene left mid-step must not leave its blockers off, its cells focused or the game slowed.
    if (runner_ != nullptr) {
        // The runner is ended directly and not through EndCurrentStep, which could slow the game
        // again with no Tick left to restore it. It still needs the overlay, so this comes before
        // the overlay is destroyed.
        runner_->End();
        runner_->Release();
    }
    KXTutorialIgnoreClickButton::SetEnableLockerAll(true);
    if (timeScaleRestoreLeft_ > 0) {
        timeScaleRestoreLeft_ = 0;
        TimeHelper::SetTimeScale(1);
    }
    uiParent_ = nullptr;
    if (overlay_) {
        // The overlay's handlers capture this manager, so they are dropped before the node goes.
        overlay_->ClearEventHandler();
        NodeUtil::DeactivateAndDestroy(&overlay_->GetNode());
    }
    overlay_ = nullptr;
    tutorial_ = nullptr;
    runner_ = nullptr;
    runners_.clear();
    sequenceIndex_ = -1;
    movingToNext_ = false;
    beginWhenMoved_ = false;
}

UserTutorialProgress* TutorialManager::Progress() {
    UserDataStore* store = UserDataStore::Instance();
    return store != nullptr ? store->GetSection<UserTutorialProgress>() : nullptr;
}

void TutorialManager::Lock(const char* name, bool take) {
    if (KXInputLocker* locker = SingletonHelper<KXInputLocker>::Instance()) {
        take ? locker->DirectLock(name) : locker->DirectUnLock(name);
    }
}

// A published manager without a tutorial gives -1, so 0 means either the first step or no manager
// at all.
int32_t TutorialManager::GetCurrentSequenceIndex() {
    return instance_ != nullptr ? instance_->sequenceIndex_ : 0;
}

TutorialActionType TutorialManager::GetCurrentStepKind() const {
    return runner_ != nullptr && runner_->GetStep() != nullptr ? runner_->GetStep()->CompleteType
                                                               : TutorialActionType::ClickOperator;
}

const KXTutorialSequenceData* TutorialManager::CurrentOrNextStep() const {
    if (movingToNext_) {
        // The index still names the step being left: at index 0 of three runners this gives the
        // step of runner 1.
        const auto next = static_cast<size_t>(sequenceIndex_ + 1);
        return next < runners_.size() ? runners_[next]->GetStep() : nullptr;
    }
    return runner_ != nullptr ? runner_->GetStep() : nullptr;
}

// A step that is current but not yet begun does not match, and neither does any step while the
// operator is leaving. Two quick taps during that animation therefore advance the tutorial once.
bool TutorialManager::IsCurrentStepMatch(TutorialActionType kind, int32_t value1, int32_t value2) const {
    return runner_ != nullptr && !movingToNext_ && runner_->IsWaiting() &&
           TutorialUiHelper::IsStepMatch(runner_->GetStep(), kind, value1, value2);
}

bool TutorialManager::TestStartCondition(TutorialStartConditionType type, uint32_t value1, uint32_t value2,
                                         uint32_t value3, uint32_t value4) const {
    const UserTutorialProgress* progress = Progress();
    return progress != nullptr && progress->TestStartCondition(type, value1, value2, value3, value4);
}

void TutorialManager::ReportStartCondition(TutorialStartConditionType type, uint32_t value1, uint32_t value2,
                                           uint32_t value3, uint32_t value4) {
    if (UserTutorialProgress* progress = Progress()) {
        progress->ReportStartCondition(type, value1, value2, value3, value4);
    }
}

void TutorialManager::Tick() {
    // Counts down even while a step runs. With 0.5 s left and frames of 0.2 s it goes 0.3, 0.1,
    // -0.1, so the third frame restores the scale, and the negative rest keeps it from being
    // restored again.
    if (timeScaleRestoreLeft_ > 0) {
        timeScaleRestoreLeft_ -= TimeHelper::GetDeltaTime();
        if (timeScaleRestoreLeft_ <= 0) {
            TimeHelper::SetTimeScale(1);
        }
    }
    if (runner_ != nullptr) {
        return;
    }
    const KXInputLocker* locker = SingletonHelper<KXInputLocker>::Instance();
    // tutorial_ can be set without a runner, for example while a server answer is awaited. Testing
    // it here keeps the same or another tutorial from starting in that gap.
    if (tutorial_ != nullptr || (locker != nullptr && locker->IsDirectLocking())) {
        return;
    }
    UserTutorialProgress* progress = Progress();
    TutorialProgressEntry* entry = progress != nullptr ? progress->FindConditionCompleteEntry() : nullptr;
    const KXTutorialCategory* table = SingletonHelper<KXTutorialCategory>::Instance();
    KXTutorialData* row =
        entry != nullptr && table != nullptr ? table->GetDataByUID(entry->GetTutorialId()) : nullptr;
    if (row != nullptr) {
        // Set before the call because BeginFirstStep, which StartTutorial may reach at once, gives
        // up without a current tutorial.
        tutorial_ = row;
        StartTutorial(*row);
    }
}

// The overlay is created once, hidden, and reused by later tutorials of this manager. Without a
// parent node none is made.
bool TutorialManager::EnsureOverlay() {
    if (overlay_) {
        return true;
    }
    if (!uiParent_) {
        return false;
    }
    KXTutorialMainUI* overlay = KXTutorialMainUI::Create();
    if (overlay == nullptr) {
        return false;
    }
    overlay_ = overlay;
    overlay->SetActive(false);
    overlay->SetParent(*uiParent_);
    overlay->SetEventHandler([this] { ReportInternal(TutorialActionType::ClickOperator); },
                             [this] { SkipTutorial(); });
    return true;
}

void TutorialManager::StartTutorial(KXTutorialData& tutorial) {
    if (!EnsureOverlay()) {
        // The tutorial stays current without steps, so no other one starts in this scene either.
        engine::Log::Error("tutorial " + std::to_string(tutorial.UID) + ": the overlay \"" +
                           KXTutorialMainUI::TemplatePath + "\" could not be created");
        return;
    }
    overlay_->DeactiveObjectAll();
    overlay_->SetActiveLocker(true);
    runners_.clear();
    const auto& steps = TutorialStepFiles::GetSequenceDataList(tutorial);
    for (size_t i = 0; i < steps.size(); ++i) {
        auto runner = std::make_unique<TutorialSequenceRunner>();
        // Null steps get no runner, so indices count runners and not table rows: for the steps A,
        // null, C, the runner of C has index 1.
        if (runner->Setup(steps[i].get(), overlay_.Get(), i == 0, i + 1 == steps.size())) {
            runners_.push_back(std::move(runner));
        }
    }
    // One before the first runner, so that the first AdvanceStep lands on index 0.
    sequenceIndex_ = -1;
    const uint32_t uid = tutorial.UID;
    // NotSend shows the first step at once. Complete waits for the start answer and sends the
    // clear at the end, while Immediate sends start and clear one after the other and shows the
    // first step after both answers.
    switch (tutorial.CompleteSendType) {
        case TutorialCompleteSendType::NotSend:
            BeginFirstStep();
            break;
        case TutorialCompleteSendType::Immediate:
        case TutorialCompleteSendType::Complete: {
            const bool clearNow = tutorial.CompleteSendType == TutorialCompleteSendType::Immediate;
            Lock(kStartLockName, true);
            // The answers are not checked: the tutorial goes on whatever the server says.
            ServerRequestApi::StartTutorial(uid, [this, uid, clearNow](ServerPacket&) {
                Lock(kStartLockName, false);
                if (!clearNow) {
                    BeginFirstStep();
                    return;
                }
                Lock(kClearLockName, true);
                ServerRequestApi::ClearTutorial(uid, [this](ServerPacket&) {
                    Lock(kClearLockName, false);
                    BeginFirstStep();
                });
            });
            break;
        }
    }
}

void TutorialManager::BeginFirstStep() {
    // The tutorial may be gone by the time an answer arrives, as Finish and Release both clear it.
    if (tutorial_ == nullptr) {
        return;
    }
    // A stage's tutorial shows its first step when the stage is ready for input (the in-game input state).
    const bool inStage = tutorial_->StartConditionData != nullptr &&
                         tutorial_->StartConditionData->TutorialStartConditionType ==
                             TutorialStartConditionType::IngameStageStart;
    // With no runners AdvanceStep completes the tutorial and returns false, so nothing is started.
    // In a stage the step only becomes current here and accepts no reports until StartCurrentStep
    // is called from elsewhere.
    if (AdvanceStep() && !inStage) {
        StartCurrentStep();
    }
}

bool TutorialManager::AdvanceStep() {
    // With three runners, index 2 is the last: 2 + 1 >= 3 ends the tutorial.
    if (sequenceIndex_ + 1 >= static_cast<int32_t>(runners_.size())) {
        EndCurrentStep();
        CompleteTutorial();
        return false;
    }
    // When the operator plays a leaving animation, the old step stays current until it ends,
    // although true is returned already. Before the first step there is no runner, so the move is
    // immediate.
    if (overlay_ && runner_ != nullptr && overlay_->PlayOperatorDisappearAnim()) {
        overlay_->DestroyPrefabObjects();
        overlay_->DeactiveIndiatorAndStoryObject();
        movingToNext_ = true;
        overlay_->DelayOperatorDisAppear([this] {
            // Cleared first, because StartCurrentStep would otherwise only queue itself again.
            movingToNext_ = false;
            MoveToNextSequence();
            if (beginWhenMoved_) {
                beginWhenMoved_ = false;
                StartCurrentStep();
            }
        });
    } else {
        MoveToNextSequence();
    }
    return true;
}

void TutorialManager::MoveToNextSequence() {
    // Ends the old step before the index moves. This also clears runner_, which stays null if no
    // runner is left at the new index.
    EndCurrentStep();
    ++sequenceIndex_;
    if (sequenceIndex_ < static_cast<int32_t>(runners_.size())) {
        runner_ = runners_[static_cast<size_t>(sequenceIndex_)].get();
    }
    if (overlay_) {
        // Nothing of the next step is touchable until it is begun.
        overlay_->SetActiveLocker(true);
    }
}

bool TutorialManager::StartCurrentStep() {
    if (tutorial_ == nullptr || runner_ == nullptr) {
        return false;
    }
    if (movingToNext_) {
        beginWhenMoved_ = true;
        return false;
    }
    KXTutorialIgnoreClickButton::SetEnableLockerAll(false);
    // Beginning a waiting step again would show it a second time.
    if (runner_->IsWaiting()) {
        return false;
    }
    clickSubscribed_ = runner_->IsCompleteType(TutorialActionType::ClickButton);
    return runner_->Begin();
}

// Does nothing to the steps when none is current, so callers may repeat it. The tutorial itself
// stays set, which keeps Tick from starting another.
void TutorialManager::EndCurrentStep() {
    clickSubscribed_ = false;
    if (runner_ != nullptr) {
        // Read before the runner is released, since that drops its step. A TimeScale of 0.5 with a
        // delay of 2 slows the game to half speed as the step ends, and Tick sets it back to 1
        // once the 2 seconds are counted down.
        if (const KXTutorialSequenceData* step = runner_->GetStep();
            step != nullptr && step->TimeScale > 0 && step->RestoreTimeScaleDelayTimeSec > 0) {
            TimeHelper::SetTimeScale(step->TimeScale);
            timeScaleRestoreLeft_ = step->RestoreTimeScaleDelayTimeSec;
        }
        runner_->End();
        runner_->Release();
    }
    runner_ = nullptr;
}

void TutorialManager::CompleteTutorial() {
    KXTutorialIgnoreClickButton::SetEnableLockerAll(true);
    if (overlay_) {
        overlay_->SetActiveLocker(false);
        overlay_->ClearOperatorDisappearType();
    }
    if (tutorial_ == nullptr) {
        return;
    }
    const uint32_t uid = tutorial_->UID;
    // Only Complete still has a request to send, and the tutorial stays current until its answer
    // so that Tick cannot pick a new one. Immediate was cleared at the start, and NotSend only
    // changes the state in the user's progress section.
    switch (tutorial_->CompleteSendType) {
        case TutorialCompleteSendType::NotSend:
            if (UserTutorialProgress* progress = Progress()) {
                progress->SetStateIfExists(uid, TutorialState::Ing);
            }
            Finish();
            break;
        case TutorialCompleteSendType::Complete:
            Lock(kClearLockName, true);
            ServerRequestApi::ClearTutorial(uid, [this](ServerPacket&) {
                Lock(kClearLockName, false);
                Finish();
            });
            break;
        case TutorialCompleteSendType::Immediate:
            Finish();
            break;
    }
}

void TutorialManager::Finish() {
    if (overlay_) {
        overlay_->SetActive(false);
    }
    // Must come before runners_ is cleared, because runner_ points into that list.
    EndCurrentStep();
    sequenceIndex_ = -1;
    tutorial_ = nullptr;
    runners_.clear();
}

void TutorialManager::SkipTutorial() {
    EndCurrentStep();
    CompleteTutorial();
    // Finish hides the overlay too, but for a Complete tutorial only after the server's answer, so
    // it is hidden here at once.
    if (overlay_) {
        overlay_->SetActive(false);
    }
    MessagePost::Send(std::make_shared<ClearTutorialMessage>());
}

void TutorialManager::ReportInternal(TutorialActionType kind) {
    if (runner_ != nullptr && IsCurrentStepMatch(kind, 0, 0) && AdvanceStep()) {
        StartCurrentStep();
    }
}

// The input locker's blockers (its background under every screen, the direct and network lockers) only
// swallow taps: a tap they caught pressed no button.
bool TutorialManager::IsInputLockerNode(const engine::Node& clicked) {
    const KXInputLocker* locker = SingletonHelper<KXInputLocker>::Instance();
    if (locker == nullptr) {
        return false;
    }
    // Tests the clicked node itself and then each parent up to the root, so a hit at any depth
    // below the locker counts.
    for (const engine::Node* node = &clicked; node != nullptr; node = node->GetParent()) {
        if (node == &locker->GetNode()) {
            return true;
        }
    }
    return false;
}

void TutorialManager::OnGlobalClick(const engine::Node& clicked) {
    if (!clickSubscribed_ || TutorialUiHelper::IsTutorialControlNode(clicked.GetName()) ||
        IsInputLockerNode(clicked)) {
        return;
    }
    // A tap on the operator has its own report, ClickOperator, and must not also count as a button
    // press.
    if (overlay_ && overlay_->m_OperatorCollider && &overlay_->m_OperatorCollider->GetNode() == &clicked) {
        return;
    }
    ReportInternal(TutorialActionType::ClickButton);
}

}  // namespace kx

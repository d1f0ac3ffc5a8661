#include "popups/tutorial/adapters/IngameTutorial.h"

#include "localserver/state/UserDataStore.h"
#include "localserver/state/UserTutorialProgress.h"

namespace kx {

const KXTutorialData* IngameTutorial::FindConditionCompleteTutorial() const {
    UserDataStore* store = UserDataStore::Instance();
    UserTutorialProgress* progress = store != nullptr ? store->GetSection<UserTutorialProgress>() : nullptr;
    const TutorialProgressEntry* entry =
        progress != nullptr ? progress->FindConditionCompleteEntry() : nullptr;
    return entry != nullptr ? entry->GetTutorial() : nullptr;
}

std::optional<TutorialActionType> IngameTutorial::CurrentStepCompleteType() const {
    // A step that completes while its operator still leaves hands over to the next at once: the input
    // state begins that one now (its begin waits for the operator to be gone).
    const KXTutorialSequenceData* step =
        manager_.GetCurrentRunner() != nullptr ? manager_.CurrentOrNextStep() : nullptr;
    if (step == nullptr) {
        return std::nullopt;
    }
    return step->CompleteType;
}

bool IngameTutorial::IsCurrentStepAtFirstSequence() const {
    const TutorialSequenceRunner* runner = manager_.GetCurrentRunner();
    return runner != nullptr && !runner->IsWaiting() && manager_.SequenceIndex() == 0;
}

}  // namespace kx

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
    const TutorialSequenceRunner* runner = manager_.GetCurrentRunner();
    if (runner == nullptr || runner->GetStep() == nullptr) {
        return std::nullopt;
    }
    return runner->GetStep()->CompleteType;
}

bool IngameTutorial::IsCurrentStepAtFirstSequence() const {
    const TutorialSequenceRunner* runner = manager_.GetCurrentRunner();
    return runner != nullptr && !runner->IsWaiting() && manager_.SequenceIndex() == 0;
}

}  // namespace kx

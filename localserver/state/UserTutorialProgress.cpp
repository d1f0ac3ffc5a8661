/*
 * Tracks how far each tutorial has come and marks it ConditionComplete when a reported game event
 * meets its start condition. UserTutorialProgress hands each report to all its entries, and every
 * entry judges it against its own table row. FindConditionCompleteEntry then finds a tutorial that
 * is ready. Entries point into the tutorial table, so the table must outlive them.
 */
#include "localserver/state/UserTutorialProgress.h"

#include "foundation/singleton/SingletonHelper.h"

namespace kx {
namespace {

const KXTutorialData* FindTutorialRow(uint32_t tutorialId) {
    const KXTutorialCategory* category = SingletonHelper<KXTutorialCategory>::Instance();
    return category == nullptr ? nullptr : category->GetDataByUID(tutorialId);
}

// A row without a condition counts as OnlyExplain, which no report or test can fulfil; such a
// tutorial changes state only when it is set directly.
TutorialStartConditionType ConditionTypeOf(const KXTutorialData& row) {
    return row.StartConditionData ? row.StartConditionData->TutorialStartConditionType
                                  : TutorialStartConditionType::OnlyExplain;
}

uint32_t ConditionValueOf(const KXTutorialData& row) {
    return row.StartConditionData ? row.StartConditionData->Value1 : 0;
}

}  // namespace

// An unknown id leaves the entry unchanged, and SetState then adds nothing.
bool TutorialProgressEntry::Init(uint32_t tutorialId, TutorialState state) {
    const KXTutorialData* row = FindTutorialRow(tutorialId);
    if (row == nullptr) {
        return false;
    }
    tutorialId_ = tutorialId;
    tutorial_ = row;
    state_ = state;
    return true;
}

void TutorialProgressEntry::Reset() {
    *this = TutorialProgressEntry{};
}

void TutorialProgressEntry::ReportStartCondition(TutorialStartConditionType type, uint32_t value1, uint32_t,
                                                 uint32_t, uint32_t) {
    // Complete is final for reports, so repeating the event can't make a finished tutorial ready
    // again. An entry that was never initialised has no row and ignores everything.
    if (tutorial_ == nullptr || type != ConditionTypeOf(*tutorial_) || state_ == TutorialState::Complete) {
        return;
    }
    switch (type) {
        case TutorialStartConditionType::IngameStageStart:
        case TutorialStartConditionType::EnterField:
            // Only the first value counts: a row with Value1 3 reacts to entering field 3, not
            // field 4.
            if (value1 == ConditionValueOf(*tutorial_)) {
                state_ = TutorialState::ConditionComplete;
            }
            break;
        // Any purchase will do, whatever value1 holds.
        case TutorialStartConditionType::BuyLand:
            state_ = TutorialState::ConditionComplete;
            break;
        case TutorialStartConditionType::OnlyExplain:
            break;
    }
}

// Asks without changing the state. An entry already at ConditionComplete can still answer true,
// because only Complete is ruled out.
bool TutorialProgressEntry::TestStartCondition(TutorialStartConditionType type, uint32_t value1, uint32_t,
                                               uint32_t, uint32_t) const {
    if (tutorial_ == nullptr || type != ConditionTypeOf(*tutorial_) || state_ == TutorialState::Complete) {
        return false;
    }
    return type != TutorialStartConditionType::OnlyExplain && value1 == ConditionValueOf(*tutorial_);
}

void UserTutorialProgress::Clear() {
    for (TutorialProgressEntry& entry : entries_) {
        entry.Reset();
    }
    entries_.clear();
}

// Updates the existing entry or adds one, which keeps a single entry per tutorial id.
void UserTutorialProgress::SetState(uint32_t tutorialId, TutorialState state) {
    if (TutorialProgressEntry* entry = FindEntry(tutorialId)) {
        entry->SetState(state);
        return;
    }
    TutorialProgressEntry entry;
    if (entry.Init(tutorialId, state)) {
        entries_.push_back(entry);
    }
}

void UserTutorialProgress::SetStateIfExists(uint32_t tutorialId, TutorialState state) {
    if (TutorialProgressEntry* entry = FindEntry(tutorialId)) {
        entry->SetState(state);
    }
}

TutorialProgressEntry* UserTutorialProgress::FindEntry(uint32_t tutorialId) {
    for (TutorialProgressEntry& entry : entries_) {
        if (entry.GetTutorialId() == tutorialId) {
            return &entry;
        }
    }
    return nullptr;
}

// The earliest added entry wins when several are ready. Until its state is changed, the next call
// returns the same one.
TutorialProgressEntry* UserTutorialProgress::FindConditionCompleteEntry() {
    for (TutorialProgressEntry& entry : entries_) {
        if (entry.GetState() == TutorialState::ConditionComplete) {
            return &entry;
        }
    }
    return nullptr;
}

void UserTutorialProgress::ReportStartCondition(TutorialStartConditionType type, uint32_t value1,
                                                uint32_t value2, uint32_t value3, uint32_t value4) {
    // No early exit: one event can make several tutorials ready.
    for (TutorialProgressEntry& entry : entries_) {
        entry.ReportStartCondition(type, value1, value2, value3, value4);
    }
}

bool UserTutorialProgress::TestStartCondition(TutorialStartConditionType type, uint32_t value1,
                                              uint32_t value2, uint32_t value3, uint32_t value4) const {
    for (const TutorialProgressEntry& entry : entries_) {
        if (entry.TestStartCondition(type, value1, value2, value3, value4)) {
            return true;
        }
    }
    return false;
}

}  // namespace kx

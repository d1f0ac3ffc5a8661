#pragma once

#include <cstdint>
#include <vector>

#include "localserver/packets/PacketTypes.h"
#include "localserver/state/UserDataSection.h"
#include "tables/records/TutorialRecords.h"

namespace kx {

// One tutorial's progress, bound to its table row (never owned).
class TutorialProgressEntry {
public:
    // False when the id has no row; nothing is stored then.
    bool Init(uint32_t tutorialId, TutorialState state);
    void Reset();
    void ReportStartCondition(TutorialStartConditionType type, uint32_t value1, uint32_t value2,
                              uint32_t value3, uint32_t value4);
    bool TestStartCondition(TutorialStartConditionType type, uint32_t value1, uint32_t value2,
                            uint32_t value3, uint32_t value4) const;

    uint32_t GetTutorialId() const { return tutorialId_; }
    const KXTutorialData* GetTutorial() const { return tutorial_; }
    TutorialState GetState() const { return state_; }
    void SetState(TutorialState state) { state_ = state; }

private:
    uint32_t tutorialId_ = 0;
    const KXTutorialData* tutorial_ = nullptr;
    TutorialState state_ = TutorialState::Ing;
};

// The player's tutorial progress: one entry per tutorial that has a row in the tutorial table.
class UserTutorialProgress final : public UserDataSection {
public:
    void Release() override { Clear(); }
    void Reset() override { Clear(); }

    void Clear();
    void SetState(uint32_t tutorialId, TutorialState state);
    void SetStateIfExists(uint32_t tutorialId, TutorialState state);
    TutorialProgressEntry* FindEntry(uint32_t tutorialId);
    TutorialProgressEntry* FindConditionCompleteEntry();
    void ReportStartCondition(TutorialStartConditionType type, uint32_t value1, uint32_t value2,
                              uint32_t value3, uint32_t value4);
    bool TestStartCondition(TutorialStartConditionType type, uint32_t value1, uint32_t value2,
                            uint32_t value3, uint32_t value4) const;

    const std::vector<TutorialProgressEntry>& Entries() const { return entries_; }

private:
    std::vector<TutorialProgressEntry> entries_;
};

}  // namespace kx

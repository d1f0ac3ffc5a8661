/*
 * Joins the user, client-only and tutorial records into one value that can be reset and compared
 * as a whole.
 */
#pragma once

#include "localserver/save/KXLocalOnlyClientData.h"
#include "localserver/save/KXLocalSaveData.h"
#include "localserver/save/KXLocalTutorialData.h"
#include "localserver/save/KXLocalUserData.h"

namespace kx {

// The whole saved account: the root record of the save file.
class KXLocalData_Account : public KXLocalSaveData {
public:
    KXLocalData_Account() = default;

    KXLocalUserData UserData;
    KXLocalOnlyClientData OnlyClientData;
    KXLocalTutorialData TutorialData;

    // Only an empty UserID makes the data invalid; no other member is looked at.
    bool IsValidUserData() const { return !UserData.UserID.empty(); }
    void Reset() {
        UserData.Reset();
        ClearTutorials();
        OnlyClientData.Reset();
    }
    void ClearTutorials() { TutorialData.CompleteTutorialIDList.clear(); }

    // Compares the base class part too, then the three records.
    bool operator==(const KXLocalData_Account&) const = default;
};

}  // namespace kx

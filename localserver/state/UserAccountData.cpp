/*
 * Land lookups and the common reset of the player's account; both lookups return pointers into
 * LandList, which adding a land or clearing can invalidate.
 */
#include "localserver/state/UserAccountData.h"

namespace kx {

UserLandRecord* UserAccountData::GetLandAt(int32_t index) {
    if (index < 0 || index >= GetLandCount()) {
        return nullptr;
    }
    return &LandList[static_cast<size_t>(index)];
}

// Scans in insertion order, so the first of two equal ids wins.
UserLandRecord* UserAccountData::FindLand(int32_t landId) {
    for (UserLandRecord& land : LandList) {
        if (land.LandID == landId) {
            return &land;
        }
    }
    return nullptr;
}

void UserAccountData::Clear() {
    // Place and PlaceLevel stay: the scene that is open keeps them.
    UserID.clear();
    Gold = 0;
    Material = 0;
    RuneCount01 = 0;
    RuneCount02 = 0;
    RuneCount03 = 0;
    BestNormalClearLevel = 0;
    LandList.clear();
}

}  // namespace kx

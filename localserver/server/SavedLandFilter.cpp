/*
 * Checks the lands of a loaded save in two passes, first dropping whole records and then clearing
 * buildings on those that remain. It works on a copy and writes back only if something changed.
 */
#include "localserver/server/SavedLandFilter.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/Log.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/rules/GameDataQuery.h"
#include "tables/records/ItemRecords.h"

namespace kx {

namespace {

// The state is stored as a plain number, so a save can hold one that matches no enumerator used
// here.
bool IsKnownState(int32_t ownType) {
    return ownType == static_cast<int32_t>(LandOwnType::None) ||
           ownType == static_cast<int32_t>(LandOwnType::Own) ||
           ownType == static_cast<int32_t>(LandOwnType::Open);
}

}  // namespace

bool SavedLandFilter::Apply(std::vector<KXLocalLandData>& lands) {
    bool changed = false;
    std::set<int32_t> seen;
    std::vector<KXLocalLandData> kept;
    for (const KXLocalLandData& land : lands) {
        const bool inRange = land.LandID >= 1 && land.LandID <= kLandCount;
        // Ids run from 1 to 20. The id is noted before the state is judged, so the first record in
        // range claims its id even when its state gets it dropped.
        if (!inRange || !seen.insert(land.LandID).second || !IsKnownState(land.LandOwnType)) {
            engine::Log::Warning("Saved land " + std::to_string(land.LandID) + " (state " +
                                 std::to_string(land.LandOwnType) + ") is outside the land grid; dropped");
            changed = true;
            continue;
        }
        kept.push_back(land);
    }
    // Without an item table nothing can be judged unknown.
    if (SingletonHelper<KXItemCategory>::Instance() != nullptr) {
        for (KXLocalLandData& land : kept) {
            // Building 0 means an empty land and is not looked up. MaxCount is the grade that
            // stands for no building.
            if (land.BuildingID != 0 &&
                GameDataQuery::GetBuildingGradeOfItem(land.BuildingID) == BuildingGradeType::MaxCount) {
                engine::Log::Warning("Saved land " + std::to_string(land.LandID) +
                                     " names unknown building " + std::to_string(land.BuildingID) +
                                     "; the building is dropped");
                land.BuildingID = 0;
                changed = true;
            }
        }
    }
    if (changed) {
        // The input list stays untouched when every record passed.
        lands = std::move(kept);
    }
    return changed;
}

}  // namespace kx

/*
 * Applies land purchases and building moves to the land list of the player account. A land holds a
 * building id, with 0 for empty, and the time from which its gold is counted; the handlers move
 * these two values between lands, while the land entries keep their place in the list. A refusal
 * returns through LocalServer::Fail before the account is changed; a success marks the save dirty
 * and answers through LocalServer::Respond. The tutorial state comes from a pointer set from
 * outside, and merging reads it to shorten the first wait for gold.
 */
#include "localserver/server/LandRules.h"

#include <cmath>

#include "foundation/time/TimeHelper.h"
#include "localserver/packets/LandPackets.h"
#include "localserver/rules/GameDataQuery.h"
#include "localserver/rules/LocalGoldRewardRules.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/server/ITutorialRunState.h"
#include "localserver/server/LocalServer.h"
#include "tables/records/ContentsRecords.h"
#include "tables/records/ItemRecords.h"

namespace kx {
namespace {

// Returns the pointer itself by reference, so the setter can replace it; it starts as null.
const ITutorialRunState*& TutorialRunState() {
    static const ITutorialRunState* state = nullptr;
    return state;
}

KXLocalUserData& User() {
    return LocalUserDataRules::Account().UserData;
}

// The building one grade above; 0 when there is none.
uint32_t NextGradeBuilding(uint32_t buildingId) {
    const BuildingGradeType grade = GameDataQuery::GetBuildingGradeOfItem(buildingId);
    // Building_020 is the top grade; stopping here keeps the cast below from making a grade past
    // it.
    if (grade >= BuildingGradeType::Building_020) {
        return 0;
    }
    // Adding 1 relies on the grades having consecutive values.
    const KXItemData_Building* next = GameDataQuery::GetBuildingItemByGrade(
        static_cast<BuildingGradeType>(static_cast<int32_t>(grade) + 1));
    return next == nullptr ? 0 : next->UID;
}

// Also covers an unknown land, so callers may pass the result of FindLand straight in.
bool HoldsBuilding(const KXLocalLandData* land) {
    return land != nullptr && land->BuildingID != 0;
}

bool IsOwned(const KXLocalLandData* land) {
    return land != nullptr && land->IsOwn();
}

}  // namespace

// The object must outlive its use here; pass null before it is destroyed.
void LandRules::SetTutorialRunState(const ITutorialRunState* state) {
    TutorialRunState() = state;
}

bool LandRules::IsTutorialRunning() {
    return TutorialRunState() != nullptr && TutorialRunState()->IsTutorialRunning();
}

// Lands are bought in a fixed order: just the first open land can be paid for, and its purchase
// opens the next one.
void LandRules::HandleBuyLand(const BuyLandRequest& request, const ServerCallback& callback) {
    KXLocalUserData& user = User();
    BuyLandResponse response;
    // Negative for an unknown land. It is tested first below, because the cast to size_t would
    // turn it into a huge index.
    const int32_t index = user.IndexOfLand(request.BuyLandID);
    if (index < 0 || user.LandDataList[static_cast<size_t>(index)].IsOwn() ||
        index != user.IndexOfFirstOpenLand()) {
        return LocalServer::Fail(response, callback);
    }
    // The price goes by how many lands are owned before this purchase, so it must be read before
    // the land is marked as owned.
    const KXLandBuyPriceData* price = GameDataQuery::GetLandBuyPrice(user.CountOwnedLands());
    if (price == nullptr || user.Material < price->PriceAmount) {
        return LocalServer::Fail(response, callback);
    }
    user.SubtractMaterial(price->PriceAmount);
    user.LandDataList[static_cast<size_t>(index)].LandOwnType = static_cast<int32_t>(LandOwnType::Own);
    // Checked after the new land is marked as owned, so that buying the last one opens nothing and
    // leaves OpenLandID at its default.
    if (!user.AreAllLandsOwned()) {
        if (KXLocalLandData* next = user.GetLandAt(KXLocalUserData::NextOpeningIndex(index))) {
            next->LandOwnType = static_cast<int32_t>(LandOwnType::Open);
            response.OpenLandID = next->LandID;
        }
    }
    response.BuyLandID = request.BuyLandID;
    response.Gold = user.Gold;
    response.Material = user.Material;
    LocalSaveManager::Get().MarkDirty();
    LocalServer::Respond(response, callback);
}

// Moves a building to an owned, empty land. Its gold start time goes with it, so gold that was
// building up is neither lost nor paid out.
void LandRules::HandleMoveLand(const MoveLandRequest& request, const ServerCallback& callback) {
    KXLocalLandData* from = User().FindLand(request.FromLandID);
    KXLocalLandData* to = User().FindLand(request.ToLandID);
    MoveLandResponse response;
    // Equality also catches two unknown lands, since both are null then. An occupied target is
    // refused, as that is a swap or a merge.
    if (from == to || !HoldsBuilding(from) || !IsOwned(to) || to->BuildingID != 0) {
        return LocalServer::Fail(response, callback);
    }
    to->BuildingID = from->BuildingID;
    to->StartMakeGoldTimeSec = from->StartMakeGoldTimeSec;
    // Cleared after the copy above, which still needs the id.
    from->BuildingID = 0;
    response.FromLandID = request.FromLandID;
    response.ToLandID = request.ToLandID;
    response.ToBuildingID = to->BuildingID;
    response.ToStartMakeGoldTimeSec = to->StartMakeGoldTimeSec;
    LocalSaveManager::Get().MarkDirty();
    LocalServer::Respond(response, callback);
}

void LandRules::HandleSwapLand(const SwapLandRequest& request, const ServerCallback& callback) {
    KXLocalLandData* from = User().FindLand(request.FromLandID);
    KXLocalLandData* to = User().FindLand(request.ToLandID);
    SwapLandResponse response;
    // The counterpart of the test in HandleMoveLand: here the target must hold a building.
    if (from == to || !HoldsBuilding(from) || !IsOwned(to) || to->BuildingID == 0) {
        return LocalServer::Fail(response, callback);
    }
    std::swap(from->BuildingID, to->BuildingID);
    // The start times follow their buildings, so both go on earning as if they had not moved.
    std::swap(from->StartMakeGoldTimeSec, to->StartMakeGoldTimeSec);
    response.FromLandID = request.FromLandID;
    response.ToLandID = request.ToLandID;
    response.FromBuildingID = from->BuildingID;
    response.FromStartMakeGoldTimeSec = from->StartMakeGoldTimeSec;
    response.ToBuildingID = to->BuildingID;
    response.ToStartMakeGoldTimeSec = to->StartMakeGoldTimeSec;
    LocalSaveManager::Get().MarkDirty();
    LocalServer::Respond(response, callback);
}

// Joins two equal buildings into one of the next grade. An empty target is accepted too and takes
// the building unchanged, but unlike HandleMoveLand this pays out the gold and restarts the timer.
void LandRules::HandleMergeLand(const MergeLandRequest& request, const ServerCallback& callback) {
    KXLocalLandData* from = User().FindLand(request.FromLandID);
    KXLocalLandData* to = User().FindLand(request.ToLandID);
    MergeLandResponse response;
    if (from == to || !HoldsBuilding(from) || !IsOwned(to) ||
        (to->BuildingID != 0 && to->BuildingID != from->BuildingID)) {
        return LocalServer::Fail(response, callback);
    }
    const bool merges = to->BuildingID != 0;
    // Worked out before any gold is collected, so that the refusal below leaves the account as it
    // was.
    const uint32_t newBuilding = merges ? NextGradeBuilding(from->BuildingID) : from->BuildingID;
    // Two top buildings, or a building without a next grade in the table, stay as they are.
    if (newBuilding == 0) {
        return LocalServer::Fail(response, callback);
    }
    // Both lands are collected while they still hold their old buildings and start times; the
    // lines below overwrite them.
    response.EarnGold = LocalGoldRewardRules::CollectLandGold(request.FromLandID);
    response.EarnGold += LocalGoldRewardRules::CollectLandGold(request.ToLandID);
    const int64_t now = TimeHelper::GetLocalNowSeconds();
    from->BuildingID = 0;
    to->BuildingID = newBuilding;
    to->RestartGoldTimer(now);
    // Needs a real merge: a building put on an empty land gets no head start, tutorial or not.
    if (merges && IsTutorialRunning()) {
        // About 100 gold are ready at once for the tutorial's collect step.
        if (const KXItemData_Building* building = LocalGoldRewardRules::FindBuilding(newBuilding);
            building != nullptr && building->IncGoldAmountPerSec > 0) {
            // Moving the start into the past makes the building look as if it had been earning
            // already: at 4 gold per second it goes back 25 seconds. The test above keeps a rate
            // of 0 out of the division.
            to->StartMakeGoldTimeSec -=
                static_cast<int64_t>(std::nearbyint(100.0f / building->IncGoldAmountPerSec));
        }
    }
    response.FromLandID = request.FromLandID;
    response.ToLandID = request.ToLandID;
    response.ToBuildingID = to->BuildingID;
    response.ToStartMakeGoldTimeSec = to->StartMakeGoldTimeSec;
    LocalSaveManager::Get().MarkDirty();
    LocalServer::Respond(response, callback);
}

// Swaps the two lands, then looks for two buildings equal to the moved one in the target's row. A
// match empties both neighbours and raises the target by one grade.
void LandRules::HandleMoveLandTest(const MoveLandTestRequest& request, const ServerCallback& callback) {
    KXLocalUserData& user = User();
    KXLocalLandData* from = user.FindLand(request.FromLandID);
    KXLocalLandData* to = user.FindLand(request.ToLandID);
    MoveLandTestResponse response;
    if (from == to || !HoldsBuilding(from) || !IsOwned(to)) {
        return LocalServer::Fail(response, callback);
    }
    std::swap(from->BuildingID, to->BuildingID);
    std::swap(from->StartMakeGoldTimeSec, to->StartMakeGoldTimeSec);

    // Lands are read as a grid, row by row: 3 to a row with fewer than 10 owned lands, else 4.
    const int32_t width = user.CountOwnedLands() < 10 ? 3 : 4;
    const int32_t p = user.IndexOfLand(request.ToLandID);
    const int32_t x = p % width;
    const int32_t y = p / width;
    // Column pairs that make three in a row with the target at the right end, in the middle or at
    // the left end. With width 3 and p = 7, x is 1 and y is 2; the pairs are {-1, 0}, {0, 2} and
    // {2, 3}, and just {0, 2} fits the row, giving lands 6 and 8.
    const int32_t pairs[3][2] = {{x - 2, x - 1}, {x - 1, x + 1}, {x + 1, x + 2}};
    const uint32_t target = to->BuildingID;
    // A top building has no next grade to turn into: it does not match.
    const uint32_t next = NextGradeBuilding(target);
    for (const auto& pair : pairs) {
        // Keeps a pair inside the row; without it, column -1 or column width would reach into a
        // neighbouring row.
        if (next == 0 || pair[0] < 0 || pair[1] >= width) {
            continue;
        }
        KXLocalLandData* a = user.GetLandAt(pair[0] + width * y);
        KXLocalLandData* b = user.GetLandAt(pair[1] + width * y);
        if (a != nullptr && b != nullptr && a->BuildingID == target && b->BuildingID == target) {
            a->BuildingID = 0;
            b->BuildingID = 0;
            response.ClearLandList = {a->LandID, b->LandID};
            to->BuildingID = next;
            to->RestartGoldTimer(TimeHelper::GetLocalNowSeconds());
            // The first match wins, so one move clears at most two lands.
            break;
        }
    }
    // Filled after the search, because the source land may itself be one of the two lands just
    // cleared.
    response.FromLandID = request.FromLandID;
    response.FromBuildingID = from->BuildingID;
    response.FromStartMakeGoldTimeSec = from->StartMakeGoldTimeSec;
    response.ToLandID = request.ToLandID;
    response.ToBuildingID = to->BuildingID;
    response.ToStartMakeGoldTimeSec = to->StartMakeGoldTimeSec;
    LocalSaveManager::Get().MarkDirty();
    LocalServer::Respond(response, callback);
}

}  // namespace kx

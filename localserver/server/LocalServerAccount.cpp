/*
 * Handles login, account creation, local flags and cheat keys for LocalServer, working on the
 * account held by LocalSaveManager. Login is also where a loaded save is brought in line with the
 * current tables and clock: it repairs the account first and copies each repaired part into the
 * response afterwards. Most repairs mark the save dirty just when they changed something, so a
 * clean login asks for no write through them.
 */
#include <algorithm>

#include "app/core/GameConstants.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/time/TimeHelper.h"
#include "localserver/packets/AccountPackets.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/save/StoredNumberBounds.h"
#include "localserver/server/LocalServer.h"
#include "localserver/server/SavedLandFilter.h"
#include "tables/records/ContentsRecords.h"
#include "tables/records/TutorialRecords.h"

namespace kx {

void LocalServer::HandleLogin(const ServerCallback& callback) {
    LocalSaveManager& save = LocalSaveManager::Get();
    KXLocalData_Account& account = save.GetAccount();
    LoginResponse response;
    // Login does not create an account: without valid user data it fails, and the caller has to
    // send a create request.
    if (!account.IsValidUserData()) {
        return Fail(response, callback);
    }
    KXLocalUserData& user = account.UserData;
    // Written with the next save of the file; this alone is no change worth a write.
    account.OnlyClientData.LastLoginGlobalUtcNowTimeSec = TimeHelper::GetUtcNowSeconds();

    response.Gold = user.Gold;
    response.Material = user.Material;
    response.RuneCount01 = user.RuneCount01;
    response.RuneCount02 = user.RuneCount02;
    response.RuneCount03 = user.RuneCount03;
    response.UserID = user.UserID;
    response.CreateVersion = user.CreateVersion;
    // This and the land filter below must run before the lands are copied into the response, or
    // the caller would get entries that the account no longer holds in that form.
    if (LocalUserDataRules::SyncWithTables()) {
        save.MarkDirty();
    }
    if (SavedLandFilter::Apply(user.LandDataList)) {
        save.MarkDirty();
    }
    for (const KXLocalLandData& land : user.LandDataList) {
        response.LandList.push_back({land.LandID, static_cast<LandOwnType>(land.LandOwnType), land.BuildingID,
                                     land.StartMakeGoldTimeSec});
    }
    // A saved random level beyond the last field level is dropped to 0, not cut to the last level.
    if (user.DuringNormalRandomLevel > GameConstants::LastNormalFieldLevel) {
        user.DuringNormalRandomLevel = 0;
        save.MarkDirty();
    }
    response.BestNormalClearLevel = user.BestNormalClearLevel;

    const int64_t now = TimeHelper::GetLocalNowSeconds();
    // A time in the future can come from a device clock that was set back. Pulling it to now keeps
    // the time passed since then from being negative.
    if (user.MakeFreeDefaultBuildingModifyTimeSec > now) {
        user.MakeFreeDefaultBuildingModifyTimeSec = now;
        save.MarkDirty();
    }
    if (const auto* contents = SingletonHelper<KXContentsCommonCategory>::Instance()) {
        const auto rows = static_cast<int32_t>(contents->FreeBuildingUpgradeDataList.size());
        // The table may have fewer rows than the save expects: level 8 with 5 rows becomes 5.
        if (user.FreeBuildingMakeMaxCountUpgradeLevel > rows) {
            user.FreeBuildingMakeMaxCountUpgradeLevel = rows;
            save.MarkDirty();
        }
        // An old save may hold level 0, which reads the same row as level 1 but could never be upgraded.
        if (user.FreeBuildingMakeMaxCountUpgradeLevel < 1 && rows > 0) {
            user.FreeBuildingMakeMaxCountUpgradeLevel = 1;
            save.MarkDirty();
        }
    }
    // An account without a boost time yet starts with a running cooldown.
    if (user.NextOpenBuildingBoostTimeSec <= 0) {
        LocalUserDataRules::StartBuildingBoostCooldown();
    }

    const KXTutorialCategory* tutorials = SingletonHelper<KXTutorialCategory>::Instance();
    std::vector<uint32_t>& completed = account.TutorialData.CompleteTutorialIDList;
    // Keeps the ids that the tutorial table still knows, in their old order: of 3, 9 and 5 with 9
    // gone from the table, 3 and 5 remain.
    const auto removed = std::remove_if(completed.begin(), completed.end(), [&](uint32_t id) {
        return tutorials == nullptr || tutorials->GetDataByUID(id) == nullptr;
    });
    if (removed != completed.end()) {
        // remove_if just moves the kept ids forward; the erase is what shortens the list, and it
        // must come before the loop that reports the ids.
        completed.erase(removed, completed.end());
        save.MarkDirty();
    }
    for (uint32_t id : completed) {
        response.TutorialList.push_back({id, TutorialState::Complete});
    }
    Respond(response, callback);
}

void LocalServer::HandleCreateAccount(const ServerCallback& callback) {
    CreateAccountResponse response;
    response.UserID = LocalUserDataRules::MakeGuestUserId(TimeHelper::GetUnixTimeMilliseconds());
    // Takes the id from the response, so the account and the answer hold the same one.
    LocalUserDataRules::CreateNewAccount(response.UserID);
    Respond(response, callback);
}

void LocalServer::HandleSaveLocalData(const SaveLocalDataRequest& request, const ServerCallback& callback) {
    KXLocalUserData& user = LocalSaveManager::Get().GetAccount().UserData;
    // The flag goes from 0 to 1 once, so a repeated request causes no further write. Other kinds
    // change nothing here, yet are answered as a success too.
    if (request.SaveKind == SaveLocalDataKind::AppEvaluation && user.AppEvaluation == 0) {
        user.AppEvaluation = 1;
        LocalSaveManager::Get().MarkDirty();
    }
    SaveLocalDataResponse response;
    response.SaveKind = request.SaveKind;
    Respond(response, callback);
}

void LocalServer::HandleCheatKey(const CheatKeyRequest& request, const ServerCallback& callback) {
    KXLocalUserData& user = LocalSaveManager::Get().GetAccount().UserData;
    CheatKeyResponse response;
    response.CheatKind = request.CheatKind;
    // Not counted as earned, but held within the stored bound like every grant: the reader refuses a
    // save past it.
    if (request.CheatKind == CheatKeyKind::Gold) {
        // A balance 4000 below the bound takes 4000 of the 10000 and loses the rest.
        user.Gold = StoredNumberBounds::AddClamped(user.Gold, 10000, StoredNumberBounds::kMaxAmount);
    } else if (request.CheatKind == CheatKeyKind::Material) {
        user.Material =
            StoredNumberBounds::AddClamped(user.Material, 1000000, StoredNumberBounds::kMaxAmount);
    }
    // Both balances are sent whichever kind was asked for, so the caller can refresh them
    // together.
    response.Gold = user.Gold;
    response.Material = user.Material;
    LocalSaveManager::Get().MarkDirty();
    Respond(response, callback);
}

}  // namespace kx

/*
 * Loads the save and signs in with what it finds. Load has to finish before SignIn, which decides
 * by the account in memory.
 */
#include "tools/scenes/EditorAccount.h"

#include "localserver/save/LocalSaveManager.h"
#include "localserver/server/ServerRequestApi.h"
#include "localserver/state/UserDataStore.h"

namespace kx {

engine::Routine EditorAccount::Load() {
    LocalSaveManager& saves = LocalSaveManager::Get();
    saves.ResetData();
    co_await saves.LoadRoutine();
    // Reset only after the awaited load is done; without a store there is nothing to reset.
    if (UserDataStore* store = UserDataStore::Instance()) {
        store->Reset();
    }
}

void EditorAccount::SignIn() {
    if (LocalSaveManager::Get().GetAccount().IsValidUserData()) {
        ServerRequestApi::Login(nullptr);
    } else {
        // The login waits in the callback, so it is sent only when the creation request answers.
        ServerRequestApi::CreateAccount([](ServerPacket&) { ServerRequestApi::Login(nullptr); });
    }
}

std::string EditorAccount::Notice() {
    // Only the first damaged file is named, even if there are several.
    const auto& damaged = LocalSaveManager::Get().DamagedFiles();
    return damaged.empty() ? "" : "The save did not read: kept as " + damaged.front().filename().string();
}

}  // namespace kx

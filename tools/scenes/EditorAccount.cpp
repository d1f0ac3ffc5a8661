#include "tools/scenes/EditorAccount.h"

#include "localserver/save/LocalSaveManager.h"
#include "localserver/server/ServerRequestApi.h"
#include "localserver/state/UserDataStore.h"

namespace kx {

engine::Routine EditorAccount::Load() {
    LocalSaveManager& saves = LocalSaveManager::Get();
    saves.ResetData();
    co_await saves.LoadRoutine();
    if (UserDataStore* store = UserDataStore::Instance()) {
        store->Reset();
    }
}

bool EditorAccount::SignIn() {
    const LocalSaveManager& saves = LocalSaveManager::Get();
    if (saves.IsLoadFailed() || !saves.DamagedFiles().empty()) {
        return false;
    }
    if (saves.GetAccount().IsValidUserData()) {
        ServerRequestApi::Login(nullptr);
    } else {
        ServerRequestApi::CreateAccount([](ServerPacket&) { ServerRequestApi::Login(nullptr); });
    }
    return true;
}

}  // namespace kx

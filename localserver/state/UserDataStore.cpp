/*
 * Runs the player-state sections through their life: Init creates them, Tick forwards to them,
 * Reset empties them and seeds the tutorials, and Release lets them go. Reset needs the tutorial
 * table and the progress section; without either it stops after resetting the sections.
 */
#include "localserver/state/UserDataStore.h"

#include "foundation/singleton/SingletonHelper.h"
#include "localserver/state/UserAccountData.h"
#include "localserver/state/UserTutorialProgress.h"

namespace kx {

UserDataStore* UserDataStore::Instance() {
    return SingletonHelper<UserDataStore>::Instance();
}

UserDataStore& UserDataStore::Create() {
    SingletonHelper<UserDataStore>::Create();
    return *Instance();
}

void UserDataStore::Destroy() {
    SingletonHelper<UserDataStore>::Destroy();
}

void UserDataStore::Init() {
    AddSection<UserAccountData>();
    AddSection<UserTutorialProgress>();
}

void UserDataStore::Reset() {
    for (auto& section : sections_) {
        section->Reset();
    }
    const KXTutorialCategory* tutorials = SingletonHelper<KXTutorialCategory>::Instance();
    UserTutorialProgress* progress = GetSection<UserTutorialProgress>();
    if (tutorials == nullptr || progress == nullptr) {
        return;
    }
    progress->Clear();
    for (const auto& row : tutorials->Datas) {
        // Tutorials with no start condition, or with OnlyExplain, get no entry here, so
        // SetStateIfExists passes over them until SetState adds one.
        if (row->StartConditionData &&
            row->StartConditionData->TutorialStartConditionType != TutorialStartConditionType::OnlyExplain) {
            progress->SetState(row->UID, TutorialState::Ing);
        }
    }
}

void UserDataStore::Tick() {
    for (auto& section : sections_) {
        section->Tick();
    }
}

void UserDataStore::Release() {
    for (auto& section : sections_) {
        section->Release();
    }
    // Destroys the sections; GetSection then finds none until Init runs again.
    sections_.clear();
}

}  // namespace kx

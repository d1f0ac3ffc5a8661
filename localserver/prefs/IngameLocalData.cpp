/*
 * Owns the running stage's records: Init creates and loads them, Release saves and then destroys
 * them.
 */
#include "localserver/prefs/IngameLocalData.h"

#include "localserver/prefs/StageInfoEntry.h"

namespace kx {

std::vector<std::unique_ptr<IngameLocalDataEntry>>& IngameLocalData::Entries() {
    static std::vector<std::unique_ptr<IngameLocalDataEntry>> entries;
    return entries;
}

bool IngameLocalData::Init() {
    // Keeps a second Init from registering duplicates. The old entries go without a save, and
    // pointers from GetEntry become invalid.
    Entries().clear();
    Entries().reserve(8);
    Entries().push_back(std::make_unique<StageInfoEntry>());
    for (const auto& entry : Entries()) {
        entry->Load();
    }
    return true;
}

void IngameLocalData::Release() {
    for (const auto& entry : Entries()) {
        entry->Save();
    }
    // Must follow the saves, since clearing destroys the entries.
    Entries().clear();
}

void IngameLocalData::ResetAll() {
    for (const auto& entry : Entries()) {
        entry->Reset();
    }
}

}  // namespace kx

#pragma once

#include <memory>
#include <vector>

#include "localserver/prefs/IngameLocalDataEntry.h"

namespace kx {

// The registry of the running stage's records in the stored settings.
class IngameLocalData {
public:
    static bool Init();
    static void Release();
    static void ResetAll();

    // The first registered entry of the kind when it is a T, else none.
    template <class T>
    static T* GetEntry(IngameLocalDataKind kind) {
        for (const auto& entry : Entries()) {
            if (entry->Kind() == kind) {
                return dynamic_cast<T*>(entry.get());
            }
        }
        return nullptr;
    }

private:
    static std::vector<std::unique_ptr<IngameLocalDataEntry>>& Entries();
};

}  // namespace kx

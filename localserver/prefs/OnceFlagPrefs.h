#pragma once

#include <string>

#include "localserver/prefs/PrefsStore.h"

namespace kx {

// Flags that are set once and stay set.
class OnceFlagPrefs {
public:
    static bool IsSet(const std::string& key) { return PrefsStore::GetInt(key, 0) != 0; }
    static void Set(const std::string& key) {
        PrefsStore::SetInt(key, 1);
        PrefsStore::Save();
    }
    static void Save() { PrefsStore::Save(); }
};

}  // namespace kx

#pragma once

#include "localserver/prefs/PrefsStore.h"

namespace kx {

// Whether the player agreed to the terms.
class TermsLocalData {
public:
    static constexpr const char* kKey = "TermsData_0.0.0.1";

    bool Load() {
        IsAgreed = PrefsStore::GetInt(kKey, 0) == 1;
        return true;
    }
    bool Save() {
        PrefsStore::SetInt(kKey, IsAgreed ? 1 : 0);
        PrefsStore::Save();
        return true;
    }

    bool IsAgreed = false;
};

}  // namespace kx

/*
 * Stores the consent answer as 1 or 0, and a missing key reads as no consent.
 */
#pragma once

#include "localserver/prefs/PrefsStore.h"

namespace kx {

class GdprConsentPrefs {
public:
    static constexpr const char* kKey = "0BA8EB35-162D-4403-83D5-A257325C2122";

    static bool IsConsented() { return PrefsStore::HasKey(kKey) && PrefsStore::GetInt(kKey) != 0; }
    static void SetConsented(bool consented) {
        PrefsStore::SetInt(kKey, consented ? 1 : 0);
        PrefsStore::Save();
    }
};

}  // namespace kx

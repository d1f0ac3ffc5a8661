/*
 * Reads and writes a few app-state values through PrefsStore, each under its own key. The setters
 * end with PrefsStore::Save(), while the clear methods only write the default value back and leave
 * the save to a later call.
 */
#include "localserver/prefs/AppStatePrefs.h"

#include <charconv>
#include <string>

#include "localserver/prefs/PrefsStore.h"

namespace kx {

int32_t AppStatePrefs::GetLastStageId() {
    // -1 stands for no stage, whether the key is absent or was cleared.
    return PrefsStore::GetInt(kLastStageIdKey, -1);
}

void AppStatePrefs::SetLastStageId(int32_t level) {
    PrefsStore::SetInt(kLastStageIdKey, level);
    PrefsStore::Save();
}

void AppStatePrefs::ClearLastStageId() {
    PrefsStore::SetInt(kLastStageIdKey, -1);
}

int64_t AppStatePrefs::GetAdsTimeTicks() {
    const std::string text = PrefsStore::GetString(kAdsTimeKey);
    int64_t ticks = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The whole text must be a number: "12x" parses as 12 but stops before the x, so it gives 0.
    // Empty text and values beyond 64 bits set an error and give 0 too.
    if (error != std::errc() || end != text.data() + text.size()) {
        return 0;
    }
    return ticks;
}

void AppStatePrefs::SetAdsTimeTicks(int64_t ticks) {
    PrefsStore::SetString(kAdsTimeKey, std::to_string(ticks));
    PrefsStore::Save();
}

void AppStatePrefs::ClearAdsTime() {
    PrefsStore::SetString(kAdsTimeKey, "0");
}

bool AppStatePrefs::IsDeveloperMode() {
    // Only 1 turns the mode on, so a stored 2 reads as off.
    return PrefsStore::GetInt(kDeveloperModeKey, 0) == 1;
}

void AppStatePrefs::SetDeveloperMode(int32_t value) {
    PrefsStore::SetInt(kDeveloperModeKey, value);
    PrefsStore::Save();
}

void AppStatePrefs::ClearDeveloperMode() {
    PrefsStore::SetInt(kDeveloperModeKey, 0);
}

void AppStatePrefs::ClearAll() {
    ClearLastStageId();
    ClearDeveloperMode();
    ClearAdsTime();
}

}  // namespace kx

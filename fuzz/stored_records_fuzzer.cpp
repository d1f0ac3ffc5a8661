// Feeds arbitrary text to the records kept in the stored settings: the three option records, the stage
// entry and the ads time. The first byte picks the key. Reading never throws, and a record read is
// stored and read back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "fuzz/FuzzSupport.h"
#include "localserver/prefs/AppStatePrefs.h"
#include "localserver/prefs/IngameLocalData.h"
#include "localserver/prefs/OptionDataSet.h"
#include "localserver/prefs/PrefsStore.h"
#include "localserver/prefs/StageInfoEntry.h"

namespace {

// The first read may meet damaged text, so whatever record it yields becomes the reference, and
// only the second read is held against it. Records are compared by their JSON, so T needs a ToJson
// but no equality operator. Nothing is caught here: an exception that escapes a read ends the run
// as a finding.
template <class T>
void ExpectRoundTrip(const std::string& key) {
    const T record = kx::PrefsStore::GetObject<T>(key);
    kx::PrefsStore::SetObject(key, record);
    if (kx::ToJson(kx::PrefsStore::GetObject<T>(key)) != kx::ToJson(record)) {
        kx::fuzz::Fail("a stored record does not read back the same");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::PlayerPrefs::UseMemory();
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    // A first byte of 7 leaves 2 and picks the app evaluate record; the remaining bytes are the
    // stored text.
    switch (data[0] % 5) {
        case 0:
            // The text goes in raw, past SetObject, so that the typed read under the same key has
            // to cope with it.
            engine::PlayerPrefs::SetString(kx::OptionDataSet::SoundKey(), text);
            ExpectRoundTrip<kx::KXSoundOptionData>(kx::OptionDataSet::SoundKey());
            break;
        case 1:
            engine::PlayerPrefs::SetString(kx::OptionDataSet::PushKey(), text);
            ExpectRoundTrip<kx::KXPushOptionData>(kx::OptionDataSet::PushKey());
            break;
        // The check start time is asked for after the round trip, when the key holds the re-stored
        // record and no longer the raw text.
        case 2:
            engine::PlayerPrefs::SetString(kx::OptionDataSet::AppEvaluateKey(), text);
            ExpectRoundTrip<kx::KXAppEvaluateOptionData>(kx::OptionDataSet::AppEvaluateKey());
            (void)kx::OptionDataSet::Load().AppEvaluate.GetCheckStartTicks();
            break;
        case 3: {
            const std::string key = "IngameData_StageInfo_2.0.0.1";
            engine::PlayerPrefs::SetString(key, text);
            // Init and Release enclose the round trip, so each input that comes here pairs them
            // itself.
            kx::IngameLocalData::Init();
            ExpectRoundTrip<kx::StageInfoEntry::Data>(key);
            kx::IngameLocalData::Release();
            break;
        }
        // Remainder 4: the ads time is only read, with no round trip.
        default:
            engine::PlayerPrefs::SetString(kx::AppStatePrefs::kAdsTimeKey, text);
            (void)kx::AppStatePrefs::GetAdsTimeTicks();
            break;
    }
    return 0;
}

/*
 * Loads and saves the three option records as separate JSON texts, each under a key made of a
 * common prefix, the record's name and its version. A load that finds any key absent fills that
 * record through Init and writes the whole set back, while a stored text that cannot be read gives
 * a zeroed record and causes no write.
 */
#include "localserver/prefs/OptionDataSet.h"

#include "localserver/prefs/PrefsStore.h"

namespace kx {
namespace {

// An empty stored text gives the zeroed record, not the defaults.
template <class T>
bool LoadRecord(const std::string& key, T& record) {
    if (PrefsStore::HasKey(key)) {
        record = PrefsStore::GetObject<T>(key);
        return false;
    }
    record.Init();
    return true;
}

}  // namespace

std::string OptionDataSet::SoundKey() {
    return std::string(kKeyPrefix) + "KXSoundOptionData" + KXSoundOptionData::kVersion;
}

std::string OptionDataSet::PushKey() {
    return std::string(kKeyPrefix) + "KXPushOptionData" + KXPushOptionData::kVersion;
}

std::string OptionDataSet::AppEvaluateKey() {
    return std::string(kKeyPrefix) + "KXAppEvaluateOptionData" + KXAppEvaluateOptionData::kVersion;
}

OptionDataSet OptionDataSet::Load() {
    OptionDataSet set;
    bool missing = LoadRecord(SoundKey(), set.Sound);
    // LoadRecord stands left of || so that it runs even when an earlier record was missing; the
    // other order would skip it and leave this record zeroed.
    missing = LoadRecord(PushKey(), set.Push) || missing;
    missing = LoadRecord(AppEvaluateKey(), set.AppEvaluate) || missing;
    if (missing) {
        Save(set);
    }
    return set;
}

void OptionDataSet::Save(const OptionDataSet& set) {
    PrefsStore::SetObject(SoundKey(), set.Sound);
    PrefsStore::SetObject(PushKey(), set.Push);
    PrefsStore::SetObject(AppEvaluateKey(), set.AppEvaluate);
    PrefsStore::Save();
}

}  // namespace kx

/*
 * Keeps the record of the stage in play in the stored settings as one JSON text. Load replaces the
 * data in memory and notes whether the text was unreadable, Save writes the data out at once, and
 * Reset saves an empty record over the old one, so the key itself remains.
 */
#include "localserver/prefs/StageInfoEntry.h"

#include "localserver/prefs/PrefsStore.h"
#include "localserver/prefs/StoredRecordMember.h"

namespace kx {

nlohmann::json ToJson(const StageInfoEntry::Data& data) {
    nlohmann::ordered_json json;
    json["FieldLevel"] = data.FieldLevel;
    json["ExecuteCommandBytes"] = data.ExecuteCommandBytes;
    // Written only once an end was paid, so the settings of a new account keep their old form.
    if (data.PaidStageEndsAtStart != 0) {
        json["PaidStageEndsAtStart"] = data.PaidStageEndsAtStart;
    }
    return nlohmann::json::parse(json.dump());
}

void FromJson(const nlohmann::json& json, StageInfoEntry::Data& data) {
    ReadStoredInt32(json, "FieldLevel", data.FieldLevel);
    ReadStoredInt32(json, "PaidStageEndsAtStart", data.PaidStageEndsAtStart);
    if (auto it = json.find("ExecuteCommandBytes"); it != json.end() && !it->is_null()) {
        for (const auto& value : *it) {
            // Checked before the conversion below, which would narrow silently and turn 256 into
            // 0. A value such as -1, 1.5 or 256 throws, and the whole record, FieldLevel included,
            // then falls back to its default.
            if (!value.is_number_unsigned() || value.get<uint64_t>() > 255) {
                throw nlohmann::json::type_error::create(
                    302, "ExecuteCommandBytes holds a value outside 0..255", &value);
            }
        }
        data.ExecuteCommandBytes = it->get<std::vector<uint8_t>>();
    }
}

bool StageInfoEntry::Load() {
    data_ = PrefsStore::GetObject<Data>(GetPrefsKey(), &unreadable_);
    // True even when nothing was stored or the text was unreadable; IsUnreadable tells the second
    // case apart.
    return true;
}

void StageInfoEntry::Save() {
    unreadable_ = false;
    PrefsStore::SetObject(GetPrefsKey(), data_);
    PrefsStore::Save();
}

void StageInfoEntry::Reset() {
    data_ = Data{};
    Save();
}

}  // namespace kx

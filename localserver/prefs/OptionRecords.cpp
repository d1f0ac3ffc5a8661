/*
 * Compares the option records and converts them to and from JSON for PrefsStore. Reading goes
 * member by member and leaves a member as it was when the text lacks it or holds null, so a
 * partial text still loads. A member of the wrong type throws a JSON exception, which
 * PrefsStore::GetObject answers with a zeroed record.
 */
#include "localserver/prefs/OptionRecords.h"

#include <charconv>

#include "localserver/prefs/StoredRecordMember.h"

namespace kx {
namespace {

template <class T>
void ReadMember(const nlohmann::json& json, const char* name, T& out) {
    auto it = json.find(name);
    if (it != json.end() && !it->is_null()) {
        out = it->get<T>();
    }
}

}  // namespace

bool KXSoundOptionData::Equals(const IOptionData& other) const {
    const auto& o = dynamic_cast<const KXSoundOptionData&>(other);
    return MasterBGMMute == o.MasterBGMMute && SFXMute == o.SFXMute;
}

bool KXPushOptionData::Equals(const IOptionData& other) const {
    const auto& o = dynamic_cast<const KXPushOptionData&>(other);
    return UsePush == o.UsePush && UseGlobalPush == o.UseGlobalPush;
}

bool KXAppEvaluateOptionData::Equals(const IOptionData& other) const {
    const auto& o = dynamic_cast<const KXAppEvaluateOptionData&>(other);
    // An empty tick text equals nothing, so a zeroed record differs even from itself; after Init
    // the text is "0" and compares normally.
    return AppEvaluateShowType == o.AppEvaluateShowType && !AfterShowCheckStartUtcTicks.empty() &&
           AfterShowCheckStartUtcTicks == o.AfterShowCheckStartUtcTicks;
}

int64_t KXAppEvaluateOptionData::GetCheckStartTicks() const {
    int64_t ticks = 0;
    const std::string& text = AfterShowCheckStartUtcTicks;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The whole text must be one number in the 64-bit range: "12x" stops before the end and gives
    // 0, and so does a number that overflows.
    return error == std::errc() && end == text.data() + text.size() ? ticks : 0;
}

nlohmann::json ToJson(const KXSoundOptionData& record) {
    // These names are the stored form and must match those in FromJson; a renamed member would no
    // longer be found in texts already saved.
    return {{"MasterBGMMute", record.MasterBGMMute}, {"SFXMute", record.SFXMute}};
}

void FromJson(const nlohmann::json& json, KXSoundOptionData& record) {
    ReadMember(json, "MasterBGMMute", record.MasterBGMMute);
    ReadMember(json, "SFXMute", record.SFXMute);
}

nlohmann::json ToJson(const KXPushOptionData& record) {
    return {{"UsePush", record.UsePush}, {"UseGlobalPush", record.UseGlobalPush}};
}

void FromJson(const nlohmann::json& json, KXPushOptionData& record) {
    ReadMember(json, "UsePush", record.UsePush);
    ReadMember(json, "UseGlobalPush", record.UseGlobalPush);
}

nlohmann::json ToJson(const KXAppEvaluateOptionData& record) {
    nlohmann::ordered_json json;
    json["AppEvaluateShowType"] = record.AppEvaluateShowType;
    json["AfterShowCheckStartUtcTicks"] = record.AfterShowCheckStartUtcTicks;
    return nlohmann::json::parse(json.dump());
}

void FromJson(const nlohmann::json& json, KXAppEvaluateOptionData& record) {
    // ReadStoredInt32 refuses a number outside 32 bits, where a plain get<int32_t> would narrow it
    // silently to another value.
    ReadStoredInt32(json, "AppEvaluateShowType", record.AppEvaluateShowType);
    ReadMember(json, "AfterShowCheckStartUtcTicks", record.AfterShowCheckStartUtcTicks);
}

}  // namespace kx

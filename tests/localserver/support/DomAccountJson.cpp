/*
 * Converts an account to JSON text and back through a complete nlohmann document tree. Writing
 * builds the tree with one ToJson overload per struct and dumps it. Reading parses the text, then
 * walks the tree with Reader objects that carry the path of their place in the document, so that
 * an error can name the damaged member. Malformed text, wrong types and numbers out of range are
 * reported as AccountFormatError, while absent or null members keep the value the struct already
 * had. Both directions spell out the member names separately, so a change to one must be made in
 * the other.
 */
#include "tests/localserver/support/DomAccountJson.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "localserver/save/StoredNumberBounds.h"

namespace kx {
namespace {

using OrderedJson = nlohmann::ordered_json;
using Json = nlohmann::json;
using StoredNumberBounds::kMaxAmount;
using StoredNumberBounds::kMaxCount;
using StoredNumberBounds::kMaxLevel;
using StoredNumberBounds::kMaxTimeSec;

// The order of the assignments here and in the other overloads is the order of the members in the
// text, so moving a line changes the output.
OrderedJson ToJson(const KXLocalBuildingShopData& shop) {
    OrderedJson j;
    j["ShopItemUID"] = shop.ShopItemUID;
    j["BuyCount"] = shop.BuyCount;
    j["FreeCount"] = shop.FreeCount;
    return j;
}

OrderedJson ToJson(const KXLocalLandData& land) {
    OrderedJson j;
    j["LandID"] = land.LandID;
    j["LandOwnType"] = land.LandOwnType;
    j["BuildingID"] = land.BuildingID;
    j["StartMakeGoldTimeSec"] = land.StartMakeGoldTimeSec;
    return j;
}

OrderedJson ToJson(const KXLocalAchievementData& achievement) {
    OrderedJson j;
    // ReadAchievement looks up exactly this spelling. If only one side changed, the reader would
    // treat the member as absent and keep the default without any error.
    j["AchievenemtUID"] = achievement.AchievenemtUID;
    j["DuringItemUID"] = achievement.DuringItemUID;
    j["IsAllComplete"] = achievement.IsAllComplete;
    return j;
}

OrderedJson ToJson(const KXLocalPurchaseData& purchase) {
    OrderedJson j;
    j["TransactionID"] = purchase.TransactionID;
    return j;
}

template <class T>
OrderedJson ListToJson(const std::vector<T>& list) {
    // Starting from an explicit array makes an empty list come out as []; a default-constructed
    // value would be written as null.
    OrderedJson array = OrderedJson::array();
    for (const T& item : list) {
        // The element overloads must be declared above this template. They sit in an unnamed
        // namespace, where argument-dependent lookup at instantiation would not find a later one.
        array.push_back(ToJson(item));
    }
    return array;
}

OrderedJson ToJson(const KXLocalUserData& user) {
    OrderedJson j;
    j["UserID"] = user.UserID;
    j["CreateVersion"] = user.CreateVersion;
    j["Gold"] = user.Gold;
    j["AccumGold"] = user.AccumGold;
    j["Material"] = user.Material;
    j["AccumMaterial"] = user.AccumMaterial;
    j["RuneCount01"] = user.RuneCount01;
    j["RuneCount02"] = user.RuneCount02;
    j["RuneCount03"] = user.RuneCount03;
    j["TotalPurchaseCount"] = user.TotalPurchaseCount;
    j["AppEvaluation"] = user.AppEvaluation;
    j["OnlyonePurchase01"] = user.OnlyonePurchase01;
    j["IsCanBuyLand"] = user.IsCanBuyLand;
    j["BestNormalClearLevel"] = user.BestNormalClearLevel;
    j["DuringNormalRandomLevel"] = user.DuringNormalRandomLevel;
    j["NormalLevelClearCount"] = user.NormalLevelClearCount;
    j["MakeFreeDefaultBuildingModifyTimeSec"] = user.MakeFreeDefaultBuildingModifyTimeSec;
    j["FreeBuildingMakeMaxCountUpgradeLevel"] = user.FreeBuildingMakeMaxCountUpgradeLevel;
    j["FreeMakeBuildingMaxBonusCount"] = user.FreeMakeBuildingMaxBonusCount;
    j["NextOpenBuildingBoostTimeSec"] = user.NextOpenBuildingBoostTimeSec;
    j["NextOpenGoldBoostTimeSec"] = user.NextOpenGoldBoostTimeSec;
    j["NextOpenAdsBuildingShopTimeSec"] = user.NextOpenAdsBuildingShopTimeSec;
    j["AdsBuildingShopRewardBuildingID"] = user.AdsBuildingShopRewardBuildingID;
    j["BuildingShopDataList"] = ListToJson(user.BuildingShopDataList);
    j["LandDataList"] = ListToJson(user.LandDataList);
    j["AchievementDataList"] = ListToJson(user.AchievementDataList);
    // Written only once there is a purchase, so accounts without one keep their old form.
    if (!user.GrantedPurchaseList.empty()) {
        j["GrantedPurchaseList"] = ListToJson(user.GrantedPurchaseList);
    }
    // Follows the optional purchase list, so its place in the text is the same relative to
    // AchievementDataList only when that list is empty.
    j["PaidStageEndCount"] = user.PaidStageEndCount;
    return j;
}

OrderedJson ToJson(const KXLocalOnlyClientData& client) {
    OrderedJson j;
    j["TodayDailyRewardIdx"] = client.TodayDailyRewardIdx;
    j["DailyRewardAccepted"] = client.DailyRewardAccepted;
    j["EndDailyRewardTimeSec"] = client.EndDailyRewardTimeSec;
    j["DailyRewardAchieveBestBuildingRewardGradeType"] = client.DailyRewardAchieveBestBuildingRewardGradeType;
    j["LastLoginGlobalUtcNowTimeSec"] = client.LastLoginGlobalUtcNowTimeSec;
    return j;
}

OrderedJson ToJson(const KXLocalTutorialData& tutorials) {
    OrderedJson j;
    // The library turns a list of plain numbers into an array by itself, so ListToJson is not
    // needed; an empty list still becomes [].
    j["CompleteTutorialIDList"] = tutorials.CompleteTutorialIDList;
    return j;
}

// Reads one object member; the path names it in the error of a damaged file.
class Reader {
public:
    // Holds only a reference to the object, so the parsed tree must outlive the reader and each
    // child made from it. The path is owned, and an item that is no object fails here with a text
    // such as "account.UserData.LandDataList[2] is not an object".
    Reader(const Json& object, std::string path) : object_(object), path_(std::move(path)) {
        if (!object_.is_object()) {
            throw AccountFormatError(path_ + " is not an object");
        }
    }

    // Leaves out untouched when the member is absent or null. The type is checked before get,
    // because get converts between number types silently: 1.5 would become 1, and -1 would wrap in
    // an unsigned field.
    template <class T>
    void Read(const char* name, T& out) const {
        auto it = object_.find(name);
        if (it == object_.end() || it->is_null()) {
            return;
        }
        CheckType<T>(*it, name);
        out = it->template get<T>();
    }

    // A number the rules count with: besides its type, it must lie within min .. max.
    template <class T>
    void ReadBounded(const char* name, T& out, int64_t min, int64_t max) const {
        // Works on a copy that starts with the current value, so out changes only after the range
        // check has passed. An absent member therefore has its default checked against the range
        // too. A wrong type fails earlier, inside Read, with the message for the type instead of
        // the range.
        T value = out;
        Read(name, value);
        if (static_cast<int64_t>(value) < min || static_cast<int64_t>(value) > max) {
            throw AccountFormatError(Path(name) + " is not a whole number from " + std::to_string(min) +
                                     " to " + std::to_string(max));
        }
        out = value;
    }

    // Replaces the whole list when the member is present, so an empty array empties it, while an
    // absent or null member leaves it as it was. If an item throws, the list stays partly filled,
    // which does not matter here because Read then returns no account.
    template <class T, class ReadItem>
    void ReadList(const char* name, std::vector<T>& out, ReadItem readItem) const {
        auto it = object_.find(name);
        if (it == object_.end() || it->is_null()) {
            return;
        }
        if (!it->is_array()) {
            throw AccountFormatError(Path(name) + " is not an array");
        }
        out.clear();
        for (size_t i = 0; i < it->size(); ++i) {
            out.push_back(readItem(Reader((*it)[i], Path(name) + "[" + std::to_string(i) + "]")));
        }
    }

    // The lookup throws a library exception when the member is absent and the new reader rejects
    // null, so call Has first.
    Reader Child(const char* name) const { return Reader(object_.at(name), Path(name)); }
    // Null counts as absent, matching Read and ReadList.
    bool Has(const char* name) const {
        auto it = object_.find(name);
        return it != object_.end() && !it->is_null();
    }

private:
    std::string Path(const char* name) const { return path_ + "." + name; }

    // What the member must hold, for the error; the value itself is never printed (it may be huge or
    // nested deeper than printing can go).
    template <class T>
    static const char* Expected() {
        // bool has to be tested before the integral branch, since it is an integral type as well.
        // The branches mirror those in CheckType, and whatever type is left over is taken to be a
        // list of 32-bit unsigned numbers.
        if constexpr (std::is_same_v<T, bool>) {
            return "true or false";
        } else if constexpr (std::is_same_v<T, std::string>) {
            return "a text";
        } else if constexpr (std::is_integral_v<T>) {
            if constexpr (std::is_unsigned_v<T>) {
                return sizeof(T) == 4 ? "a whole number from 0 to 4294967295" : "a whole number from 0";
            } else {
                return sizeof(T) == 4 ? "a 32-bit whole number" : "a 64-bit whole number";
            }
        } else {
            return "an array of whole numbers from 0 to 4294967295";
        }
    }

    // Unsigned numbers are checked apart from signed ones: a huge unsigned value read as signed wraps
    // into range (2^64 - 1 would become -1).
    template <class T>
    static bool Fits(const Json& value) {
        // The parser stores whole numbers without a minus sign as unsigned, so this branch handles
        // all of those, for signed targets too: 2147483648 is refused for a 32-bit signed field
        // because its maximum is 2147483647.
        if (value.is_number_unsigned()) {
            return value.template get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max());
        }
        // Reached by negative numbers and by values that are not whole numbers. A fraction form
        // such as 5.0 is stored as floating point and is refused, and -2147483649 falls below the
        // 32-bit minimum.
        if constexpr (std::is_signed_v<T>) {
            return value.is_number_integer() &&
                   value.template get<int64_t>() >= std::numeric_limits<T>::min() &&
                   value.template get<int64_t>() <= std::numeric_limits<T>::max();
        }
        // An unsigned target accepts nothing else, so -1 ends here.
        return false;
    }

    template <class T>
    void CheckType(const Json& value, const char* name) const {
        bool ok;
        if constexpr (std::is_same_v<T, bool>) {
            ok = value.is_boolean();
        } else if constexpr (std::is_same_v<T, std::string>) {
            ok = value.is_string();
        } else if constexpr (std::is_integral_v<T>) {
            ok = Fits<T>(value);
        } else {
            // Every element must fit, so a single -1 or text refuses the whole list. An empty
            // array passes.
            ok = value.is_array() && std::all_of(value.begin(), value.end(),
                                                 [](const Json& item) { return Fits<uint32_t>(item); });
        }
        if (!ok) {
            throw AccountFormatError(Path(name) + " is not " + Expected<T>());
        }
    }

    const Json& object_;
    std::string path_;
};

// Members absent from the text keep the defaults of the new struct, as in the other item readers
// below. The UID is checked for its type only, the two counts for their range as well.
KXLocalBuildingShopData ReadShop(const Reader& r) {
    KXLocalBuildingShopData shop;
    r.Read("ShopItemUID", shop.ShopItemUID);
    r.ReadBounded("BuyCount", shop.BuyCount, 0, kMaxCount);
    r.ReadBounded("FreeCount", shop.FreeCount, 0, kMaxCount);
    return shop;
}

KXLocalLandData ReadLand(const Reader& r) {
    KXLocalLandData land;
    r.Read("LandID", land.LandID);
    r.Read("LandOwnType", land.LandOwnType);
    r.Read("BuildingID", land.BuildingID);
    // Times may be negative, down to the same distance from zero as the upper limit.
    r.ReadBounded("StartMakeGoldTimeSec", land.StartMakeGoldTimeSec, -kMaxTimeSec, kMaxTimeSec);
    return land;
}

KXLocalPurchaseData ReadPurchase(const Reader& r) {
    KXLocalPurchaseData purchase;
    r.Read("TransactionID", purchase.TransactionID);
    return purchase;
}

KXLocalAchievementData ReadAchievement(const Reader& r) {
    KXLocalAchievementData achievement;
    r.Read("AchievenemtUID", achievement.AchievenemtUID);
    r.Read("DuringItemUID", achievement.DuringItemUID);
    r.Read("IsAllComplete", achievement.IsAllComplete);
    return achievement;
}

// The order of the calls decides which error is reported when several members are damaged: with
// both Gold and RuneCount01 bad, Gold is named, wherever the two stand in the text.
void ReadUser(const Reader& r, KXLocalUserData& user) {
    r.Read("UserID", user.UserID);
    r.Read("CreateVersion", user.CreateVersion);
    r.ReadBounded("Gold", user.Gold, 0, kMaxAmount);
    r.ReadBounded("AccumGold", user.AccumGold, 0, kMaxAmount);
    r.ReadBounded("Material", user.Material, 0, kMaxAmount);
    r.ReadBounded("AccumMaterial", user.AccumMaterial, 0, kMaxAmount);
    r.ReadBounded("RuneCount01", user.RuneCount01, 0, kMaxCount);
    r.ReadBounded("RuneCount02", user.RuneCount02, 0, kMaxCount);
    r.ReadBounded("RuneCount03", user.RuneCount03, 0, kMaxCount);
    r.ReadBounded("TotalPurchaseCount", user.TotalPurchaseCount, 0, kMaxCount);
    // These three are checked by type only, so any number their field can hold is accepted, not
    // just 0 and 1.
    r.Read("AppEvaluation", user.AppEvaluation);
    r.Read("OnlyonePurchase01", user.OnlyonePurchase01);
    r.Read("IsCanBuyLand", user.IsCanBuyLand);
    r.ReadBounded("BestNormalClearLevel", user.BestNormalClearLevel, 0, kMaxLevel);
    r.ReadBounded("DuringNormalRandomLevel", user.DuringNormalRandomLevel, 0, kMaxLevel);
    r.ReadBounded("NormalLevelClearCount", user.NormalLevelClearCount, 0, kMaxCount);
    r.ReadBounded("MakeFreeDefaultBuildingModifyTimeSec", user.MakeFreeDefaultBuildingModifyTimeSec,
                  -kMaxTimeSec, kMaxTimeSec);
    r.ReadBounded("FreeBuildingMakeMaxCountUpgradeLevel", user.FreeBuildingMakeMaxCountUpgradeLevel, 0,
                  kMaxLevel);
    r.ReadBounded("FreeMakeBuildingMaxBonusCount", user.FreeMakeBuildingMaxBonusCount, 0, kMaxCount);
    r.ReadBounded("NextOpenBuildingBoostTimeSec", user.NextOpenBuildingBoostTimeSec, -kMaxTimeSec,
                  kMaxTimeSec);
    r.ReadBounded("NextOpenGoldBoostTimeSec", user.NextOpenGoldBoostTimeSec, -kMaxTimeSec, kMaxTimeSec);
    r.ReadBounded("NextOpenAdsBuildingShopTimeSec", user.NextOpenAdsBuildingShopTimeSec, -kMaxTimeSec,
                  kMaxTimeSec);
    r.Read("AdsBuildingShopRewardBuildingID", user.AdsBuildingShopRewardBuildingID);
    r.ReadList("BuildingShopDataList", user.BuildingShopDataList, ReadShop);
    r.ReadList("LandDataList", user.LandDataList, ReadLand);
    r.ReadList("AchievementDataList", user.AchievementDataList, ReadAchievement);
    // Accounts without a purchase are written without this member, so its absence is normal and
    // leaves the list alone.
    r.ReadList("GrantedPurchaseList", user.GrantedPurchaseList, ReadPurchase);
    r.ReadBounded("PaidStageEndCount", user.PaidStageEndCount, 0, kMaxCount);
}

void ReadClient(const Reader& r, KXLocalOnlyClientData& client) {
    r.ReadBounded("TodayDailyRewardIdx", client.TodayDailyRewardIdx, 0, kMaxCount);
    r.Read("DailyRewardAccepted", client.DailyRewardAccepted);
    r.ReadBounded("EndDailyRewardTimeSec", client.EndDailyRewardTimeSec, -kMaxTimeSec, kMaxTimeSec);
    // Accepts any value that fits the field's type; the members around it with a number to count
    // or compare are bounded.
    r.Read("DailyRewardAchieveBestBuildingRewardGradeType",
           client.DailyRewardAchieveBestBuildingRewardGradeType);
    r.ReadBounded("LastLoginGlobalUtcNowTimeSec", client.LastLoginGlobalUtcNowTimeSec, -kMaxTimeSec,
                  kMaxTimeSec);
}

}  // namespace

std::string DomAccountJson::Write(const KXLocalData_Account& account) {
    OrderedJson j;
    j["UserData"] = ToJson(account.UserData);
    j["OnlyClientData"] = ToJson(account.OnlyClientData);
    j["TutorialData"] = ToJson(account.TutorialData);
    // Without an indent argument the text is compact, with no spaces or line breaks between
    // members.
    return j.dump();
}

KXLocalData_Account DomAccountJson::Read(std::string_view text) {
    Json root;
    try {
        // The whole text must be one JSON value, so empty text or anything after the closing brace
        // is an error. If a key occurs twice in an object, the later value wins.
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        // Syntax errors, and numbers that no double holds ("1e999").
        throw AccountFormatError(std::string("not valid JSON: ") + e.what());
    }
    // Starts from the struct's defaults, so a section that is absent or null simply keeps them and
    // "{}" yields a default account.
    KXLocalData_Account account;
    try {
        Reader r(root, "account");
        if (r.Has("UserData")) {
            ReadUser(r.Child("UserData"), account.UserData);
        }
        if (r.Has("OnlyClientData")) {
            ReadClient(r.Child("OnlyClientData"), account.OnlyClientData);
        }
        if (r.Has("TutorialData")) {
            // The temporary reader lives until the end of the statement, and what it refers to
            // belongs to root.
            r.Child("TutorialData")
                .Read("CompleteTutorialIDList", account.TutorialData.CompleteTutorialIDList);
        }
    } catch (const Json::exception& e) {
        // Covers library errors raised while walking the tree, so callers have one exception type
        // to handle for a damaged account.
        throw AccountFormatError(std::string("account cannot be read: ") + e.what());
    }
    return account;
}

}  // namespace kx

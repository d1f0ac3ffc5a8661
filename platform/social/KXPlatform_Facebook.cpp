/*
 * Carries out platform requests through the social SDK and turns the JSON answers into user data
 * whose uids start with "f". The user requests check for a login first, then ask the SDK, and
 * finish in a callback that passes on either the error or the result. A uid from a caller goes
 * through GraphId before it becomes part of a graph path. The friend list is gathered page by
 * page, and the name-and-picture request chains the two single ones. SetSdk and Initialize come
 * before the rest.
 */
#include "platform/social/KXPlatform_Facebook.h"

#include <algorithm>

#include "engine/BuildSettings.h"
#include "foundation/text/TextLookup.h"
#include "foundation/util/StringUtil.h"

namespace kx {
namespace {

// Falls back to the id's digits, so a missing text for 502530 gives "502530" and not an empty
// error, which would read as success.
std::string Text(uint32_t id) {
    return TextLookup::GetText(id).value_or(std::to_string(id));
}

// Gives an empty string when the value is no object, the key is absent or its value is no string.
// Checking first matters, because the JSON library throws when a value of another type is read as
// a string.
std::string Entry(const nlohmann::json& result, const char* key) {
    return result.is_object() && result.contains(key) && result[key].is_string()
               ? result[key].get<std::string>()
               : std::string();
}

}  // namespace

void KXPlatform_Facebook::Initialize() {
    if (!sdk_) {
        return;
    }
    if (sdk_->IsInitialized()) {
        sdk_->ActivateApp();
    } else {
        // The callback holds its own share of the SDK and not this component, so it stays valid
        // even if the component goes away before the start-up ends.
        sdk_->Init([sdk = sdk_] { sdk->ActivateApp(); });
    }
    // Set without waiting for the SDK's callback, which is why Login asks the SDK itself whether
    // it is ready.
    IsInitialized = true;
}

std::string KXPlatform_Facebook::UID() const {
    std::string uid = sdk_ ? sdk_->TokenUserId() : std::string();
    StringUtil::AddPrefix(uid, GetUIDPrefix());
    return uid;
}

std::string KXPlatform_Facebook::Unprefixed(const std::string& uid) const {
    std::string plain = uid;
    StringUtil::RemovePrefix(plain, GetUIDPrefix());
    return plain;
}

// Strips the prefix and accepts 1 to 32 digits: "f1000" and "1000" both give "1000", while "",
// "me/friends" and a 33-digit text give none.
std::optional<std::string> KXPlatform_Facebook::GraphId(const std::string& uid) const {
    constexpr size_t kMaxDigits = 32;
    std::string plain = Unprefixed(uid);
    const bool digits = !plain.empty() && plain.size() <= kMaxDigits &&
                        std::all_of(plain.begin(), plain.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits ? std::optional<std::string>(std::move(plain)) : std::nullopt;
}

void KXPlatform_Facebook::Login(ErrorCallback callback) {
    if (!sdk_ || !sdk_->IsInitialized()) {
        callback(Text(kNotReadyTextId));
        return;
    }
    // An existing session with a user id answers success right away, without asking for the
    // permissions again.
    if (IsLoggedIn() && !UID().empty()) {
        callback("");
        return;
    }
    sdk_->LogIn({"public_profile", "email", "user_friends"}, [callback](ISocialSdk::LoginResult result) {
        if (!result.Error.empty()) {
            callback(result.Error);
        } else if (result.Cancelled || result.TokenUserId.empty()) {
            // A log-in that ends without a user id is treated like a cancelled one, even when the
            // SDK reports no error.
            callback(Text(kLoginCancelledTextId));
        } else {
            callback("");
        }
    });
}

void KXPlatform_Facebook::Logout() {
    // IsLoggedIn is also false without an SDK, so the call below never goes through a null
    // pointer.
    if (IsLoggedIn()) {
        sdk_->LogOut();
    }
}

void KXPlatform_Facebook::RequestMyInfo(UserCallback callback) {
    if (!IsLoggedIn()) {
        callback(Text(kNotReadyTextId), nullptr);
        return;
    }
    // Asks for the profile first and the picture second; the caller hears back once, and a failed
    // picture fails the whole request although the name is known.
    sdk_->GraphGet("/me", {}, [this, callback](std::string error, nlohmann::json me) {
        if (!error.empty()) {
            callback(error, nullptr);
            return;
        }
        // The literal must equal GetUIDPrefix, since that is what GraphId takes off when the uid
        // comes back in a later request.
        PlatformUserData user{"f" + Entry(me, "id"), Entry(me, "name"), nullptr};
        sdk_->GraphGetPicture(
            "/me/picture?width=128&height=128",
            [user, callback](std::string error, std::shared_ptr<const PlatformPicture> picture) {
                if (!error.empty()) {
                    callback(error, nullptr);
                    return;
                }
                // The captured user is const inside the lambda, so the picture goes into a copy.
                // That copy ends with this callback, and so does the pointer handed out.
                PlatformUserData done = user;
                done.Picture = std::move(picture);
                callback("", &done);
            });
    });
}

void KXPlatform_Facebook::RequestFriendList(FriendsCallback callback) {
    if (!IsLoggedIn()) {
        callback(Text(kNotReadyTextId), nullptr);
        return;
    }
    // The list is shared because it has to outlive this call and collect entries from several
    // answers.
    SendRequestFriendListRecursive(std::make_shared<std::vector<PlatformUserData>>(), {},
                                   std::move(callback));
}

// Asks for one page, appends its friends and calls itself with the page's "after" cursor until a
// page has none. Three friends in pages of two take two requests: the first brings two and a
// cursor, the second brings one and ends the list.
void KXPlatform_Facebook::SendRequestFriendListRecursive(
    std::shared_ptr<std::vector<PlatformUserData>> friends, ISocialSdk::GraphParameters parameters,
    FriendsCallback callback) {
    sdk_->GraphGet("/me/friends", parameters,
                   [this, friends, callback](std::string error, nlohmann::json page) {
                       if (!error.empty()) {
                           // A failed page ends the list: the caller gets the error and the friends gathered
                           // so far.
                           callback(error, friends.get());
                           return;
                       }
                       // A page without a "data" array adds nobody, and one without a cursor ends
                       // the list with success.
                       if (page.contains("data") && page["data"].is_array()) {
                           for (const nlohmann::json& entry : page["data"]) {
                               friends->push_back({"f" + Entry(entry, "id"), Entry(entry, "name"), nullptr});
                           }
                       }
                       const std::string after = page.contains("paging") && page["paging"].contains("cursors")
                                                     ? Entry(page["paging"]["cursors"], "after")
                                                     : std::string();
                       if (after.empty()) {
                           callback("", friends.get());
                           return;
                       }
                       // The same list goes along, so the order of the pages is kept; only the
                       // cursor changes.
                       SendRequestFriendListRecursive(friends, {{"after", after}}, callback);
                   });
}

// On success the uid in the answer is the bare id: asking for "f1000" answers "1000", and the
// caller adds the prefix back where it is needed.
void KXPlatform_Facebook::SendRequestNameByPlatformUID(const std::string& uid, NameCallback callback) {
    if (!IsLoggedIn()) {
        callback(Text(kNotReadyTextId), "", "");
        return;
    }
    const std::optional<std::string> id = GraphId(uid);
    if (!id) {
        callback(kBadUidError, "", "");
        return;
    }
    const std::string plain = *id;
    // The bare id is the whole path, with no leading slash; LocalProfileSocialSdk compares it with
    // its ids in just that form.
    sdk_->GraphGet(plain, {}, [plain, callback](std::string error, nlohmann::json result) {
        if (!error.empty()) {
            callback(error, "", "");
            return;
        }
        callback("", plain, Entry(result, "name"));
    });
}

void KXPlatform_Facebook::SendRequestPictureByPlatformUID(const std::string& uid, PictureCallback callback) {
    if (!IsLoggedIn()) {
        callback(Text(kNotReadyTextId), nullptr);
        return;
    }
    const std::optional<std::string> id = GraphId(uid);
    if (!id) {
        callback(kBadUidError, nullptr);
        return;
    }
    sdk_->GraphGetPicture("/" + *id + "/picture?width=128&height=128",
                          [callback](std::string error, std::shared_ptr<const PlatformPicture> picture) {
                              // A picture that arrives together with an error is dropped, so the
                              // callback never gets both.
                              callback(error, error.empty() ? std::move(picture) : nullptr);
                          });
}

void KXPlatform_Facebook::SendRequestNameAndPictureByPlatformUID(const std::string& uid,
                                                                 UserCallback callback) {
    SendRequestNameByPlatformUID(
        uid, [this, callback](const std::string& error, const std::string& plain, const std::string& name) {
            if (!error.empty()) {
                callback(error, nullptr);
                return;
            }
            // The picture is requested only once the name has arrived. The bare id passes GraphId
            // again unchanged, and because the lambda uses this, the component has to live until
            // the name's answer comes.
            SendRequestPictureByPlatformUID(
                plain, [plain, name, callback](const std::string& error,
                                               std::shared_ptr<const PlatformPicture> picture) {
                    if (!error.empty()) {
                        callback(error, nullptr);
                        return;
                    }
                    const PlatformUserData user{"f" + plain, name, std::move(picture)};
                    callback("", &user);
                });
        });
}

// Needs an SDK but no login; the link comes from the build settings.
void KXPlatform_Facebook::ShareLink() {
    if (sdk_) {
        sdk_->ShareLink(engine::BuildSettings::Get(kShareLinkKey), "Share", "Enjoy!");
    }
}

}  // namespace kx

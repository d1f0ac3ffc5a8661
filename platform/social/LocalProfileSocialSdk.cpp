/*
 * Plays the social SDK from one profile in memory, running each callback before the call returns.
 * GraphGet answers for the player, for a friend by id and for the friend list, which it pages with
 * the same cursor layout that KXPlatform_Facebook reads. Log-in state, granted permissions and
 * shared links are simply remembered.
 */
#include "platform/social/LocalProfileSocialSdk.h"

namespace kx {

// A page size of 0 becomes 1; empty pages would return the same cursor forever and the friend list
// would never end.
LocalProfileSocialSdk::LocalProfileSocialSdk(Profile profile, size_t pageSize)
    : profile_(std::move(profile)), pageSize_(pageSize == 0 ? 1 : pageSize) {}

void LocalProfileSocialSdk::Init(std::function<void()> done) {
    initialized_ = true;
    done();
}

void LocalProfileSocialSdk::LogIn(const std::vector<std::string>& permissions,
                                  std::function<void(LoginResult)> done) {
    if (cancelNextLogin_) {
        // Cancels one log-in only; cleared before the callback, so a retry from inside it
        // succeeds.
        cancelNextLogin_ = false;
        done({"", true, ""});
        return;
    }
    permissions_ = permissions;
    // Set before the callback, which may already ask IsLoggedIn.
    loggedIn_ = true;
    done({"", false, profile_.Id});
}

void LocalProfileSocialSdk::GraphGet(const std::string& path, const GraphParameters& parameters,
                                     std::function<void(std::string, nlohmann::json)> done) {
    if (path == "/me" || path == profile_.Id) {
        done("", {{"id", profile_.Id}, {"name", profile_.Name}});
        return;
    }
    for (const auto& [id, name] : profile_.Friends) {
        if (path == id) {
            done("", {{"id", id}, {"name", name}});
            return;
        }
    }
    if (path != "/me/friends") {
        done("unknown graph path", nullptr);
        return;
    }
    size_t start = 0;
    if (const auto after = parameters.find("after"); after != parameters.end()) {
        // The cursor is the index of the next friend, as written below; stoul throws on text that
        // is not a number.
        start = std::stoul(after->second);
    }
    nlohmann::json result = {{"data", nlohmann::json::array()}};
    // With three friends and pages of two, start 0 ends at 2 and sends cursor "2"; start 2 ends at
    // 3 and sends none.
    const size_t end = std::min(start + pageSize_, profile_.Friends.size());
    for (size_t index = start; index < end; ++index) {
        result["data"].push_back(
            {{"id", profile_.Friends[index].first}, {"name", profile_.Friends[index].second}});
    }
    if (end < profile_.Friends.size()) {
        result["paging"] = {{"cursors", {{"after", std::to_string(end)}}}};
    }
    done("", result);
}

void LocalProfileSocialSdk::GraphGetPicture(
    const std::string& path, std::function<void(std::string, std::shared_ptr<const PlatformPicture>)> done) {
    // Any path succeeds with a default-constructed picture, so callers get a non-null pointer.
    done("", std::make_shared<PlatformPicture>());
}

void LocalProfileSocialSdk::ShareLink(const std::string& url, const std::string&, const std::string&) {
    shared_.push_back(url);
}

}  // namespace kx

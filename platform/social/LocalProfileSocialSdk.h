#pragma once

#include <string>
#include <vector>

#include "platform/social/ISocialSdk.h"

namespace kx {

// The desktop stand-in for the social SDK: one local profile with its friends, answered at once, friends
// in pages of `pageSize`. It records the links it was asked to share.
class LocalProfileSocialSdk final : public ISocialSdk {
public:
    struct Profile {
        std::string Id;
        std::string Name;
        std::vector<std::pair<std::string, std::string>> Friends;  // id, name
    };

    explicit LocalProfileSocialSdk(Profile profile, size_t pageSize = 25);

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> done) override;
    void ActivateApp() override { ++activations_; }
    bool IsLoggedIn() const override { return loggedIn_; }
    std::string TokenUserId() const override { return loggedIn_ ? profile_.Id : std::string(); }
    void LogIn(const std::vector<std::string>& permissions, std::function<void(LoginResult)> done) override;
    void LogOut() override { loggedIn_ = false; }
    void GraphGet(const std::string& path, const GraphParameters& parameters,
                  std::function<void(std::string, nlohmann::json)> done) override;
    void GraphGetPicture(
        const std::string& path,
        std::function<void(std::string, std::shared_ptr<const PlatformPicture>)> done) override;
    void ShareLink(const std::string& url, const std::string& title, const std::string& description) override;

    // The next log-in is cancelled by the player.
    void CancelNextLogin() { cancelNextLogin_ = true; }
    int Activations() const { return activations_; }
    const std::vector<std::string>& SharedLinks() const { return shared_; }
    const std::vector<std::string>& GrantedPermissions() const { return permissions_; }

private:
    Profile profile_;
    size_t pageSize_;
    bool initialized_ = false;
    bool loggedIn_ = false;
    bool cancelNextLogin_ = false;
    int activations_ = 0;
    std::vector<std::string> shared_;
    std::vector<std::string> permissions_;
};

}  // namespace kx

#pragma once

#include <memory>
#include <optional>

#include "platform/social/ISocialSdk.h"
#include "platform/social/KXPlatform_Base.h"

namespace kx {

class KXPlatform_Facebook : public engine::Cloneable<KXPlatform_Facebook, KXPlatform_Base> {
public:
    static constexpr const char* kShareLinkKey = "SocialShareLink";
    static constexpr uint32_t kNotReadyTextId = 502530;
    static constexpr uint32_t kLoginCancelledTextId = 633858;
    // The error a graph request by user id answers when the id is not one the platform gives out.
    static constexpr const char* kBadUidError = "not a platform user id";

    // The SDK that Initialize starts; set before it.
    void SetSdk(std::shared_ptr<ISocialSdk> sdk) { sdk_ = std::move(sdk); }

    void Initialize() override;
    std::string UID() const override;
    std::string GetUIDPrefix() const override { return "f"; }
    bool IsLoggedIn() const override { return sdk_ && sdk_->IsLoggedIn(); }
    void Login(ErrorCallback callback) override;
    void Logout() override;
    void RequestMyInfo(UserCallback callback) override;
    void RequestFriendList(FriendsCallback callback) override;
    void SendRequestNameByPlatformUID(const std::string& uid, NameCallback callback) override;
    void SendRequestPictureByPlatformUID(const std::string& uid, PictureCallback callback) override;
    void SendRequestNameAndPictureByPlatformUID(const std::string& uid, UserCallback callback) override;
    void ShareLink() override;

private:
    void SendRequestFriendListRecursive(std::shared_ptr<std::vector<PlatformUserData>> friends,
                                        ISocialSdk::GraphParameters parameters, FriendsCallback callback);
    std::string Unprefixed(const std::string& uid) const;
    // The graph id of a caller's uid: digits, with or without the prefix; none for anything else, so
    // that a caller's text never changes which graph path is asked.
    std::optional<std::string> GraphId(const std::string& uid) const;

    std::shared_ptr<ISocialSdk> sdk_;
};

}  // namespace kx

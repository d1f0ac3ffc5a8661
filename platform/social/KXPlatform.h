#pragma once

#include <memory>

#include "platform/social/ISocialSdk.h"
#include "platform/social/KXPlatform_Base.h"

namespace kx {

// The process-wide door to the social platform; without a platform object callbacks get an empty error
// and no data.
class KXPlatform {
public:
    static constexpr const char* kNodeName = "Platform";

    // The SDK that the next CreateAndInit starts; none gives the local profile stand-in.
    static void UseSdk(std::shared_ptr<ISocialSdk> sdk);
    static void CreateAndInit();
    static void Release();
    static KXPlatform_Base* Instance();

    static void Login(KXPlatform_Base::ErrorCallback callback);
    static void Logout();
    static void RequestMyInfo(KXPlatform_Base::UserCallback callback);
    static void RequestFriendList(KXPlatform_Base::FriendsCallback callback);
    static void SendRequestNameByPlatformUID(const std::string& uid, KXPlatform_Base::NameCallback callback);
    static void SendRequestPictureByPlatformUID(const std::string& uid,
                                                KXPlatform_Base::PictureCallback callback);
    static void SendRequestNameAndPictureByPlatformUID(const std::string& uid,
                                                       KXPlatform_Base::UserCallback callback);
    static void ShareLink();
    static std::string UID();
    static bool IsLoggedIn();
    static void HandlePause(bool paused);
};

}  // namespace kx

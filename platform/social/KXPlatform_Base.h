/*
 * Defines what a social platform component can be asked and the callback shapes it answers with. A
 * subclass overrides the requests it supports; the others still call back before they return, so
 * nobody waits for an answer that never comes. Plain actions default to doing nothing and queries
 * to empty or false.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "platform/social/PlatformUserData.h"

namespace kx {

// A social platform. The defaults answer that the platform supports nothing; an empty error text means
// success.
class KXPlatform_Base : public engine::Component {
public:
    using ErrorCallback = std::function<void(const std::string& error)>;
    using UserCallback = std::function<void(const std::string& error, const PlatformUserData* user)>;
    using NameCallback =
        std::function<void(const std::string& error, const std::string& uid, const std::string& name)>;
    using PictureCallback =
        std::function<void(const std::string& error, std::shared_ptr<const PlatformPicture> picture)>;
    using FriendsCallback =
        std::function<void(const std::string& error, const std::vector<PlatformUserData>* friends)>;

    // The default Initialize leaves this false; a subclass sets it itself.
    bool IsInitialized = false;

    virtual void HandlePause(bool paused) {}
    // The user pointer is good only during the callback, as an implementation may pass the address
    // of a local; copy what must be kept.
    virtual void RequestMyInfo(UserCallback callback) { callback("not support", nullptr); }
    virtual void Logout() {}
    virtual void SendRequestNameByPlatformUID(const std::string& uid, NameCallback callback) {
        callback("not suport", uid, "");
    }
    virtual void Initialize() {}
    virtual std::string UID() const { return ""; }
    // Text put before the platform's own id to form a uid, as in "f" and "1000" giving "f1000".
    virtual std::string GetUIDPrefix() const { return ""; }
    virtual void SendRequestPictureByPlatformUID(const std::string& uid, PictureCallback callback) {
        callback("not suport", nullptr);
    }
    virtual void RequestFriendList(FriendsCallback callback) { callback("not support", nullptr); }
    virtual void ShareLink() {}
    virtual bool IsLoggedIn() const { return false; }
    virtual void Login(ErrorCallback callback) { callback("not support"); }
    virtual void SendRequestNameAndPictureByPlatformUID(const std::string& uid, UserCallback callback) {
        callback("not suport", nullptr);
    }
    virtual void Release() {}
};

}  // namespace kx

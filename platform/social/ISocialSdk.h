#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/social/PlatformUserData.h"

namespace kx {

// The social platform's SDK: log-in with read permissions, graph requests and link sharing. Errors are
// texts; an empty one means success.
class ISocialSdk {
public:
    struct LoginResult {
        std::string Error;
        bool Cancelled = false;
        // The access token's user id; empty without a token.
        std::string TokenUserId;
    };
    using GraphParameters = std::map<std::string, std::string>;

    virtual ~ISocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string TokenUserId() const = 0;
    virtual void LogIn(const std::vector<std::string>& permissions,
                       std::function<void(LoginResult)> done) = 0;
    virtual void LogOut() = 0;
    virtual void GraphGet(const std::string& path, const GraphParameters& parameters,
                          std::function<void(std::string error, nlohmann::json result)> done) = 0;
    virtual void GraphGetPicture(
        const std::string& path,
        std::function<void(std::string error, std::shared_ptr<const PlatformPicture>)> done) = 0;
    virtual void ShareLink(const std::string& url, const std::string& title,
                           const std::string& description) = 0;
};

}  // namespace kx

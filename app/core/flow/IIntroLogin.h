#pragma once

namespace kx {

// The intro's log-in step, which a return to the intro restarts when the intro is already the scene.
class IIntroLogin {
public:
    virtual ~IIntroLogin() = default;
    virtual void LoginOrCreateAccount() = 0;
};

}  // namespace kx

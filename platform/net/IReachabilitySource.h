#pragma once

namespace kx {

// Whether the device has a way to the internet, as the platform sees it.
class IReachabilitySource {
public:
    virtual ~IReachabilitySource() = default;
    virtual bool IsInternetReachable() const = 0;
};

}  // namespace kx

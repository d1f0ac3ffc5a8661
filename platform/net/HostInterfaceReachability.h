#pragma once

#include "platform/net/IReachabilitySource.h"

namespace kx {

// Reachable while any network interface other than loopback is up and has an address. It only looks at
// the host's own interfaces and sends nothing.
class HostInterfaceReachability final : public IReachabilitySource {
public:
    bool IsInternetReachable() const override;
};

}  // namespace kx

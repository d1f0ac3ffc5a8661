#pragma once

#include <memory>

#include "platform/net/IReachabilitySource.h"

namespace kx {

class NetworkReachability {
public:
    // True unless the platform reports the internet as not reachable.
    static bool IsReachable();
    // Replaces the source (tests); none restores the host's interfaces.
    static void SetSource(std::shared_ptr<const IReachabilitySource> source);
};

}  // namespace kx

#pragma once

#include <string>

namespace kx {

enum class AddressFamily { Unspecified = 0, InterNetwork = 2, InterNetworkV6 = 23 };

// One resolved address: IPv6 addresses come bracketed ("[::1]") so that a port can follow them.
struct HostAddress {
    std::string Address;
    AddressFamily Family = AddressFamily::Unspecified;
};

}  // namespace kx

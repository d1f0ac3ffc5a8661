#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/net/HostAddress.h"

namespace kx {

class HostAddressResolver {
public:
    // Looks the host up; the first IPv4 address wins, else the last IPv6 one; none gives an empty address
    // of the unspecified family.
    static HostAddress Resolve(const std::string& host);
    // The same choice over an address list already looked up (addresses unbracketed).
    static HostAddress Pick(const std::vector<HostAddress>& addresses);
    // Splits at the last ':'; throws std::invalid_argument for a text without one.
    static void SplitHostPort(std::string_view text, std::string& host, std::string& port);
    // The NAT64 form ("64:ff9b::c000:201") of a dotted IPv4 text; throws std::invalid_argument when a
    // part is not a number from 0 to 255.
    static std::string SynthesizeNat64(std::string_view ipv4);
};

}  // namespace kx

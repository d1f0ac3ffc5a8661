/*
 * Checks the host address helper through its static calls: picking one address from a list,
 * resolving a host, splitting host and port, and writing an IPv4 address in NAT64 form. The inputs
 * are literals and the resolved host is numeric.
 */
#include "platform/net/HostAddressResolver.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kx {
namespace {

TEST(HostAddressResolverTest, FirstIpv4WinsElseLastIpv6) {
    using F = AddressFamily;
    struct Case {
        std::vector<HostAddress> list;
        std::string address;
        AddressFamily family;
    };
    const Case cases[] = {
        {{}, "", F::Unspecified},
        {{{"::1", F::InterNetworkV6}}, "[::1]", F::InterNetworkV6},
        {{{"::1", F::InterNetworkV6}, {"10.0.0.1", F::InterNetwork}, {"10.0.0.2", F::InterNetwork}},
         "10.0.0.1",
         F::InterNetwork},
        {{{"fe80::1", F::InterNetworkV6}, {"fe80::2", F::InterNetworkV6}}, "[fe80::2]", F::InterNetworkV6},
    };
    for (const Case& c : cases) {
        const HostAddress picked = HostAddressResolver::Pick(c.list);
        EXPECT_EQ(picked.Address, c.address);
        EXPECT_EQ(picked.Family, c.family);
    }
}

TEST(HostAddressResolverTest, ResolvesNumericLoopbackWithoutNetwork) {
    const HostAddress address = HostAddressResolver::Resolve("127.0.0.1");
    EXPECT_EQ(address.Address, "127.0.0.1");
    EXPECT_EQ(address.Family, AddressFamily::InterNetwork);
}

TEST(HostAddressResolverTest, SplitsAtLastColon) {
    std::string host;
    std::string port;
    // A cut at the first colon would fall inside the IPv6 address; the last one leaves the
    // bracketed host whole.
    HostAddressResolver::SplitHostPort("[::1]:8080", host, port);
    EXPECT_EQ(host, "[::1]");
    EXPECT_EQ(port, "8080");
    HostAddressResolver::SplitHostPort("example.org:443", host, port);
    EXPECT_EQ(host, "example.org");
    EXPECT_EQ(port, "443");
    EXPECT_THROW(HostAddressResolver::SplitHostPort("no-port", host, port), std::invalid_argument);
}

TEST(HostAddressResolverTest, SynthesizesNat64AndRefusesBadParts) {
    // Two IPv4 bytes make one hex group: 192.0 gives c000, and 2.1 gives 0201 with its leading
    // zero kept.
    EXPECT_EQ(HostAddressResolver::SynthesizeNat64("192.0.2.1"), "64:ff9b::c000:0201");
    EXPECT_EQ(HostAddressResolver::SynthesizeNat64("10.255.0.7"), "64:ff9b::0aff:0007");
    for (const char* bad : {"", "1..2.3", "256.0.0.1", "a.b.c.d", "-1.0.0.0"}) {
        EXPECT_THROW(HostAddressResolver::SynthesizeNat64(bad), std::invalid_argument) << bad;
    }
}

}  // namespace
}  // namespace kx

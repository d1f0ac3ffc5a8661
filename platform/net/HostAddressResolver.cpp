/*
 * Turns host names and address texts into the forms a connection needs. Resolve collects the
 * system resolver's answers as plain texts and hands them to Pick, which makes the choice and adds
 * the brackets, so the same choice can run on a ready list. SplitHostPort and SynthesizeNat64 work
 * on text alone, and nothing is kept between calls.
 */
#include "platform/net/HostAddressResolver.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace kx {

HostAddress HostAddressResolver::Resolve(const std::string& host) {
    addrinfo hints{};
    // Both families are asked for, but one socket type, since getaddrinfo would otherwise repeat
    // an address for each type.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &list) != 0) {
        return {};
    }
    std::vector<HostAddress> addresses;
    for (const addrinfo* entry = list; entry != nullptr; entry = entry->ai_next) {
        char text[INET6_ADDRSTRLEN] = {};
        if (entry->ai_family == AF_INET) {
            inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr, text,
                      sizeof text);
            addresses.push_back({text, AddressFamily::InterNetwork});
        } else if (entry->ai_family == AF_INET6) {
            inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(entry->ai_addr)->sin6_addr, text,
                      sizeof text);
            addresses.push_back({text, AddressFamily::InterNetworkV6});
        }
    }
    // The texts are copies, so the list can be freed before Pick runs.
    freeaddrinfo(list);
    return Pick(addresses);
}

HostAddress HostAddressResolver::Pick(const std::vector<HostAddress>& addresses) {
    HostAddress result;
    for (const HostAddress& address : addresses) {
        if (address.Family == AddressFamily::InterNetwork) {
            return address;
        }
        if (address.Family == AddressFamily::InterNetworkV6) {
            // No return here: an IPv4 address later in the list still wins, and a later IPv6 one
            // overwrites this.
            result = {"[" + address.Address + "]", address.Family};
        }
    }
    return result;
}

void HostAddressResolver::SplitHostPort(std::string_view text, std::string& host, std::string& port) {
    if (text.empty()) {
        // Empty text leaves host and port as the caller set them.
        return;
    }
    // The last colon precedes the port even after a bracketed IPv6 address: "[::1]:80" gives
    // "[::1]" and "80".
    const size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) {
        throw std::invalid_argument("host and port text has no ':': " + std::string(text));
    }
    host = std::string(text.substr(0, colon));
    port = std::string(text.substr(colon + 1));
}

std::string HostAddressResolver::SynthesizeNat64(std::string_view ipv4) {
    std::string result = "64:ff9b::";
    int index = 0;
    size_t start = 0;
    while (true) {
        const size_t dot = ipv4.find('.', start);
        const std::string_view part = ipv4.substr(start, dot == std::string_view::npos ? dot : dot - start);
        int value = -1;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Rejects empty parts, trailing characters as in "1a", and negative numbers, which
        // from_chars does parse.
        if (error != std::errc{} || end != part.data() + part.size() || value < 0 || value > 255) {
            throw std::invalid_argument("not a dotted IPv4 address: " + std::string(ipv4));
        }
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", value);
        result += hex;
        if (index == 1) {
            result += ":";
        }
        ++index;
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    return result;
}

}  // namespace kx

/*
 * Walks the host's interface list until one entry qualifies, and treats a failed query as not
 * reachable.
 */
#include "platform/net/HostInterfaceReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace kx {

bool HostInterfaceReachability::IsInternetReachable() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return false;
    }
    bool reachable = false;
    for (const ifaddrs* entry = list; entry != nullptr && !reachable; entry = entry->ifa_next) {
        const bool up = (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_LOOPBACK) == 0;
        // getifaddrs may give an entry without an address, so the null check must come before the
        // family is read. Entries of other families, such as link-layer ones, do not count.
        const bool hasAddress = entry->ifa_addr != nullptr && (entry->ifa_addr->sa_family == AF_INET ||
                                                               entry->ifa_addr->sa_family == AF_INET6);
        reachable = up && hasAddress;
    }
    freeifaddrs(list);
    return reachable;
}

}  // namespace kx

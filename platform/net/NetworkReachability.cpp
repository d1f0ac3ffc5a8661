/*
 * Answers reachability queries through one replaceable source shared by the whole program.
 */
#include "platform/net/NetworkReachability.h"

#include "platform/net/HostInterfaceReachability.h"

namespace kx {
namespace {

// Returns a reference so that SetSource can replace the shared pointer in place; it starts with
// the host's interfaces.
std::shared_ptr<const IReachabilitySource>& Source() {
    static std::shared_ptr<const IReachabilitySource> source = std::make_shared<HostInterfaceReachability>();
    return source;
}

}  // namespace

bool NetworkReachability::IsReachable() {
    return Source()->IsInternetReachable();
}

void NetworkReachability::SetSource(std::shared_ptr<const IReachabilitySource> source) {
    // Null is swapped for the default, so IsReachable can dereference the source unchecked.
    Source() = source ? std::move(source) : std::make_shared<HostInterfaceReachability>();
}

}  // namespace kx

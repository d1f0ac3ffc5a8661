#pragma once

#include <functional>
#include <map>
#include <vector>

#include "localserver/packets/ServerPacket.h"

namespace kx {

class IResponseSideEffects;

// A listener of one kind's successful responses; listeners compare equal by id.
struct ServerResponseListener {
    int32_t Id = 0;
    std::function<void(ServerPacket&)> Call;
};

// The last step of every successful request: copies the answer into the in-memory player state, logs the
// kind's analytics event, announces it, notifies the kind's listeners and calls the caller back, in this
// order.
class ServerResponseApplier {
public:
    static void Receive(ServerPacket* response, const ServerCallback& callback);
    static void AddListener(ServerRequestKind kind, const ServerResponseListener& listener);
    static void RemoveListener(ServerRequestKind kind, const ServerResponseListener& listener);
    static void NotifyListeners(ServerPacket* response);
    // Not owned; none drops the side effects.
    static void SetSideEffects(IResponseSideEffects* sideEffects);

private:
    static void Apply(ServerPacket& response);
};

}  // namespace kx

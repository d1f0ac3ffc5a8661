#pragma once

#include "localserver/packets/ServerPacket.h"

namespace kx {

// The game server on the device: runs the rule of each request's kind against the saved account and
// answers inside the call.
class LocalServer {
public:
    static void Init() {}
    static void Clear() {}
    // A null request, or one of no known kind, gets no answer at all. A request whose class does not
    // match its kind is a programming error (std::bad_cast).
    static void Send(const ServerPacket* request, const ServerCallback& callback);
    // Hands a successful response to the response applier.
    static void Respond(ServerPacket& response, const ServerCallback& callback);
    // Answers a failed response straight to the caller.
    static void Fail(ServerPacket& response, const ServerCallback& callback);

private:
    static void HandleLogin(const ServerCallback& callback);
    static void HandleCreateAccount(const ServerCallback& callback);
    static void HandleSaveLocalData(const class SaveLocalDataRequest& request,
                                    const ServerCallback& callback);
    static void HandleCheatKey(const class CheatKeyRequest& request, const ServerCallback& callback);
};

}  // namespace kx

#pragma once

#include <functional>

#include "localserver/packets/ServerRequestKind.h"

namespace kx {

// Base of every request and response packet of the local game server.
class ServerPacket {
public:
    virtual ~ServerPacket() = default;

    ServerRequestKind Kind() const { return kind_; }

    bool IsSuccess = true;

protected:
    explicit ServerPacket(ServerRequestKind kind) : kind_(kind) {}
    ServerPacket(const ServerPacket&) = default;
    ServerPacket& operator=(const ServerPacket&) = default;

private:
    ServerRequestKind kind_;
};

// Receives the response; it may be empty.
using ServerCallback = std::function<void(ServerPacket& response)>;

}  // namespace kx

/*
 * Carries log-in, account creation, local data saves and cheats to the local game server and back.
 * A request and its response hand the same kind to ServerPacket, so Kind() pairs them but cannot
 * tell one from the other. IsSuccess starts as true in the base class, so a failed response has to
 * clear it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "localserver/packets/PacketTypes.h"
#include "localserver/packets/ServerPacket.h"

namespace kx {

// Requests and responses of the log-in, account, local data and cheat kinds.

class LoginRequest : public ServerPacket {
public:
    LoginRequest() : ServerPacket(ServerRequestKind::Login) {}
};

class LoginResponse : public ServerPacket {
public:
    LoginResponse() : ServerPacket(ServerRequestKind::Login) {}

    // The totals are 64-bit, while the rune counts below are 32-bit.
    int64_t Gold = 0;
    int64_t Material = 0;
    int32_t RuneCount01 = 0;
    int32_t RuneCount02 = 0;
    int32_t RuneCount03 = 0;
    std::string UserID;
    std::string CreateVersion;
    int32_t BestNormalClearLevel = 0;
    std::vector<LandInfo> LandList;
    std::vector<TutorialStateInfo> TutorialList;
};

class CreateAccountRequest : public ServerPacket {
public:
    CreateAccountRequest() : ServerPacket(ServerRequestKind::CreateAccount) {}
};

class CreateAccountResponse : public ServerPacket {
public:
    CreateAccountResponse() : ServerPacket(ServerRequestKind::CreateAccount) {}

    std::string UserID;
};

class SaveLocalDataRequest : public ServerPacket {
public:
    SaveLocalDataRequest() : ServerPacket(ServerRequestKind::SaveLocalData) {}

    // Starts as AppEvaluation, the enumerator with value 0.
    SaveLocalDataKind SaveKind{};
};

class SaveLocalDataResponse : public ServerPacket {
public:
    SaveLocalDataResponse() : ServerPacket(ServerRequestKind::SaveLocalData) {}

    SaveLocalDataKind SaveKind{};
};

class CheatKeyRequest : public ServerPacket {
public:
    CheatKeyRequest() : ServerPacket(ServerRequestKind::CheatKey) {}

    // An unset kind reads as Gold, because that enumerator is 0.
    CheatKeyKind CheatKind{};
    uint32_t Value01 = 0;
    uint32_t Value02 = 0;
};

class CheatKeyResponse : public ServerPacket {
public:
    CheatKeyResponse() : ServerPacket(ServerRequestKind::CheatKey) {}

    CheatKeyKind CheatKind{};
    // Both totals have a field whichever kind was asked for, so CheatKind tells which one the
    // cheat was about.
    int64_t Material = 0;
    int64_t Gold = 0;
};

}  // namespace kx

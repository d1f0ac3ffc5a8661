/*
 * Holds the fixed texts of the realtime protocol as compile-time arrays: error texts, socket event
 * names and message names. The arrays are static constexpr members, so several source files can
 * include them without duplicate definitions. Nothing here sends or parses; code that uses the
 * names has to compare or index them itself.
 */
#pragma once

#include <array>
#include <string_view>

namespace kx {

// The names of the realtime channel protocol (match-making and PvP rooms). The game has no realtime
// server yet; these keep the wire names in one place.
struct ChannelErrorTexts {
    // Compare whole texts, not beginnings: "target channel number" is also the start of the entry
    // before it. The declared size must follow the list, because too few entries would leave empty
    // views at the end without a compile error.
    static constexpr std::array<std::string_view, 12> All = {
        "already join",
        "join first",
        "target channel number undefined",
        "target channel number",
        "channel full",
        "can not find opponent",
        "you are not matching",
        "you must be wait 2 sec",
        "already have PVP Result",
        "already request match",
        "must be Win or Lose",
        "PVP Result is undefined",
    };
};

struct PvpErrorTexts {
    // Case and spacing are part of these texts: "PVP server not found" and "pvp result error"
    // write the same letters differently.
    static constexpr std::array<std::string_view, 13> All = {
        "overlapID",
        "wrong channel number",
        "you not include channel",
        "PVP server not found",
        "opponent error",
        "join fail",
        "score undefined",
        "id undefined",
        "room error",
        "room undefined",
        "room number undefined",
        "Opponent closed",
        "pvp result error",
    };
};

struct SocketEventNames {
    // "SocketError" is the beginning of "SocketErrorDesc", so these too need a whole-text match.
    static constexpr std::array<std::string_view, 5> All = {
        "SocketOpen", "SocketClose", "SocketError", "SocketErrorDesc", "SocketEvent",
    };
};

// Every message name in protocol order; some names stand at two positions of the protocol.
struct RealtimeMessageNames {
    // The entries below spell the prefix out themselves; changing it here does not change them.
    static constexpr std::string_view kPrefix = "#VEX_";
    // Positions count, so do not sort the list or remove repeats. "#VEX_SendChat" stands at
    // indexes 15 and 16, and a search by name finds just the first. The unusual spellings, such as
    // "#VEX_MatchCancle", belong to the names. "#VEX_M" at index 53 begins several other names.
    static constexpr std::array<std::string_view, 55> All = {
        "#VEX_Ping",
        "#VEX_Pong",
        "#VEX_Error",
        "#VEX_Warning",
        "#VEX_Unknown",
        "#VEX_Join",
        "#VEX_JoinOK",
        "#VEX_Leave",
        "#VEX_LeaveOK",
        "#VEX_ChannelMove",
        "#VEX_ChannelMoveOK",
        "#VEX_ChannelInfo",
        "#VEX_ChannelInfoOK",
        "#VEX_ChannelInsideInfo",
        "#VEX_ChannelInsideInfoOK",
        "#VEX_SendChat",
        "#VEX_SendChat",
        "#VEX_RequestFriendMatch",
        "#VEX_RequestFriendMatch",
        "#VEX_RequestFriendMatchOK",
        "#VEX_RequestFriendMatchCancel",
        "#VEX_RequestFriendMatchCancel",
        "#VEX_FriendMatchDone",
        "#VEX_RequestFriendMatchAccpet",
        "#VEX_RequestFriendMatchCancelOK",
        "#VEX_RequestMatch",
        "#VEX_RequestMatchOK",
        "#VEX_Match",
        "#VEX_MatchDone",
        "#VEX_MatchCancle",
        "#VEX_MatchTimeOut",
        "#VEX_MatchBot",
        "#VEX_Accept",
        "#VEX_AcceptOK",
        "#VEX_Reject",
        "#VEX_RejectOK",
        "#VEX_LeaveUser",
        "#VEX_JoinUser",
        "#VEX_LeaveMatch",
        "#VEX_LeaveMatchOK",
        "#VEX_JoinRoom",
        "#VEX_JoinRoomOK",
        "#VEX_RejoinRoom",
        "#VEX_RejoinRoomOK",
        "#VEX_RejoinOpponent",
        "#VEX_RandomSeed",
        "#VEX_LeaveRoom",
        "#VEX_LeaveRoomOK",
        "#VEX_PVPResult",
        "#VEX_PVPResultOK",
        "#VEX_PVPResultDone",
        "#VEX_Rematch",
        "#VEX_RematchOK",
        "#VEX_M",
        "#VEX_OpponentClose",
    };
};

}  // namespace kx

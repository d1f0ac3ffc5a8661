/*
 * Maps numeric HTTP status codes and transport failure kinds to readable text. Status codes go
 * through a map generated from the .def list that also produces the HttpStatusCode enum, so names
 * and numbers cannot drift apart. Transport failures use an array indexed by the enum's value.
 * Lookups without a match give nullopt, while GetText still builds a line from the bare number.
 */
#include "platform/net/HttpStatusText.h"

#include <array>
#include <map>

namespace kx {
namespace {

struct StatusEntry {
    std::string_view name;
    std::string_view text;
};

// Built on the first call and then shared. The views point at string literals, so results stay
// valid for the whole run. If the list names a code twice, the map keeps the first entry.
const std::map<int, StatusEntry>& StatusTable() {
    static const std::map<int, StatusEntry> table = {
#define X(code, name, text) {code, {#name, text}},
#include "platform/net/HttpStatusCodes.def"
#undef X
    };
    return table;
}

// The position is the TransportFailureKind value, from Success at 0 to RequestProhibitedByProxy at
// 20, so a new kind needs its text at the same place. The two adjacent literals near the end join
// into the single text for value 17.
constexpr std::array<std::string_view, 21> kTransportTexts = {
    "No error was encountered.",
    "The name resolver service could not resolve the host name.",
    "The remote service point could not be contacted at the transport level.",
    "A complete response was not received from the remote server.",
    "A complete request could not be sent to the remote server.",
    "The request was a pipelined request and the connection was closed before the response was received.",
    "The request was canceled or an unclassifiable error occurred.",
    "The response received from the server was complete but indicated a protocol-level error.",
    "The connection was prematurely closed.",
    "A server certificate could not be validated.",
    "An error occurred while establishing a connection using SSL.",
    "The server response was not a valid HTTP response.",
    "The connection for a request that specifies the Keep-alive header was closed unexpectedly.",
    "An internal asynchronous request is pending.",
    "No response was received during the time-out period for a request.",
    "The name resolver service could not resolve the proxy host name.",
    "An exception of unknown type has occurred.",
    "A message was received that exceeded the specified limit when sending a request or receiving a "
    "response from the server.",
    "The specified cache entry was not found.",
    "The request was not permitted by the cache policy.",
    "This request was not permitted by the proxy.",
};

}  // namespace

std::optional<std::string_view> HttpStatusText::GetName(int code) {
    const auto found = StatusTable().find(code);
    return found == StatusTable().end() ? std::nullopt : std::optional(found->second.name);
}

std::optional<std::string_view> HttpStatusText::GetDescription(int code) {
    const auto found = StatusTable().find(code);
    return found == StatusTable().end() ? std::nullopt : std::optional(found->second.text);
}

std::optional<std::string_view> HttpStatusText::GetDescription(TransportFailureKind kind) {
    // A negative value turns into a huge index here, so the one upper bound check covers both
    // ends.
    const auto index = static_cast<size_t>(kind);
    return index < kTransportTexts.size() ? std::optional(kTransportTexts[index]) : std::nullopt;
}

std::string HttpStatusText::GetText(int code) {
    const auto found = StatusTable().find(code);
    const std::string number = std::to_string(code);
    if (found == StatusTable().end()) {
        // The number stands in for the missing name: if 999 is not in the table, the result is "[
        // StatusCode : 999, Type : 999 ]".
        return "[ StatusCode : " + number + ", Type : " + number + " ]";
    }
    return "[ StatusCode : " + number + ", Type : " + std::string(found->second.name) +
           ", Text : " + std::string(found->second.text) + " ]";
}

}  // namespace kx

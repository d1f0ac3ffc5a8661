#pragma once

namespace kx {

enum class HttpStatusCode : int {
#define X(code, name, text) name = code,
#include "platform/net/HttpStatusCodes.def"
#undef X
};

// Why a request failed before any status arrived, as the transport reports it.
enum class TransportFailureKind : int {
    Success = 0,
    NameResolutionFailure,
    ConnectFailure,
    ReceiveFailure,
    SendFailure,
    PipelineFailure,
    RequestCanceled,
    ProtocolError,
    ConnectionClosed,
    TrustFailure,
    SecureChannelFailure,
    ServerProtocolViolation,
    KeepAliveFailure,
    Pending,
    Timeout,
    ProxyNameResolutionFailure,
    UnknownError,
    MessageLengthLimitExceeded,
    CacheEntryNotFound,
    RequestProhibitedByCachePolicy,
    RequestProhibitedByProxy,
};

}  // namespace kx

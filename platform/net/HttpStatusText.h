#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/net/HttpStatusCode.h"

namespace kx {

class HttpStatusText {
public:
    // "[ StatusCode : 404, Type : Not_Found, Text : ... ]"; without a known code only number and type.
    static std::string GetText(int code);
    static std::optional<std::string_view> GetName(int code);
    static std::optional<std::string_view> GetDescription(int code);
    static std::optional<std::string_view> GetDescription(TransportFailureKind kind);
};

}  // namespace kx

#pragma once

#include <string>
#include <string_view>

#include "platform/mail/MailMessage.h"

namespace kx {

// The mail as it goes on the wire: headers, an empty line, the body in base64. Header values are
// encoded so that no text of the mail can start a header of its own.
class MailText {
public:
    // Without a date the Date header is left out.
    static std::string Compose(const MailMessage& mail, std::string_view dateHeader);
    static std::string Base64(std::string_view bytes);
    // An address fit for a header and an SMTP command: no line breaks, no angle brackets.
    static bool IsPlainAddress(std::string_view address);
};

}  // namespace kx

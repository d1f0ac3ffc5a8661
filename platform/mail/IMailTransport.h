#pragma once

#include "platform/mail/MailMessage.h"

namespace kx {

// Delivers one mail; called on the mailer's send thread. False when it was not delivered.
class IMailTransport {
public:
    virtual ~IMailTransport() = default;
    virtual bool Send(const MailMessage& mail, const SmtpCredentials& credentials) = 0;
};

}  // namespace kx

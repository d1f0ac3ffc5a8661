#pragma once

#include <string>

#include "platform/mail/IMailTransport.h"

namespace kx {

// SMTP with STARTTLS required and the server certificate and host name checked against the system's
// trusted authorities.
class CurlSmtpTransport final : public IMailTransport {
public:
    CurlSmtpTransport(std::string host, int port);
    bool Send(const MailMessage& mail, const SmtpCredentials& credentials) override;

private:
    std::string url_;
};

}  // namespace kx

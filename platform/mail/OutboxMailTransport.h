#pragma once

#include <filesystem>

#include "platform/mail/IMailTransport.h"

namespace kx {

// Where no mailbox is configured: each mail becomes one file in the outbox folder, written whole or not
// at all. The credentials are ignored and never written.
class OutboxMailTransport final : public IMailTransport {
public:
    explicit OutboxMailTransport(std::filesystem::path folder);
    bool Send(const MailMessage& mail, const SmtpCredentials& credentials) override;

private:
    std::filesystem::path folder_;
};

}  // namespace kx

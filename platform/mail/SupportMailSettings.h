#pragma once

#include <string>

namespace kx {

// Where support mails go, from the build settings.
struct SupportMailSettings {
    static constexpr const char* kHostKey = "SupportMailSmtpHost";
    static constexpr const char* kPortKey = "SupportMailSmtpPort";
    static constexpr const char* kSupportMailboxKey = "SupportMailbox";
    static constexpr const char* kPurchaseMailboxKey = "SupportPurchaseMailbox";
    static constexpr const char* kPasswordKey = "SupportMailPasswordCipherText";
    static constexpr int kDefaultPort = 587;

    std::string SmtpHost;
    int SmtpPort = kDefaultPort;
    // Sender, recipient and log-in name.
    std::string SupportMailbox;
    // Also receives the purchase mails.
    std::string PurchaseMailbox;
    std::string PasswordCipherText;

    static SupportMailSettings FromBuildSettings();
    // A host and a support mailbox are set, so mails can go over SMTP.
    bool HasMailbox() const { return !SmtpHost.empty() && !SupportMailbox.empty(); }
};

}  // namespace kx

#include "platform/mail/SupportMailSettings.h"

#include <charconv>

#include "engine/BuildSettings.h"

namespace kx {

SupportMailSettings SupportMailSettings::FromBuildSettings() {
    using engine::BuildSettings;
    SupportMailSettings settings;
    settings.SmtpHost = BuildSettings::Get(kHostKey);
    settings.SupportMailbox = BuildSettings::Get(kSupportMailboxKey);
    settings.PurchaseMailbox = BuildSettings::Get(kPurchaseMailboxKey);
    settings.PasswordCipherText = BuildSettings::Get(kPasswordKey);
    const std::string port = BuildSettings::Get(kPortKey);
    int value = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (error == std::errc{} && end == port.data() + port.size() && value > 0 && value < 65536) {
        settings.SmtpPort = value;
    }
    return settings;
}

}  // namespace kx

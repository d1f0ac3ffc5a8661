#pragma once

#include <string>
#include <vector>

namespace kx {

// One composed mail, UTF-8 throughout.
struct MailMessage {
    std::string From;
    std::vector<std::string> To;
    std::string Subject;
    std::string Body;
};

struct SmtpCredentials {
    std::string UserName;
    std::string Password;
};

}  // namespace kx

#include "platform/mail/MailText.h"

#include <openssl/evp.h>

#include <vector>

namespace kx {

std::string MailText::Base64(std::string_view bytes) {
    std::vector<unsigned char> out(4 * ((bytes.size() + 2) / 3) + 1);
    const int length = EVP_EncodeBlock(out.data(), reinterpret_cast<const unsigned char*>(bytes.data()),
                                       static_cast<int>(bytes.size()));
    return std::string(reinterpret_cast<const char*>(out.data()), static_cast<size_t>(length));
}

bool MailText::IsPlainAddress(std::string_view address) {
    return !address.empty() && address.find_first_of("\r\n<>,") == std::string_view::npos;
}

std::string MailText::Compose(const MailMessage& mail, std::string_view dateHeader) {
    std::string to;
    for (const std::string& address : mail.To) {
        to += (to.empty() ? "<" : ", <") + address + ">";
    }
    std::string text;
    if (!dateHeader.empty()) {
        text += "Date: " + std::string(dateHeader) + "\r\n";
    }
    text += "From: <" + mail.From + ">\r\n";
    text += "To: " + to + "\r\n";
    text += "Subject: =?UTF-8?B?" + Base64(mail.Subject) + "?=\r\n";
    text += "MIME-Version: 1.0\r\n";
    text += "Content-Type: text/plain; charset=UTF-8\r\n";
    text += "Content-Transfer-Encoding: base64\r\n\r\n";
    const std::string body = Base64(mail.Body);
    for (size_t at = 0; at < body.size(); at += 76) {
        text += body.substr(at, 76) + "\r\n";
    }
    return text;
}

}  // namespace kx

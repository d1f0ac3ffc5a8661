#include "platform/mail/CurlSmtpTransport.h"

#include <curl/curl.h>

#include <cstring>
#include <ctime>
#include <memory>

#include "platform/mail/MailText.h"

namespace kx {
namespace {

struct Payload {
    std::string text;
    size_t offset = 0;
};

size_t ReadPayload(char* buffer, size_t size, size_t count, void* user) {
    auto* payload = static_cast<Payload*>(user);
    const size_t length = std::min(size * count, payload->text.size() - payload->offset);
    std::memcpy(buffer, payload->text.data() + payload->offset, length);
    payload->offset += length;
    return length;
}

std::string DateHeader() {
    char text[64] = {};
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S +0000", &utc);
    return text;
}

}  // namespace

CurlSmtpTransport::CurlSmtpTransport(std::string host, int port)
    : url_("smtp://" + std::move(host) + ":" + std::to_string(port)) {}

bool CurlSmtpTransport::Send(const MailMessage& mail, const SmtpCredentials& credentials) {
    if (!MailText::IsPlainAddress(mail.From)) {
        return false;
    }
    for (const std::string& address : mail.To) {
        if (!MailText::IsPlainAddress(address)) {
            return false;
        }
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        return false;
    }
    Payload payload{MailText::Compose(mail, DateHeader())};
    curl_slist* recipients = nullptr;
    for (const std::string& address : mail.To) {
        recipients = curl_slist_append(recipients, ("<" + address + ">").c_str());
    }
    const std::string from = "<" + mail.From + ">";
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_USERNAME, credentials.UserName.c_str());
    curl_easy_setopt(handle, CURLOPT_PASSWORD, credentials.Password.c_str());
    curl_easy_setopt(handle, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(handle, CURLOPT_READFUNCTION, &ReadPayload);
    curl_easy_setopt(handle, CURLOPT_READDATA, &payload);
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, 60L);
    const CURLcode result = curl_easy_perform(handle);
    curl_slist_free_all(recipients);
    return result == CURLE_OK;
}

}  // namespace kx

#include "platform/mail/OutboxMailTransport.h"

#include <atomic>
#include <chrono>
#include <fstream>

#include "engine/Clock.h"
#include "platform/mail/MailText.h"

namespace kx {
namespace {

std::atomic<unsigned> sequence{0};

}  // namespace

OutboxMailTransport::OutboxMailTransport(std::filesystem::path folder) : folder_(std::move(folder)) {}

bool OutboxMailTransport::Send(const MailMessage& mail, const SmtpCredentials&) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) {
        return false;
    }
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                            engine::Clock::Current().UtcNow().time_since_epoch())
                            .count();
    const std::string name = "mail-" + std::to_string(millis) + "-" + std::to_string(sequence++);
    const std::filesystem::path temporary = folder_ / (name + ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << MailText::Compose(mail, "");
        out.flush();
        if (!out) {
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, folder_ / (name + ".eml"), error);
    return !error;
}

}  // namespace kx

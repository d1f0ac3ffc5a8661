#include "platform/mail/SupportMailer.h"

#include <openssl/crypto.h>

#include <chrono>
#include <ctime>
#include <filesystem>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "foundation/env/AppEnvironment.h"
#include "platform/core/AnalyticsService.h"
#include "platform/mail/CurlSmtpTransport.h"
#include "platform/mail/OutboxMailTransport.h"
#include "platform/net/NetworkReachability.h"

namespace kx {
namespace {

std::string UtcNowText() {
    const std::time_t now = std::chrono::system_clock::to_time_t(engine::Clock::Current().UtcNow());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

// Holds the clear password only as long as the send needs it.
struct ClearPassword {
    std::string text;
    ~ClearPassword() { OPENSSL_cleanse(text.data(), text.size()); }
};

}  // namespace

void SupportMailer::SetRoutineHost(engine::Component* host) {
    host_ = host;
}

void SupportMailer::UsePasswordDecipher(std::shared_ptr<const IMailPasswordDecipher> decipher) {
    decipher_ = std::move(decipher);
}

void SupportMailer::UseTransport(std::shared_ptr<IMailTransport> transport) {
    transport_ = std::move(transport);
}

void SupportMailer::SetDeviceFacts(MailDeviceFacts facts) {
    facts_ = std::move(facts);
}

void SupportMailer::QueueMail(const std::string& userId, const std::string& accountId,
                              const std::string& message, bool isPurchase, const std::string& subject) {
    if (!AnalyticsService::IsReportingEnabled() || !host_) {
        return;
    }
    const std::string region = AppEnvironment::GetRegion();
    if (!NetworkReachability::IsReachable() || queued_.Pending) {
        return;
    }
    queued_ = {true, userId, accountId, region, isPurchase, subject, message};
}

void SupportMailer::Tick() {
    if (!queued_.Pending) {
        return;
    }
    queued_.Pending = false;
    if (engine::Component* host = host_.Get()) {
        host->StartRoutine(SendRoutine(queued_));
    }
}

engine::Routine SupportMailer::SendRoutine(QueuedSupportMail mail) {
    if (threadDone_) {
        if (!threadDone_->load()) {
            co_return;
        }
        // A routine stopped with its host left its finished thread behind.
        ForgetThread(threadDone_);
    }
    const std::string body = "OS : " + facts_.OperatingSystem + "\nDevice : " + facts_.DeviceModel +
                             "\nProcessor : " + facts_.ProcessorType +
                             "\nTelephoneRegion : " + AppEnvironment::GetTelephoneRegion() +
                             "\nRegion Time Hour : " + std::to_string(AppEnvironment::UtcOffsetHours) +
                             "\nRegion : " + mail.Region +
                             "\nVersion : " + AppEnvironment::ApplicationVersion + "\n" + mail.Message;
    const SupportMailSettings settings = SupportMailSettings::FromBuildSettings();
    auto done = std::make_shared<std::atomic<bool>>(false);
    threadDone_ = done;
    thread_ = std::jthread([=, transport = ChooseTransport(settings), decipher = decipher_] {
        SendMailThread(mail.Subject, body, mail.IsPurchase, settings, transport, decipher);
        done->store(true);
    });
    while (!done->load()) {
        co_await engine::WaitEndOfFrame{};
    }
    ForgetThread(done);
}

void SupportMailer::ForgetThread(const std::shared_ptr<std::atomic<bool>>& done) {
    // WaitForSend may have joined the thread already, and a later routine may own a newer one.
    if (threadDone_ != done) {
        return;
    }
    if (thread_.joinable()) {
        thread_.join();
    }
    threadDone_.reset();
}

std::shared_ptr<IMailTransport> SupportMailer::ChooseTransport(const SupportMailSettings& settings) {
    if (transport_) {
        return transport_;
    }
    if (!settings.HasMailbox()) {
        const std::filesystem::path data = engine::Application::GetPersistentDataPath();
        return std::make_shared<OutboxMailTransport>(data / kOutboxFolder);
    }
    return std::make_shared<CurlSmtpTransport>(settings.SmtpHost, settings.SmtpPort);
}

void SupportMailer::SendMailThread(std::string subject, std::string body, bool isPurchase,
                                   SupportMailSettings settings, std::shared_ptr<IMailTransport> transport,
                                   std::shared_ptr<const IMailPasswordDecipher> decipher) {
    std::lock_guard guard(lock_);
    try {
        MailMessage mail;
        mail.From = settings.SupportMailbox;
        mail.To.push_back(settings.SupportMailbox);
        if (isPurchase && !settings.PurchaseMailbox.empty()) {
            mail.To.push_back(settings.PurchaseMailbox);
        }
        mail.Subject = "Tidal Forge " + subject;
        mail.Body = "Time(utc) : " + UtcNowText() + "\n" + body;
        ClearPassword password;
        if (settings.HasMailbox() && !settings.PasswordCipherText.empty()) {
            if (!decipher) {
                return;
            }
            std::optional<std::string> clear = decipher->Decipher(settings.PasswordCipherText);
            if (!clear) {
                return;
            }
            password.text = std::move(*clear);
        }
        transport->Send(mail, {settings.SupportMailbox, password.text});
    } catch (...) {
        // A support mail is best effort: losing one must never disturb the game.
    }
}

bool SupportMailer::IsSending() {
    return threadDone_ && !threadDone_->load();
}

void SupportMailer::WaitForSend() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

void SupportMailer::Reset() {
    WaitForSend();
    threadDone_.reset();
    queued_ = {};
    host_.Reset();
    decipher_.reset();
    transport_.reset();
    facts_ = MailDeviceFacts::ReadHost();
}

}  // namespace kx

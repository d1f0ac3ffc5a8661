#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "platform/mail/IMailPasswordDecipher.h"
#include "platform/mail/IMailTransport.h"
#include "platform/mail/MailDeviceFacts.h"
#include "platform/mail/SupportMailSettings.h"

namespace kx {

// The one mail waiting to be sent.
struct QueuedSupportMail {
    bool Pending = false;
    std::string UserId;
    std::string AccountId;
    std::string Region;
    bool IsPurchase = false;
    std::string Subject;
    std::string Message;
};

// Short diagnostic mails to the support mailbox. One mail waits at a time; the common framework's tick
// starts its send routine, which composes the body and sends it on the one worker thread of the game.
// Every failure drops the mail silently: nothing is retried and nothing about it is logged.
class SupportMailer {
public:
    static constexpr const char* kOutboxFolder = "Outbox";

    // The component whose routines run the send (the scene-framework manager); without one mails are
    // dropped. Not owned.
    static void SetRoutineHost(engine::Component* host);
    // The game's string cipher for the stored password, called on the send thread; without one no SMTP
    // send is tried.
    static void UsePasswordDecipher(std::shared_ptr<const IMailPasswordDecipher> decipher);
    // Replaces the transport chosen from the settings (SMTP, or the outbox without a mailbox).
    static void UseTransport(std::shared_ptr<IMailTransport> transport);
    static void SetDeviceFacts(MailDeviceFacts facts);

    static void QueueMail(const std::string& userId, const std::string& accountId, const std::string& message,
                          bool isPurchase, const std::string& subject);
    static void Tick();

    // The send thread is still running.
    static bool IsSending();
    // Waits for a running send thread (shutdown and tests).
    static void WaitForSend();
    // Drops the queued mail and every setting (tests).
    static void Reset();

private:
    static engine::Routine SendRoutine(QueuedSupportMail mail);
    static void SendMailThread(std::string subject, std::string body, bool isPurchase,
                               SupportMailSettings settings, std::shared_ptr<IMailTransport> transport,
                               std::shared_ptr<const IMailPasswordDecipher> decipher);
    static std::shared_ptr<IMailTransport> ChooseTransport(const SupportMailSettings& settings);
    // Joins and forgets the finished send thread whose flag is done, unless a newer send replaced it.
    static void ForgetThread(const std::shared_ptr<std::atomic<bool>>& done);

    static inline engine::Ref<engine::Component> host_;
    static inline std::shared_ptr<const IMailPasswordDecipher> decipher_;
    static inline std::shared_ptr<IMailTransport> transport_;
    static inline MailDeviceFacts facts_ = MailDeviceFacts::ReadHost();
    static inline QueuedSupportMail queued_;
    static inline std::mutex lock_;
    static inline std::jthread thread_;
    static inline std::shared_ptr<std::atomic<bool>> threadDone_;
};

}  // namespace kx

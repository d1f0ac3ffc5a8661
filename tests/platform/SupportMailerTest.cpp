/*
 * Checks how support mails are composed, sent on a thread of their own, and dropped when they
 * cannot be sent. QueueMail only notes a mail; Tick starts the send, and a routine on the host
 * needs frames to see that the thread has finished. Until then IsSending stays true and a newly
 * queued mail is lost, not kept for later. The recording transport can hold the send thread, which
 * lets a test decide when a send ends.
 */
#include "platform/mail/SupportMailer.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>

#include "engine/Application.h"
#include "engine/BuildSettings.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "foundation/env/AppEnvironment.h"
#include "platform/mail/MailText.h"
#include "platform/mail/OutboxMailTransport.h"
#include "platform/net/NetworkReachability.h"

namespace kx {
namespace {

// Gives the mailer a component to run its routine on and adds nothing of its own.
class RoutineHost : public engine::Cloneable<RoutineHost> {};

struct FixedReachability : IReachabilitySource {
    bool reachable = true;
    bool IsInternetReachable() const override { return reachable; }
};

// Records every mail; while closed, holds the send thread until opened.
class RecordingTransport : public IMailTransport {
public:
    bool Send(const MailMessage& mail, const SmtpCredentials& credentials) override {
        std::unique_lock lock(mutex_);
        // Blocks the send thread, not the test. The flag is checked under the mutex before
        // waiting, so an opening that came earlier is not missed.
        opened_.wait(lock, [this] { return open_; });
        mails.push_back(mail);
        passwords.push_back(credentials.Password);
        return true;
    }
    void SetOpen(bool open) {
        {
            std::lock_guard lock(mutex_);
            open_ = open;
        }
        // The mutex is already free here, so the woken thread can take it straight away.
        opened_.notify_all();
    }
    // Filled on the send thread, so a test reads these lists only after it has waited for the
    // send.
    std::vector<MailMessage> mails;
    std::vector<std::string> passwords;

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = true;
};

struct ReversingDecipher : IMailPasswordDecipher {
    std::optional<std::string> Decipher(std::string_view cipherText) const override {
        // Reversing is enough to tell stored text from deciphered text: "terces" becomes "secret".
        return std::string(cipherText.rbegin(), cipherText.rend());
    }
};

class SupportMailerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::BuildSettings::Set({{SupportMailSettings::kHostKey, "smtp.test"},
                                    {SupportMailSettings::kSupportMailboxKey, "support@test"},
                                    {SupportMailSettings::kPurchaseMailboxKey, "shop@test"},
                                    {SupportMailSettings::kPasswordKey, "terces"}});
        AppEnvironment::ApplicationVersion = "1.4.0";
        NetworkReachability::SetSource(reachability);
        // The node owns the component; the fixture and the mailer only point to it.
        host = engine::Node::Create("SceneFrameworkManager")->AddComponent<RoutineHost>();
        SupportMailer::SetRoutineHost(host);
        SupportMailer::UseTransport(transport);
        SupportMailer::UsePasswordDecipher(std::make_shared<ReversingDecipher>());
        SupportMailer::SetDeviceFacts({"TestOS 1", "Phone", "arm64"});
    }
    void TearDown() override {
        // Comes first so that a send thread still held by the transport can finish, even if the
        // test stopped early.
        transport->SetOpen(true);
        SupportMailer::Reset();
        NetworkReachability::SetSource(nullptr);
        // Build settings and environment are shared by the process and would otherwise reach later
        // tests.
        engine::BuildSettings::Set({});
        AppEnvironment::Reset();
    }
    // Ticks and runs frames until the send thread has finished and the routine let it go.
    void SendPending() {
        SupportMailer::Tick();
        // The cap ends the loop if the send does not finish. A thousand frames may pass in far
        // less real time than the 16 seconds they stand for, so the thread can still be busy
        // afterwards.
        for (int frame = 0; frame < 1000 && SupportMailer::IsSending(); ++frame) {
            engine.RunFrame(0.016);
        }
        // Covers that case by waiting for the thread itself. The transport must be open by now, or
        // this would not return.
        SupportMailer::WaitForSend();
        // One more frame lets the routine see the finished send and let it go.
        engine.RunFrame(0.016);
    }

    engine::Engine engine;
    RoutineHost* host = nullptr;
    std::shared_ptr<FixedReachability> reachability = std::make_shared<FixedReachability>();
    std::shared_ptr<RecordingTransport> transport = std::make_shared<RecordingTransport>();
};

TEST_F(SupportMailerTest, ComposesSubjectBodyAndDecipheredCredentials) {
    SupportMailer::QueueMail("u1", "a1", "bought gems", false, "IAP Initialize Failed");
    SendPending();

    ASSERT_EQ(transport->mails.size(), 1u);
    const MailMessage& mail = transport->mails[0];
    EXPECT_EQ(mail.Subject, "Tidal Forge IAP Initialize Failed");
    EXPECT_EQ(mail.From, "support@test");
    EXPECT_EQ(mail.To, (std::vector<std::string>{"support@test"}));
    // The time changes with each run, so only its label at the start is compared. The value after
    // TelephoneRegion is left open in the same way.
    EXPECT_EQ(mail.Body.rfind("Time(utc) : ", 0), 0u);
    EXPECT_NE(mail.Body.find("\nOS : TestOS 1\nDevice : Phone\nProcessor : arm64\nTelephoneRegion : "),
              std::string::npos);
    EXPECT_NE(mail.Body.find("\nVersion : 1.4.0\nbought gems"), std::string::npos);
    EXPECT_EQ(transport->passwords[0], "secret");
}

TEST_F(SupportMailerTest, PurchaseMailsReachBothMailboxes) {
    SupportMailer::QueueMail("u1", "a1", "m", true, "Purchase Success");
    SendPending();
    ASSERT_EQ(transport->mails.size(), 1u);
    // The purchase flag adds the shop mailbox after support; without it support alone gets the
    // mail.
    EXPECT_EQ(transport->mails[0].To, (std::vector<std::string>{"support@test", "shop@test"}));
}

TEST_F(SupportMailerTest, OnlyTheFirstOfTwoMailsInOneFrameIsSent) {
    SupportMailer::QueueMail("u1", "a1", "first", false, "A");
    // There is room for one mail between two ticks, and a later one does not replace it.
    SupportMailer::QueueMail("u1", "a1", "second", false, "B");
    SendPending();
    ASSERT_EQ(transport->mails.size(), 1u);
    EXPECT_EQ(transport->mails[0].Subject, "Tidal Forge A");
}

TEST_F(SupportMailerTest, MailQueuedWhileASendRunsIsDropped) {
    transport->SetOpen(false);
    SupportMailer::QueueMail("u1", "a1", "first", false, "A");
    SupportMailer::Tick();
    // The closed transport holds the thread, so the send is sure to be running at the check below,
    // however fast the machine is.
    engine.RunFrame(0.016);
    ASSERT_TRUE(SupportMailer::IsSending());
    SupportMailer::QueueMail("u1", "a1", "second", false, "B");
    SupportMailer::Tick();
    engine.RunFrame(0.016);
    transport->SetOpen(true);
    // If the second mail had been kept it would go out here, so a single recorded mail shows that
    // it was dropped.
    SendPending();
    ASSERT_EQ(transport->mails.size(), 1u);
    EXPECT_EQ(transport->mails[0].Subject, "Tidal Forge A");
}

// Shutdown or a test may join the send thread while the routine still polls it; the routine must
// let it go quietly so that later mails are still sent.
TEST_F(SupportMailerTest, MailAfterAWaitThatOverlapsTheFinishingSendIsSent) {
    SupportMailer::QueueMail("u1", "a1", "first", false, "A");
    SupportMailer::Tick();
    // Joins the thread straight after Tick, before another frame has run.
    SupportMailer::WaitForSend();
    // In this frame the routine meets a send that was already waited for, and must still end
    // normally and clear the sending state.
    engine.RunFrame(0.016);
    EXPECT_FALSE(SupportMailer::IsSending());
    SupportMailer::QueueMail("u1", "a1", "second", false, "B");
    SendPending();
    ASSERT_EQ(transport->mails.size(), 2u);
    EXPECT_EQ(transport->mails[1].Subject, "Tidal Forge B");
}

TEST_F(SupportMailerTest, DropsMailsOfflineOrWithoutHost) {
    reachability->reachable = false;
    SupportMailer::QueueMail("u1", "a1", "m", false, "Offline");
    SendPending();
    // Back online, so the missing host is the only reason left to drop the next mail.
    reachability->reachable = true;
    SupportMailer::SetRoutineHost(nullptr);
    SupportMailer::QueueMail("u1", "a1", "m", false, "NoHost");
    SendPending();
    EXPECT_TRUE(transport->mails.empty());
}

TEST_F(SupportMailerTest, UndecipherablePasswordSendsNothing) {
    struct Refusing : IMailPasswordDecipher {
        // An empty result means there is no usable password. The send then ends before the
        // transport is reached, and no mail goes out with a blank one.
        std::optional<std::string> Decipher(std::string_view) const override { return std::nullopt; }
    };
    SupportMailer::UsePasswordDecipher(std::make_shared<Refusing>());
    SupportMailer::QueueMail("u1", "a1", "m", false, "A");
    SendPending();
    EXPECT_TRUE(transport->mails.empty());
}

TEST(OutboxMailTransportTest, WritesOneMailFileAndNoPassword) {
    const auto folder =
        std::filesystem::temp_directory_path() / "kx_outbox_test" / SupportMailer::kOutboxFolder;
    // A run that stopped at an ASSERT leaves its folder behind, and an old file in it would break
    // the count of one below.
    std::filesystem::remove_all(folder.parent_path());
    OutboxMailTransport outbox(folder);
    // Written as it stands, the line break would end the subject and turn the rest into a Bcc
    // header. The mail is still accepted, because the subject is encoded and not refused.
    ASSERT_TRUE(outbox.Send({"a@test", {"a@test"}, "Subject\r\nBcc: x@y", "Body"}, {"a@test", "hunter2"}));

    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files.push_back(entry.path());
    }
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].extension(), ".eml");
    std::ifstream in(files[0]);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // The transport is handed the password with the credentials but must keep it out of the file.
    EXPECT_EQ(text.find("hunter2"), std::string::npos);
    EXPECT_EQ(text.find("\r\nBcc:"), std::string::npos);
    // Base64 output has no line break here, so the whole subject stays on one header line and can
    // still be decoded in full.
    EXPECT_NE(text.find("Subject: =?UTF-8?B?" + MailText::Base64("Subject\r\nBcc: x@y") + "?="),
              std::string::npos);
    std::filesystem::remove_all(folder.parent_path());
}

TEST(MailTextTest, AddressesWithLineBreaksOrBracketsAreRefused) {
    EXPECT_TRUE(MailText::IsPlainAddress("support@test"));
    // A line break would start a new SMTP command, brackets would clash with those put around an
    // address, and a comma makes two addresses out of one.
    for (const char* bad : {"", "a@test\r\nRCPT TO:<b@test>", "<a@test>", "a@test, b@test"}) {
        EXPECT_FALSE(MailText::IsPlainAddress(bad)) << bad;
    }
}

}  // namespace
}  // namespace kx

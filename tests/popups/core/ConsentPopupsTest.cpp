/*
 * Drives the terms popup, the GDPR consent popup and the rating request through the popup manager
 * with simulated taps and back-key presses. A test opens a popup with a request whose callbacks
 * append "confirm" or "cancel" to a shared log, lets the open fade pass before it taps, and then
 * compares node visibility, the log and the calls recorded by the fake host. Resource lookup
 * points at a temporary folder during a test, so a terms text exists there only if the test wrote
 * it before opening the popup. A parameterised suite runs the consent modes against their buttons
 * and the back key.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "popups/core/consent/KXPopup_AppEvaluateRequest.h"
#include "popups/core/consent/KXPopup_EUGDPR.h"
#include "popups/core/consent/KXPopup_Terms.h"
#include "popups/core/dialogs/KXUIGlobalError.h"
#include "popups/core/helper/PopupHelper.h"
#include "popups/core/templates/PopupLayout.h"
#include "tests/popups/core/PopupFixture.h"
#include "tests/support/TempFolder.h"

namespace kx::testing {
namespace {

class ConsentPopupsTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // The roots are static state shared by the whole process, so the old list is kept for
        // TearDown to put back.
        savedRoots = engine::Resources::GetRoots();
        engine::Resources::SetRoots({folder.Path()});
    }
    void TearDown() override {
        // Without this, tests that run later in the same process would still search this test's
        // folder.
        engine::Resources::SetRoots(savedRoots);
        PopupFixture::TearDown();
    }

    // Works for a popup record type that can be default-constructed. The log shows both which
    // callback ran and how often, so an unexpected second answer makes the comparison fail too.
    // The lambdas capture the fixture, so the record must not be answered after the test has
    // ended.
    template <class Data>
    std::shared_ptr<Data> Request() {
        auto data = std::make_shared<Data>();
        data->SetCallbacks([this](PopupData&) { log.push_back("confirm"); },
                           [this](PopupData&) { log.push_back("cancel"); });
        return data;
    }
    KXPopupObject* Popup(PopupKind kind) const { return manager->GetPopup(kind); }
    engine::Node* Part(PopupKind kind, const std::string& path) const { return Find(Popup(kind), path); }
    void WriteText(const std::string& relative, const std::string& text) {
        const auto path = folder.Path() / relative;
        // An ofstream does not create missing directories, so for "Terms/KOR/x.txt" both folders
        // have to exist first.
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before the next line of a test opens a popup.
        std::ofstream(path) << text;
    }

    testsupport::TempFolder folder;
    std::vector<std::filesystem::path> savedRoots;
    std::vector<std::string> log;
};

TEST_F(ConsentPopupsTest, TermsShowTheirKoreanTextsOrEmptyWhenTheTextIsMissing) {
    // The second text is deliberately not written, so its label has to fall back to the literal
    // word "empty".
    WriteText("Terms/KOR/Terms_service.txt", "service terms");
    ASSERT_TRUE(PopupHelper::OpenPopup(Request<KXPopup_Terms::TermsData>()));
    auto label = [this](const std::string& path) {
        return Part(PopupKind::Terms, path)->GetComponent<engine::ui::UILabel>()->GetText();
    };
    // No frame has run since the popup was opened, so the labels must be filled during the open
    // itself.
    EXPECT_EQ(label("Window/TermsText"), "service terms");
    EXPECT_EQ(label("Window/InfoCollectText"), "empty");
    EXPECT_FALSE(Part(PopupKind::Terms, "Window/Locker")->IsActiveSelf());
}

TEST_F(ConsentPopupsTest, BothTicksLockThePopupShowTheNoticeAndConfirmLater) {
    PopupHelper::OpenPopup(Request<KXPopup_Terms::TermsData>());
    Settle();
    engine::Node* termsTick = Part(PopupKind::Terms, "Window/Buttons/TermsTick");
    Tap(termsTick);
    EXPECT_TRUE(termsTick->Find("Tick")->IsActiveSelf());
    Tap(termsTick);
    EXPECT_FALSE(termsTick->Find("Tick")->IsActiveSelf()) << "a tick can be taken back before both are set";
    // The taps go on, off, on. The tick has to be set again here, because the lock starts when
    // both ticks are set together.
    Tap(termsTick);
    Tap(Part(PopupKind::Terms, "Window/Buttons/InfoCollectTick"));

    EXPECT_TRUE(Part(PopupKind::Terms, "Window/Locker")->IsActiveSelf());
    ASSERT_TRUE(PopupHelper::IsPopupShown(PopupKind::CommonAutoHide));
    KXPopupObject* toast = Popup(PopupKind::CommonAutoHide);
    const std::string notice =
        Find(toast, "Position/Message")->GetComponent<engine::ui::UILabel>()->GetText();
    // Just the tail is compared, so the part of the notice before the line break is free to vary.
    // The ids appear as "text<id>" because IdTexts supplies the strings.
    EXPECT_TRUE(notice.ends_with("\n[text628738]text635906")) << notice;
    EXPECT_EQ(Find(toast, "Position")->GetTransform().GetLocalPosition().y, PopupLayout::kTermsNoticeY);

    Tap(termsTick);
    EXPECT_TRUE(termsTick->Find("Tick")->IsActiveSelf()) << "the locker covers the ticks";
    PressBack();
    EXPECT_TRUE(PopupHelper::IsPopupShown(PopupKind::Terms)) << "the back key does nothing now";
    EXPECT_FALSE(KXUIGlobalError::IsActive());
    // Frames last 0.1 s. The tap on the second tick ran one frame, the blocked tap one and the
    // back key one, so 27 more make 30 frames or 3.0 s. The three frames after that reach 3.3 s,
    // past the 3.1 s delay. Adding a tap or a back press above shifts this count.
    Step(27);
    EXPECT_TRUE(log.empty()) << "not before 3.1 s";
    Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"confirm"}));
    EXPECT_FALSE(PopupHelper::IsPopupShown(PopupKind::Terms));
}

TEST_F(ConsentPopupsTest, TheBackKeyOnUnagreedTermsAsksWhetherToQuit) {
    PopupHelper::OpenPopup(Request<KXPopup_Terms::TermsData>());
    Settle();
    // One tick of two leaves the terms unagreed and the popup unlocked, so the back key still
    // leads to the quit question.
    Tap(Part(PopupKind::Terms, "Window/Buttons/TermsTick"));
    PressBack();
    ASSERT_TRUE(KXUIGlobalError::IsActive());
    EXPECT_TRUE(PopupHelper::IsPopupShown(PopupKind::Terms));
    engine::Node& overlay = KXUIGlobalError::GetInstance()->GetNode();
    EXPECT_EQ(overlay.Find("Window/Message")->GetComponent<engine::ui::UILabel>()->GetText(), "text518914");
    Tap(overlay.Find("Window/Buttons/YesNo/No"));
    EXPECT_TRUE(host.calls.empty());
    EXPECT_TRUE(PopupHelper::IsPopupShown(PopupKind::Terms));

    // The "No" above dismissed the question, so it is raised a second time and its node is looked
    // up afresh instead of reusing the earlier reference.
    PressBack();
    Tap(KXUIGlobalError::GetInstance()->GetNode().Find("Window/Buttons/YesNo/Yes"));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"quit"}));
    // Quitting is not an answer to the terms request, so neither callback may run.
    EXPECT_TRUE(log.empty());
}

// One row of the table below. The name becomes part of the test name, so it must be unique and
// made of letters and digits.
struct ConsentCase {
    const char* name;
    ConsentPopupType mode;
    const char* button;  // tapped; empty: the back key
    bool stays;
    const char* answer;  // empty: none
};

// WithParamInterface is used because the fixture already derives from ::testing::Test;
// TestWithParam would bring in a second copy of that base.
class ConsentAnswerTest : public ConsentPopupsTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentAnswerTest, TheModeDecidesWhichWaysOutThereAre) {
    const ConsentCase& c = GetParam();
    auto data = Request<KXPopup_EUGDPR::EUGDPRData>();
    data->mode = c.mode;
    // Requested for all rows so that AppStartClose can tap the button and show that the popup
    // stays open in that mode.
    data->showCloseButton = true;
    ASSERT_TRUE(PopupHelper::OpenPopup(data));
    Settle();
    // The fields are char pointers, so they are turned into strings to compare contents and not
    // addresses.
    if (std::string(c.button).empty()) {
        PressBack();
    } else {
        Tap(Part(PopupKind::GDPR, c.button));
    }
    EXPECT_EQ(PopupHelper::IsPopupShown(PopupKind::GDPR), c.stays);
    EXPECT_EQ(
        log, std::string(c.answer).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.answer});
}

// Confirm does not stand for agreeing in both agreement modes: Agree answers "confirm" under
// AppStart, but under Agree_Disagree it answers "cancel" and Disagree answers "confirm". The back
// key follows the mode too, ignored under AppStart and a cancel under Agree_Disagree.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsentAnswerTest,
    ::testing::Values(
        ConsentCase{"AppStartAgree", ConsentPopupType::AppStart, "Window/Buttons/AppStart/Agree", false,
                    "confirm"},
        ConsentCase{"AppStartClose", ConsentPopupType::AppStart, "Window/CloseButton", true, ""},
        ConsentCase{"AppStartBackKey", ConsentPopupType::AppStart, "", true, ""},
        ConsentCase{"SettingsWithdraw", ConsentPopupType::Agree_Disagree,
                    "Window/Buttons/Agree_Disagree/Disagree", false, "confirm"},
        ConsentCase{"SettingsKeep", ConsentPopupType::Agree_Disagree, "Window/Buttons/Agree_Disagree/Agree",
                    false, "cancel"},
        ConsentCase{"SettingsBackKey", ConsentPopupType::Agree_Disagree, "", false, "cancel"},
        ConsentCase{"QuitNo", ConsentPopupType::YesNo, "Window/Buttons/YesNo/No", false, "cancel"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsentPopupsTest, TheConsentPopupShowsOnlyItsModesButtonsAndTheCloseButtonWhenAsked) {
    auto data = Request<KXPopup_EUGDPR::EUGDPRData>();
    data->mode = ConsentPopupType::Agree_Disagree;
    PopupHelper::OpenPopup(data);
    EXPECT_FALSE(Part(PopupKind::GDPR, "Window/Buttons/AppStart")->IsActiveSelf());
    EXPECT_TRUE(Part(PopupKind::GDPR, "Window/Buttons/Agree_Disagree")->IsActiveSelf());
    EXPECT_FALSE(Part(PopupKind::GDPR, "Window/Buttons/YesNo")->IsActiveSelf());
    // This request leaves showCloseButton at its default, and the button must then be hidden.
    EXPECT_FALSE(Part(PopupKind::GDPR, "Window/CloseButton")->IsActiveSelf());
    Settle();
    Tap(Part(PopupKind::GDPR, "Window/LearnMore"));
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_TRUE(host.calls[0].starts_with("url https://")) << host.calls[0];
}

TEST_F(ConsentPopupsTest, YesToTheConsentQuitQuestionStoresTheRefusalAndQuits) {
    ASSERT_TRUE(PopupHelper::ShowGDPRApplicationQuitPopup());
    EXPECT_TRUE(Part(PopupKind::GDPR, "Window/Buttons/YesNo")->IsActiveSelf());
    EXPECT_FALSE(Part(PopupKind::GDPR, "Window/CloseButton")->IsActiveSelf());
    Settle();
    Tap(Part(PopupKind::GDPR, "Window/Buttons/YesNo/Yes"));
    // The comparison covers order as well: the refusal has to be stored before the application is
    // told to quit.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"refused", "quit"}));
}

TEST_F(ConsentPopupsTest, TheRatingRequestWritesItsAnswerBeforeItCloses) {
    struct Case {
        const char* button;
        const char* answer;
        AppEvaluateShowType result;
    };
    for (const Case& c : {Case{"Window/Buttons/Rate", "confirm", AppEvaluateShowType::FirstShow},
                          Case{"Window/Buttons/Later", "cancel", AppEvaluateShowType::AfterShow},
                          Case{"Window/Buttons/Never", "cancel", AppEvaluateShowType::DontShow}}) {
        // The three rounds share one fixture and one log, so entries of the previous round must go
        // before the exact comparison below.
        log.clear();
        // The test keeps its own reference to the record, because the result is read from it after
        // the popup has answered.
        auto data = Request<KXPopup_AppEvaluateRequest::AppEvaluateRequestData>();
        PopupHelper::OpenPopup(data);
        Settle();
        PressBack();
        EXPECT_TRUE(PopupHelper::IsPopupShown(PopupKind::AppEvaluateRequest)) << "the back key does nothing";
        Tap(Part(PopupKind::AppEvaluateRequest, c.button));
        EXPECT_EQ(log, (std::vector<std::string>{c.answer})) << c.button;
        EXPECT_EQ(data->result, c.result) << c.button;
    }
}

}  // namespace
}  // namespace kx::testing

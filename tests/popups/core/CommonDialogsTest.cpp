/*
 * Opens the shared dialogs through PopupHelper and the global error overlay through its own Show,
 * then answers them by tap or back key. The callbacks write to one log per test, so comparing the
 * whole log checks which answer came and also that it came once. Taps on a popup need a Settle
 * first, because a box may ignore its buttons while it is opening. Labels can be read right after
 * the call that shows the popup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/input/InputLockerTemplate.h"
#include "app/core/input/KXInputLocker.h"
#include "engine/ui/UIPanel.h"
#include "foundation/time/TimeHelper.h"
#include "popups/core/dialogs/KXPopup_Common.h"
#include "popups/core/dialogs/KXPopup_CommonAutoHide.h"
#include "popups/core/dialogs/KXPopup_Error.h"
#include "popups/core/dialogs/KXUIGlobalError.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/popups/core/PopupFixture.h"

namespace kx::testing {
namespace {

class CommonDialogsTest : public PopupFixture {
protected:
    KXPopupObject* Shown(PopupKind kind) const { return manager->GetPopup(kind); }
    engine::Node* Button(PopupKind kind, const std::string& path) const {
        return Find(Shown(kind), "Window/Buttons/" + path);
    }
    // A missing node gives "(none)", so a wrong path fails as a readable text mismatch rather than
    // a null access.
    std::string Label(PopupKind kind, const std::string& path) const {
        engine::Node* node = Find(Shown(kind), path);
        return node ? node->GetComponent<engine::ui::UILabel>()->GetText() : "(none)";
    }
    // Makes a callback that adds its entry to the log on each call; a callback run twice leaves
    // two entries.
    PopupHelper::Action Note(const std::string& entry) {
        return [this, entry] { log.push_back(entry); };
    }

    std::vector<std::string> log;
};

// One way out of a message box. The name becomes the suffix of the test's name.
struct MessageBoxCase {
    const char* name;
    PopupButtonType buttons;
    const char* button;  // tapped; empty: the back key
    const char* expected;
};

class MessageBoxAnswerTest : public CommonDialogsTest,
                             public ::testing::WithParamInterface<MessageBoxCase> {};

TEST_P(MessageBoxAnswerTest, EveryWayOutAnswersOnceAsItsButtonTypeSays) {
    const MessageBoxCase& c = GetParam();
    ASSERT_TRUE(PopupHelper::ShowCommonPopup("Title", "Message", c.buttons, Note("confirm"), Note("cancel")));
    Settle();
    if (std::string(c.button).empty()) {
        PressBack();
    } else {
        Tap(Button(PopupKind::Common, c.button));
    }
    EXPECT_FALSE(PopupHelper::IsPopupShown(PopupKind::Common));
    // The whole log is compared, so a second answer, or both callbacks running, fails as well as a
    // wrong one.
    EXPECT_EQ(log, (std::vector<std::string>{c.expected}));
}

// The back key gives the answer that the box type has for leaving: cancel for Close and YesNo, but
// confirm for the OK box, which has no other answer. The Close box's own button also reports
// cancel, never confirm.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageBoxAnswerTest,
    ::testing::Values(MessageBoxCase{"CloseByButton", PopupButtonType::Close, "Close/Close", "cancel"},
                      MessageBoxCase{"CloseByBackKey", PopupButtonType::Close, "", "cancel"},
                      MessageBoxCase{"OkByButton", PopupButtonType::Confirm, "Confirm/OK", "confirm"},
                      MessageBoxCase{"OkByBackKey", PopupButtonType::Confirm, "", "confirm"},
                      MessageBoxCase{"Yes", PopupButtonType::YesNo, "YesNo/Yes", "confirm"},
                      MessageBoxCase{"No", PopupButtonType::YesNo, "YesNo/No", "cancel"},
                      MessageBoxCase{"YesNoByBackKey", PopupButtonType::YesNo, "", "cancel"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommonDialogsTest, AMessageBoxShowsItsTextsAndOnlyTheGroupOfItsButtonType) {
    // The last argument mutes the sound of the yes button, which the final check reads.
    PopupHelper::ShowCommonPopup("Title", "Message", PopupButtonType::YesNo, nullptr, nullptr, true);
    EXPECT_EQ(Label(PopupKind::Common, "Window/Title"), "Title");
    EXPECT_EQ(Label(PopupKind::Common, "Window/Message"), "Message");
    EXPECT_FALSE(Button(PopupKind::Common, "Close")->IsActiveSelf());
    EXPECT_FALSE(Button(PopupKind::Common, "Confirm")->IsActiveSelf());
    EXPECT_TRUE(Button(PopupKind::Common, "YesNo")->IsActiveSelf());
    EXPECT_FALSE(Button(PopupKind::Common, "YesNo/Yes")->GetComponent<KXUISound>()->IsEnabled())
        << "the yes sound is muted";
}

TEST_F(CommonDialogsTest, TheOkBoxIgnoresItsButtonUntilItHasOpened) {
    PopupHelper::ShowCommonPopup("Title", "Message", PopupButtonType::Confirm, Note("confirm"), nullptr);
    // Called without a Settle, so the box is still opening. The direct call stands for a press
    // that comes too early: it must neither answer nor close the box.
    static_cast<KXPopup_Common*>(Shown(PopupKind::Common))->OnClick_Close();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(PopupHelper::IsPopupShown(PopupKind::Common));
}

TEST_F(CommonDialogsTest, TheErrorBoxCanAlwaysBeAnsweredAndRunsItsCallbackOnce) {
    KXInputLocker* locker = CreateLocker();
    ASSERT_NE(locker, nullptr);
    // A held input lock and a stopped clock are the two states that could leave an error box
    // unanswerable. Showing the box must release the lock and set the time scale back to 1.
    locker->DirectLock("Busy");
    TimeHelper::SetTimeScale(0);

    ASSERT_TRUE(PopupHelper::ShowDataErrorPopup(Note("closed")));
    EXPECT_FALSE(locker->IsLocking());
    EXPECT_EQ(TimeHelper::GetTimeScale(), 1);
    EXPECT_EQ(Label(PopupKind::Error, "Window/Title"), "text510722");
    EXPECT_EQ(Label(PopupKind::Error, "Window/Message"), "text503042");
    // The locker's overlay takes every touch while it exists.
    engine::Destroy(&locker->GetNode());
    Settle();
    Tap(Button(PopupKind::Error, "OK"));
    EXPECT_FALSE(PopupHelper::IsPopupShown(PopupKind::Error));
    // The box is already closed, so this press must not run its callback a second time.
    PressBack();
    EXPECT_EQ(log, (std::vector<std::string>{"closed"}));
}

TEST_F(CommonDialogsTest, ReadyMadeMessagesFillTheirFormats) {
    // With two arguments the reason comes before the message and the code goes into the brackets.
    // With one argument, as in the next call, the text is the code and no reason is printed. The
    // second call comes while the first box is still open and replaces its message.
    PopupHelper::ShowPurchasingFailedUI("Canceled", "E42");
    EXPECT_EQ(Label(PopupKind::Error, "Window/Message"), "Canceled text512258\n\n[text635650 E42]");
    PopupHelper::ShowPurchasingFailedUI("E7");
    EXPECT_EQ(Label(PopupKind::Error, "Window/Message"), "text512258\n\n[text635650 E7]");
    // An empty error is printed as "unknown error", so the brackets are never left blank.
    PopupHelper::ShowAdsOfflineWarningPopup("", nullptr);
    EXPECT_EQ(Label(PopupKind::Common, "Window/Message"), "text1189376\n\n[text635650 : unknown error]");
    EXPECT_EQ(Label(PopupKind::Common, "Window/Title"), "text605442");
    // The text for this id has no placeholder yet, so this call only shows that the level can be
    // left unused. The next one replaces the message while the first toast is still up.
    PopupHelper::ShowItemUnlockLevelToast(12);
    texts.overrides[660738] = "Unlocks at level {0}";
    PopupHelper::ShowItemUnlockLevelToast(12);
    EXPECT_EQ(Label(PopupKind::CommonAutoHide, "Position/Message"), "Unlocks at level 12");
}

TEST_F(CommonDialogsTest, TheAdsOfflineWarningAnswersYesOrNo) {
    for (const auto& [button, expected] : std::vector<std::pair<std::string, std::string>>{
             {"YesNo/Yes", "true"}, {"YesNo/No", "false"}, {"", "false"}}) {
        // Cleared on each pass, so each way out is judged by its own single answer. The back key
        // counts as no.
        log.clear();
        PopupHelper::ShowAdsOfflineWarningPopup("timeout",
                                                [this](bool yes) { log.push_back(yes ? "true" : "false"); });
        Settle();
        if (button.empty()) {
            PressBack();
        } else {
            Tap(Button(PopupKind::Common, button));
        }
        EXPECT_EQ(log, (std::vector<std::string>{expected})) << button;
    }
}

TEST_F(CommonDialogsTest, TheQuitQuestionQuitsOnlyOnYes) {
    PopupHelper::ShowApplicationQuitPopup();
    Settle();
    // No must leave the host without any call; asking again afterwards must still work.
    Tap(Button(PopupKind::Common, "YesNo/No"));
    EXPECT_TRUE(host.calls.empty());
    PopupHelper::ShowApplicationQuitPopup();
    EXPECT_EQ(Label(PopupKind::Common, "Window/Message"), "text518914");
    Settle();
    Tap(Button(PopupKind::Common, "YesNo/Yes"));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"quit"}));
}

// Defaults: 0.5 s fade-in, hidden 1.5 s after it appeared plus a 3 s fade-out.
TEST_F(CommonDialogsTest, AToastHidesByItselfAndAForcedOneStartsItsTimingAgain) {
    ASSERT_TRUE(PopupHelper::ShowCommonPopupAutoHide("first", {0, 0, 0}, false));
    // Without force a toast is refused while another is shown, and the shown one keeps its text.
    EXPECT_FALSE(PopupHelper::ShowCommonPopupAutoHide("dropped", {0, 0, 0}, false));
    EXPECT_EQ(Label(PopupKind::CommonAutoHide, "Position/Message"), "first");
    Step(10);
    ASSERT_TRUE(PopupHelper::ShowCommonPopupAutoHide("second", {0, 120, 0}, true));
    EXPECT_EQ(Label(PopupKind::CommonAutoHide, "Position/Message"), "second");
    EXPECT_EQ(Find(Shown(PopupKind::CommonAutoHide), "Position")->GetTransform().GetLocalPosition().y, 120);
    // A step is 0.1 s, so this is 5 s after the first toast but 4 s after the second. A toast
    // lives 1.5 + 3 = 4.5 s: still being shown proves that the timing started again, and 8 more
    // steps reach 4.8 s, past its end.
    Step(40);
    EXPECT_TRUE(PopupHelper::IsPopupShown(PopupKind::CommonAutoHide)) << "4 s after the forced toast";
    Step(8);
    EXPECT_FALSE(PopupHelper::IsPopupShown(PopupKind::CommonAutoHide));
    EXPECT_EQ(PopupHelper::GetOpenPopupCount(), 0);
}

// A toast reads over whatever is under it: its message sits on a dark plate of its own, fitted to the
// printed text, and both fade in together.
TEST_F(CommonDialogsTest, AToastsMessageSitsOnAPlateOfItsOwn) {
    // A short and a long message, each forced, so the second takes over the toast that the first
    // left open.
    for (const char* message : {"OK", "There is no free land for a new building."}) {
        ASSERT_TRUE(PopupHelper::ShowCommonPopupAutoHide(message, {0, 0, 0}, true));
        // Past its half-second fade-in, before it hides.
        Step(6);
        KXPopupObject* toast = Shown(PopupKind::CommonAutoHide);
        ASSERT_NE(toast, nullptr);
        const auto* label = Find(toast, "Position/Message")->GetComponent<engine::ui::UILabel>();
        const engine::Node* plateNode = Find(toast, "Position/Backdrop");
        ASSERT_NE(plateNode, nullptr) << message;
        const auto* plate = plateNode->GetComponent<engine::ui::UIWidget>();
        // Depths are compared within one panel, so the shared panel is checked before the plate is
        // said to lie behind the text.
        EXPECT_EQ(plate->GetPanel(), label->GetPanel());
        EXPECT_LT(plate->GetDepth(), label->GetDepth());
        EXPECT_GT(plate->GetColor().a, 0.8f);
        EXPECT_LT(plate->GetColor().r + plate->GetColor().g + plate->GetColor().b, 0.6f) << "a dark plate";
        EXPECT_FLOAT_EQ(label->GetAlpha(), 1.0f);
        EXPECT_FLOAT_EQ(label->GetPanel()->GetAlpha(), 1.0f) << "faded in";
        const engine::ui::Vec2 printed = label->GetPrintedSize();
        EXPECT_GT(plate->GetWidth(), printed.x) << message;
        EXPECT_GT(plate->GetHeight(), printed.y) << message;
        // Wider than the text but by less than 100 units: with both messages the plate has to
        // follow the printed size.
        EXPECT_LT(plate->GetWidth(), printed.x + 100) << "fitted to " << message;
    }
}

TEST_F(CommonDialogsTest, AToastNeverTakesTheBackKey) {
    PopupHelper::ShowCommonPopup("Title", "Message", PopupButtonType::YesNo, nullptr, Note("cancel"));
    Settle();
    // The toast opens after the box and so lies on top, yet the back key must pass it by and
    // cancel the box.
    PopupHelper::ShowNotEnoughGoldToast();
    EXPECT_EQ(Label(PopupKind::CommonAutoHide, "Position/Message"), "text652802");
    PressBack();
    EXPECT_EQ(log, (std::vector<std::string>{"cancel"}));
    EXPECT_TRUE(PopupHelper::IsPopupShown(PopupKind::CommonAutoHide));
}

// The overlay has no PopupKind and is not found through the popup manager, so these helpers reach
// it through its own instance.
class GlobalErrorTest : public CommonDialogsTest {
protected:
    KXUIGlobalError* Overlay() const { return KXUIGlobalError::GetInstance(); }
    void TapOverlay(const std::string& path) { Tap(Overlay()->GetNode().Find("Window/Buttons/" + path)); }
};

TEST_F(GlobalErrorTest, WithInfiniteShowItStaysAndAnswersEveryPress) {
    ASSERT_TRUE(KXUIGlobalError::Show(
        true, "Title", "Message", GlobalErrorButtonType::Confirm,
        [this](bool yes) { log.push_back(yes ? "yes" : "no"); }, true));
    // Two presses give two answers here, unlike a message box, which closes on its first.
    TapOverlay("Confirm/OK");
    TapOverlay("Confirm/OK");
    EXPECT_TRUE(KXUIGlobalError::IsActive());
    EXPECT_EQ(log, (std::vector<std::string>{"yes", "yes"}));
}

TEST_F(GlobalErrorTest, NoAnswersFalseOnceAndHidesEvenWithInfiniteShow) {
    KXUIGlobalError::Show(
        true, "Title", "Message", GlobalErrorButtonType::YesNo,
        [this](bool yes) { log.push_back(yes ? "yes" : "no"); }, true);
    EXPECT_FALSE(Overlay()->GetNode().Find("Window/Buttons/Confirm")->IsActiveSelf());
    TapOverlay("YesNo/No");
    EXPECT_FALSE(KXUIGlobalError::IsActive());
    // No popup was opened in this test, so a hidden overlay must not count as an open one.
    EXPECT_FALSE(PopupHelper::IsAnyPopupOpen());
    EXPECT_EQ(log, (std::vector<std::string>{"no"}));
}

TEST_F(GlobalErrorTest, ItLiesAboveEveryPopupAndTakesTheirTouches) {
    PopupHelper::ShowCommonPopup("Title", "Message", PopupButtonType::YesNo, Note("popup yes"), nullptr);
    Settle();
    // The overlay has no callback, so only the popup below could write to the log.
    KXUIGlobalError::Show(false, "Title", "Message", GlobalErrorButtonType::Confirm, nullptr);
    Tap(Button(PopupKind::Common, "YesNo/Yes"));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(PopupHelper::IsPopupShown(PopupKind::Common));
}

TEST_F(GlobalErrorTest, WhileShownTheBackKeyNeverReachesAPopupBelow) {
    PopupHelper::ShowCommonPopup("Title", "Message", PopupButtonType::YesNo, nullptr, Note("popup cancel"));
    Settle();
    KXUIGlobalError::Show(false, "Title", "Message", GlobalErrorButtonType::Confirm,
                          [this](bool yes) { log.push_back(yes ? "overlay yes" : "overlay no"); });
    EXPECT_TRUE(PopupHelper::IsAnyPopupOpen());
    // The first press is used up by the overlay and hides it; the popup below gets the second one.
    PressBack();
    EXPECT_EQ(log, (std::vector<std::string>{"overlay yes"})) << "back on a Confirm overlay confirms";
    EXPECT_FALSE(KXUIGlobalError::IsActive());
    PressBack();
    EXPECT_EQ(log.back(), "popup cancel") << "once hidden it lets the back key through";
}

}  // namespace
}  // namespace kx::testing

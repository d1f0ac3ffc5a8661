/*
 * Pins down the rules of PopupManager: one cached popup per kind, the open count, the order of the
 * back-key stack, and when a request's callbacks run. Most tests open a TestPopup under the
 * Setting kind, which writes its life cycle to a log, often with a built-in Common message as a
 * second popup. The callbacks write to the same log, so comparing it checks the order of showing,
 * hiding and answering together. Closing by button or back key answers the request, while
 * ClosePopup and CloseAllPopups close silently, and several tests depend on that difference.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <algorithm>

#include "foundation/nodes/NodeUtil.h"
#include "popups/core/dialogs/KXPopup_Common.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/popups/core/PopupFixture.h"
#include "tests/popups/core/TestPopup.h"

namespace kx::testing {
namespace {

class PopupManagerTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // Puts the test popup behind the Setting kind. It has to be registered before the first
        // Open, because the manager builds a popup once and then reuses it.
        RegisterTestPopupTemplate("Prefab/UI/Popup/UIPopup_Setting");
        TestPopup::log = &log;
        // Static like the log pointer, and one test leaves it true, so it is reset here for the
        // next one.
        TestPopup::refuseShow = false;
    }
    void TearDown() override {
        // The pointer is static and would otherwise outlive the log it refers to, which is a
        // member of this fixture.
        TestPopup::log = nullptr;
        PopupFixture::TearDown();
    }

    // A request whose callbacks write "<tag> confirm" / "<tag> cancel" to the log.
    std::shared_ptr<TestPopup::Data> Request(const std::string& tag) {
        auto data = std::make_shared<TestPopup::Data>(tag);
        data->SetCallbacks([this, tag](PopupData&) { log.push_back(tag + " confirm"); },
                           [this, tag](PopupData&) { log.push_back(tag + " cancel"); });
        return data;
    }
    TestPopup* Popup() const { return dynamic_cast<TestPopup*>(manager->GetPopup(PopupKind::Setting)); }
    // A request for the built-in Common popup, so that two kinds can be open at once. That popup
    // does not write to the log itself; just its callbacks do, which is why no "init" or "show"
    // appears for it.
    std::shared_ptr<PopupData> Message(const std::string& tag) {
        auto data = std::make_shared<KXPopup_Common::CommonData>();
        data->buttonType = PopupButtonType::YesNo;
        data->message = tag;
        data->SetCallbacks([this, tag](PopupData&) { log.push_back(tag + " confirm"); },
                           [this, tag](PopupData&) { log.push_back(tag + " cancel"); });
        return data;
    }

    std::vector<std::string> log;
};

TEST_F(PopupManagerTest, TheFirstRequestMakesThePopupUnderTheRootAndLaterOnesReuseIt) {
    ASSERT_TRUE(manager->Open(Request("a")));
    TestPopup* first = Popup();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetNode().GetParent(), popupParent);
    EXPECT_EQ(first->GetNode().GetName(), "UIPopup_Setting");
    Settle();
    Tap(Find(first, "Close"));
    ASSERT_TRUE(manager->Open(Request("b")));
    EXPECT_EQ(Popup(), first);
    EXPECT_EQ(popupParent->GetChildCount(), 1u);
    // "init" appears once for two requests because the popup is reused, and "hide a" comes before
    // "a cancel", so the callback runs on a popup that is already hidden.
    EXPECT_EQ(log, (std::vector<std::string>{"init", "show a", "hide a", "a cancel", "show b"}));
}

TEST_F(PopupManagerTest, OpeningAShownKindReplacesItsDataWithoutASecondOpenAnimation) {
    manager->Open(Request("a"));
    Settle();
    ASSERT_TRUE(manager->Open(Request("b")));
    EXPECT_EQ(manager->GetOpenCount(), 1);
    EXPECT_EQ(Popup()->shownTag, "b");
    EXPECT_FALSE(Popup()->IsPlaying()) << "the open tween is not replayed";
    Tap(Find(Popup(), "Confirm"));
    EXPECT_EQ(log.back(), "b confirm") << "the new request's callback answers";
}

TEST_F(PopupManagerTest, RequestsThatCannotBeShownChangeNothing) {
    EXPECT_FALSE(manager->Open(nullptr));
    EXPECT_FALSE(manager->Open(std::make_shared<TestPopup::OtherData>())) << "a record of another type";
    EXPECT_FALSE(manager->IsShown(PopupKind::Setting));

    // Here the popup itself turns the request down, and the attempt must leave no trace in the
    // open count or on the back-key stack.
    TestPopup::refuseShow = true;
    EXPECT_FALSE(manager->Open(Request("refused")));
    EXPECT_FALSE(manager->IsShown(PopupKind::Setting));
    EXPECT_EQ(manager->GetOpenCount(), 0);
    EXPECT_EQ(BackKeyStack()->Count(), 0);

    // A record for a kind that has no template registered, so the manager cannot build a popup for
    // it.
    class Unknown : public PopupData {
    public:
        Unknown() : PopupData(PopupKind::Achievement) {}
    };
    EXPECT_FALSE(manager->Open(std::make_shared<Unknown>())) << "a kind without a template";
    EXPECT_FALSE(manager->HasPopup(PopupKind::Achievement));

    // A second manager without a root transform. After its Release, Instance() is null although
    // the fixture's manager still exists, so helper calls added below this point would find no
    // manager.
    PopupManager rootless;
    rootless.Initialize();
    EXPECT_FALSE(rootless.Open(Request("no root")));
    rootless.Release();
    EXPECT_EQ(PopupManager::Instance(), nullptr);
    EXPECT_EQ(std::count(log.begin(), log.end(), "refused cancel"), 0);
}

TEST_F(PopupManagerTest, AShownPopupRefusingANewRequestKeepsShowingItsCurrentOne) {
    manager->Open(Request("current"));
    Settle();
    EXPECT_FALSE(manager->Open(std::make_shared<TestPopup::OtherData>()));
    ASSERT_TRUE(manager->IsShown(PopupKind::Setting));
    EXPECT_EQ(manager->GetOpenCount(), 1);
    // The back key proves that the old record and its callbacks are still attached after the
    // refused request.
    PressBack();
    EXPECT_EQ(log.back(), "current cancel");
}

TEST_F(PopupManagerTest, APopupDestroyedWithTheUiWhileShownNoLongerCountsAsOpen) {
    manager->Open(Request("a"));
    // Removes the node without going through Close, so the open count and the back-key entry have
    // to be dropped as part of the popup's destruction.
    NodeUtil::DestroyNow(&Popup()->GetNode());
    EXPECT_EQ(manager->GetOpenCount(), 0);
    EXPECT_FALSE(PopupHelper::IsAnyPopupOpen());
    EXPECT_EQ(BackKeyStack()->Count(), 0);
    EXPECT_FALSE(manager->IsShown(PopupKind::Setting));
}

TEST_F(PopupManagerTest, NewDataForACachedPopupGoesToItsUpdateHook) {
    // Refused because no popup of this kind has been built yet; an update does not create one.
    EXPECT_FALSE(manager->UpdatePopupData(PopupKind::Setting, std::make_shared<TestPopup::Data>("early")));
    manager->Open(Request("a"));
    EXPECT_TRUE(PopupHelper::UpdatePopupData(PopupKind::Setting, std::make_shared<TestPopup::Data>("later")));
    EXPECT_EQ(log.back(), "update later");
    EXPECT_FALSE(manager->Register(PopupKind::Setting, Popup())) << "one popup per kind";
    EXPECT_EQ(PopupHelper::GetPopup<TestPopup>(PopupKind::Setting), Popup());
    // The typed lookup yields null for a cached popup of another class, so callers must check the
    // result.
    EXPECT_EQ(PopupHelper::GetPopup<KXPopup_Common>(PopupKind::Setting), nullptr);
}

TEST_F(PopupManagerTest, TheBackKeyClosesOnlyTheTopPopupThenTheOneBelow) {
    manager->Open(Message("below"));
    manager->Open(Request("top"));
    Settle();
    ASSERT_EQ(manager->GetOpenCount(), 2);

    PressBack();
    EXPECT_FALSE(manager->IsShown(PopupKind::Setting));
    EXPECT_TRUE(manager->IsShown(PopupKind::Common));
    PressBack();
    EXPECT_FALSE(manager->IsShown(PopupKind::Common));
    // Five entries in all: four from the top popup and one from the message below, which logs
    // nothing but its answer. The next back press must not add a sixth.
    EXPECT_EQ(log, (std::vector<std::string>{"init", "show top", "hide top", "top cancel", "below cancel"}));
    PressBack();
    EXPECT_EQ(log.size(), 5u) << "with no popup open the back key is left to the caller";
}

TEST_F(PopupManagerTest, ReopeningTheLowerPopupMovesItToTheTopOfTheBackKeyStack) {
    manager->Open(Message("first"));
    manager->Open(Request("second"));
    Settle();
    // The stack goes from first, second to second, first, so the next back press reaches the
    // Common popup although it was opened before the other one.
    manager->Open(Message("first again"));
    PressBack();
    EXPECT_FALSE(manager->IsShown(PopupKind::Common));
    EXPECT_TRUE(manager->IsShown(PopupKind::Setting));
}

TEST_F(PopupManagerTest, TheBackKeyDuringTheOpenAnimationIsSwallowed) {
    manager->Open(Message("below"));
    Settle();
    manager->Open(Request("opening"));
    // There is deliberately no Settle before this press, so it arrives while the new popup is
    // still fading in. It must neither close that popup nor fall through to the one below.
    PressBack();
    EXPECT_TRUE(manager->IsShown(PopupKind::Setting));
    EXPECT_TRUE(manager->IsShown(PopupKind::Common)) << "the popup below never saw it";
    Settle();
    PressBack();
    EXPECT_FALSE(manager->IsShown(PopupKind::Setting));
}

TEST_F(PopupManagerTest, ACallbackRunsOnceHoweverOftenThePopupIsClosed) {
    manager->Open(Request("a"));
    Settle();
    // The pointer stays usable after closing because the manager keeps the popup cached.
    KXPopupObject* popup = Popup();
    popup->Confirm();
    popup->Confirm();
    popup->Close(true);
    PressBack();
    EXPECT_EQ(std::count(log.begin(), log.end(), "a confirm"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a cancel"), 0);
    // A closed popup reports no kind, so code that needs the kind has to read it before closing.
    EXPECT_EQ(popup->PopupType(), PopupKind::None);
}

TEST_F(PopupManagerTest, ClosingWithoutResponseRunsNoCallback) {
    for (bool all : {false, true}) {
        SCOPED_TRACE(all ? "CloseAllPopups" : "ClosePopup");
        log.clear();
        // Kept by the test so that the record can be examined after the popup has let go of it.
        auto request = Request("quiet");
        PopupHelper::OpenPopup(request);
        PopupHelper::OpenPopup(Message("message"));
        Settle();
        if (all) {
            EXPECT_TRUE(PopupHelper::CloseAllPopups());
        } else {
            EXPECT_TRUE(PopupHelper::ClosePopup(PopupKind::Setting));
            EXPECT_TRUE(PopupHelper::ClosePopup(PopupKind::Common));
        }
        EXPECT_EQ(PopupHelper::GetOpenPopupCount(), 0);
        EXPECT_EQ(BackKeyStack()->Count(), 0);
        EXPECT_TRUE(request->HasConfirmCallback()) << "the callbacks stay on the record";
        // With the stack empty this press has nothing to reach; a stale entry would log an answer
        // here.
        PressBack();
        // Matching on the ending skips "init", "show" and "hide", which are expected, and counts
        // just the answers.
        EXPECT_EQ(std::count_if(
                      log.begin(), log.end(),
                      [](const std::string& e) { return e.ends_with("confirm") || e.ends_with("cancel"); }),
                  0);
    }
}

TEST_F(PopupManagerTest, ACallbackMayCloseThePopupBelowOrOpenItsOwnKindAgain) {
    manager->Open(Message("below"));
    auto request = std::make_shared<TestPopup::Data>("top");
    // The cancel callback may be null. The confirm callback changes the manager's open popups
    // while the manager is still handling the tap, so closing must be far enough along to allow a
    // new request of the same kind.
    request->SetCallbacks(
        [this](PopupData&) {
            PopupHelper::ClosePopup(PopupKind::Common);
            manager->Open(Request("again"));
        },
        nullptr);
    manager->Open(request);
    Settle();
    Tap(Find(Popup(), "Confirm"));
    EXPECT_FALSE(manager->IsShown(PopupKind::Common));
    ASSERT_TRUE(manager->IsShown(PopupKind::Setting));
    EXPECT_EQ(Popup()->shownTag, "again");
    // Of the two popups opened first, one was closed by the callback and the other by the tap,
    // which leaves the reopened one.
    EXPECT_EQ(manager->GetOpenCount(), 1);
    // Clearing applies to the answered record alone; the new record keeps its callbacks, as the
    // "again cancel" below shows.
    EXPECT_FALSE(request->HasConfirmCallback()) << "cleared after it ran";
    EXPECT_EQ(std::count(log.begin(), log.end(), "below cancel"), 0);

    Settle();
    Tap(Find(Popup(), "Close"));
    EXPECT_EQ(log.back(), "again cancel");
    EXPECT_EQ(manager->GetOpenCount(), 0);
}

TEST_F(PopupManagerTest, APopupPlayingItsCloseAnimationCountsAsShownUntilItEnds) {
    // Registers the template anew, this time with a close animation. This must come before Open,
    // since a popup already built would not pick it up.
    RegisterTestPopupTemplate("Prefab/UI/Popup/UIPopup_Setting", true);
    KXInputLocker* locker = CreateLocker();
    manager->Open(Request("a"));
    Settle();
    // Called, not tapped: the locker's overlay takes every touch while it exists.
    Popup()->Close(false);
    // The two queries differ on purpose during the animation: the popup is still shown, but it
    // left the open count as soon as closing began.
    EXPECT_TRUE(manager->IsShown(PopupKind::Setting));
    EXPECT_EQ(manager->GetOpenCount(), 0);
    EXPECT_TRUE(locker->IsDirectLocking()) << "input waits for the animation";

    // The new request swaps the record and counts as open again, but it does not stop the close
    // already under way, so the popup disappears when the animation ends.
    ASSERT_TRUE(manager->Open(Request("b")));
    EXPECT_EQ(Popup()->shownTag, "b");
    EXPECT_EQ(manager->GetOpenCount(), 1);
    // Six frames are 0.6 s, enough to run the close animation to its end.
    Step(6);
    EXPECT_FALSE(manager->IsShown(PopupKind::Setting));
    EXPECT_EQ(manager->GetOpenCount(), 0);
    EXPECT_FALSE(locker->IsLocking());
    EXPECT_EQ(std::count(log.begin(), log.end(), "a cancel"), 0);
    EXPECT_EQ(log.back(), "b cancel") << "the pending close answers for the new request";
    // The locker sits on a node of its own that the fixture's TearDown does not destroy, so the
    // test removes it.
    engine::Destroy(&locker->GetNode());
}

TEST_F(PopupManagerTest, ClosingWithoutResponseDuringACloseAnimationLeavesInputUnlocked) {
    RegisterTestPopupTemplate("Prefab/UI/Popup/UIPopup_Setting", true);
    KXInputLocker* locker = CreateLocker();
    manager->Open(Request("a"));
    Settle();
    Popup()->Close(false);
    ASSERT_TRUE(locker->IsDirectLocking());
    EXPECT_TRUE(PopupHelper::ClosePopup(PopupKind::Setting));
    // The popup was closed halfway through its animation. These frames give anything left of that
    // animation time to run, to show that it neither answers the request nor leaves the input
    // locked.
    Step(6);
    EXPECT_FALSE(locker->IsLocking());
    EXPECT_FALSE(manager->IsShown(PopupKind::Setting));
    EXPECT_EQ(std::count(log.begin(), log.end(), "a cancel"), 0);
    engine::Destroy(&locker->GetNode());
}

TEST_F(PopupManagerTest, OpeningAnyPopupFirstClosesTheBuildingBalloonWithoutResponse) {
    RegisterTestPopupTemplate("Prefab/UI/Popup/UIPopup_IngameBuildingBalloon");
    class Balloon : public PopupData {
    public:
        Balloon() : PopupData(PopupKind::IngameBuildingBalloon) {}
    };
    // The test popup takes only its own record, so register the balloon's copy by hand.
    ASSERT_TRUE(manager->CreatePopup(PopupKind::IngameBuildingBalloon));
    auto balloon = std::make_shared<TestPopup::Data>("balloon");
    KXPopupObject* popup = manager->GetPopup(PopupKind::IngameBuildingBalloon);
    // Does by hand what Open would do for this kind: attach the record, show the popup, then enter
    // it in the manager's open list. Without AddOpen the manager would not count the balloon as
    // open.
    popup->SetPopupData(balloon);
    ASSERT_TRUE(popup->Show());
    manager->AddOpen(popup);

    PopupHelper::OpenPopup(Request("other"));
    EXPECT_FALSE(manager->IsShown(PopupKind::IngameBuildingBalloon));
    EXPECT_TRUE(manager->IsShown(PopupKind::Setting));
    // The balloon has left the count and the new popup has entered it, so the total is 1 and not
    // 2.
    EXPECT_EQ(manager->GetOpenCount(), 1);
}

TEST_F(PopupManagerTest, ReleaseForgetsEveryPopupAndTheInstance) {
    manager->Open(Request("a"));
    ASSERT_EQ(PopupManager::Instance(), manager.get());
    // TearDown calls Release again on the same manager, so a second call has to be harmless.
    manager->Release();
    EXPECT_EQ(PopupManager::Instance(), nullptr);
    EXPECT_FALSE(manager->HasPopup(PopupKind::Setting));
    EXPECT_EQ(manager->GetOpenCount(), 0);
    EXPECT_FALSE(PopupHelper::OpenPopup(Request("b"))) << "without a manager requests are dropped";
    EXPECT_EQ(PopupHelper::GetOpenPopupCount(), 0);
}

}  // namespace
}  // namespace kx::testing

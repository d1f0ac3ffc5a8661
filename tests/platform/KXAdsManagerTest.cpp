/*
 * Drives the ads manager against a scripted ad network, frame by frame, and checks which result
 * reaches the caller of a show and when. An event from the network is only queued; an update in a
 * later frame turns what was queued into one result, so the tests step frames before they look.
 * Timed waits are counted in engine frames, which lets a limit of 35 seconds be approached from
 * both sides. The same host object plays the screen, the network lock and the retry dialog, so its
 * call list shows their order.
 */
#include "platform/ads/KXAdsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "foundation/singleton/SingletonHelper.h"
#include "platform/ads/AdsService.h"
#include "platform/ads/KXAds_Rewarded.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/core/AnalyticsService.h"
#include "tests/platform/core/RecordingBackEnds.h"

namespace kx {
namespace {

// Waits are made of frames of this length, so a test can place an event no finer than a tenth of a
// second.
constexpr double kFrameSec = 0.1;

// The screen, the network lock and the retry dialog, writing down what they were asked.
class RecordingAdsHost : public IAdsScreen, public IAdsNetLocker, public IAdsOfflineWarning {
public:
    std::vector<std::string> calls;
    std::vector<float> bannerHeights;
    // Kept so that a test can play the player's yes or no later; while it is empty, no dialog has
    // been asked for.
    std::function<void(bool)> pendingAnswer;

    void SetBannerHeight(float pixels) override { bannerHeights.push_back(pixels); }
    bool NetLock(const std::string& name, std::function<void()>, float cancelDelaySec) override {
        // The delay is cut to whole seconds to give a stable text such as "lock AdsRewardLock 25".
        // The callback passed with the lock is not kept, so a test cannot fire it.
        calls.push_back("lock " + name + " " + std::to_string(static_cast<int>(cancelDelaySec)));
        return true;
    }
    bool NetUnLock(const std::string& name) override {
        calls.push_back("unlock " + name);
        return true;
    }
    void ShowAdsOfflineWarningPopup(const std::string& failedMsg, std::function<void(bool)> answer) override {
        calls.push_back("retry dialog " + failedMsg);
        pendingAnswer = std::move(answer);
    }
};

class KXAdsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Analytics and the wiring are set first, so that the manager finds them when it is
        // created and initialised.
        AnalyticsService::UseBackEnds({flurry, nullptr});
        AnalyticsService::Initialize();
        KXAdsManager::Wire({&network, &host, &host, &host});
        SingletonHelper<KXAdsManager>::CreateComponent(KXAdsManager::kNodeName, true);
        manager = KXAdsManager::Instance();
        manager->Initialize();
        AdsService::Wire({manager, nullptr, nullptr, nullptr});
    }
    void TearDown() override {
        // The manager goes while its fakes are still wired, and the wirings are emptied
        // afterwards. The fakes are members of the fixture, so they are still alive during all of
        // this.
        manager->Release();
        SingletonHelper<KXAdsManager>::Destroy();
        AdsService::Wire({});
        KXAdsManager::Wire({});
        AnalyticsService::Release();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.RunFrame(kFrameSec);
        }
    }
    // Adding 0.5 rounds to the nearest frame. In floating point 0.3 / 0.1 comes out just below 3,
    // and a plain cast would run 2 frames instead of 3.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds / kFrameSec + 0.5)); }

    // Started, network initialised and the first loads requested.
    void Boot() {
        Step();
        network.CompleteInitialization();
        // One frame after the network's answer is not enough; the ads start in the second.
        Step(2);
        // A failed ASSERT here leaves only Boot, not the test that called it.
        ASSERT_TRUE(manager->IsInitComplete());
        // Start-up events are dropped so that Logged finds only what the test itself causes.
        flurry->calls.clear();
    }

    // Follows the pointer unchecked, so an ad of this format must have been requested before,
    // which Boot takes care of. After a clear and a new load, call it again: the newest ad is then
    // another object.
    ScriptedAdNetwork::Ad& Rewarded() { return *network.Latest(AdFormat::Rewarded); }

    // Shows a loaded rewarded ad and gathers every result handed to the show's callback.
    std::vector<AdsResult>& ShowLoadedRewarded() {
        network.FinishLoad(AdFormat::Rewarded);
        // Results are appended and not overwritten, so a second answer to the same show would be
        // seen as a size of 2.
        manager->ShowAds(AdsKind::AdMobReward, [this](AdsResult r) { results.push_back(r); });
        return results;
    }

    bool Logged(const std::string& prefix) const {
        // A search from the back that starts at position 0 can match only at the beginning, which
        // makes this a prefix test. The rest of an event, such as the version in
        // dev_AdsLoadFailed, may then vary.
        return std::any_of(flurry->calls.begin(), flurry->calls.end(),
                           [&](const std::string& call) { return call.rfind(prefix, 0) == 0; });
    }

    // Members are destroyed in reverse order, so the engine, declared first, outlives the others.
    engine::Engine engine;
    std::shared_ptr<test::RecordingFlurry> flurry = std::make_shared<test::RecordingFlurry>();
    ScriptedAdNetwork network;
    RecordingAdsHost host;
    KXAdsManager* manager = nullptr;
    std::vector<AdsResult> results;
};

TEST_F(KXAdsManagerTest, StartUpWaitsForTheNetworkAndThenPreloadsEveryKind) {
    Step();
    EXPECT_EQ(network.InitializeCalls(), 1);
    EXPECT_FLOAT_EQ(network.AppVolume(), 0.2f);
    for (AdsKind kind : {AdsKind::Banner, AdsKind::AdMobInterstitial, AdsKind::AdMobReward}) {
        ASSERT_NE(manager->GetAds(kind), nullptr);
        EXPECT_EQ(manager->GetAds(kind)->GetNode().GetName(), AdsKindName(kind));
    }
    // Passing frames alone do not complete the start: until the network answers, no interstitial
    // is even created.
    Step(3);
    EXPECT_FALSE(manager->IsInitComplete());
    EXPECT_EQ(network.Latest(AdFormat::Interstitial), nullptr);

    network.CompleteInitialization();
    Step();
    EXPECT_FALSE(manager->IsInitComplete()) << "one more frame passes before the ads start";
    Step();
    ASSERT_TRUE(manager->IsInitComplete());
    EXPECT_EQ(network.Latest(AdFormat::Interstitial)->UnitId, "ca-app-pub-3940256099942544/1033173712");
    EXPECT_EQ(Rewarded().UnitId, "ca-app-pub-3940256099942544/5224354917");
    EXPECT_EQ(Rewarded().Requests, 1);
    ScriptedAdNetwork::Ad* banner = network.Latest(AdFormat::Banner);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->UnitId, "ca-app-pub-3940256099942544/6300978111");
    EXPECT_EQ(banner->Layout.Width, BannerLayout::kFullWidth);
    EXPECT_EQ(banner->Layout.Height, 50);
    EXPECT_EQ(banner->Layout.Position, BannerPosition::Bottom);
    // The banner is shown by the start-up itself, without a ShowAds call, and its height is passed
    // on to the screen.
    EXPECT_EQ(banner->Shows, 1);
    EXPECT_EQ(host.bannerHeights.back(), 50.0f);
}

TEST_F(KXAdsManagerTest, EventsOfOneFrameDeliverOnlyTheHighestResultOnTheNextUpdate) {
    struct Case {
        const char* name;
        std::function<void(ScriptedAdNetwork&)> events;
        AdsResult expected;
    };
    // Rank decides within one frame, not order: a reward gives Finished before or after the close,
    // and a close outranks a failed show.
    const std::vector<Case> cases = {
        {"reward then close",
         [](ScriptedAdNetwork& n) {
             n.EarnReward(AdFormat::Rewarded);
             n.Close(AdFormat::Rewarded);
         },
         AdsResult::Finished},
        {"close then reward",
         [](ScriptedAdNetwork& n) {
             n.Close(AdFormat::Rewarded);
             n.EarnReward(AdFormat::Rewarded);
         },
         AdsResult::Finished},
        {"show failed and close",
         [](ScriptedAdNetwork& n) {
             n.FailShow(AdFormat::Rewarded, "no fill");
             n.Close(AdFormat::Rewarded);
         },
         AdsResult::UserCanceld},
    };
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        results.clear();
        // Drops the ad that Boot or the previous case left, so that Load creates a new one to
        // finish and show.
        manager->ClearAndDestroyAd(AdsKind::AdMobReward);
        manager->Load(AdsKind::AdMobReward);
        ShowLoadedRewarded();
        c.events(network);
        EXPECT_TRUE(results.empty()) << "network events only queue";
        Step();
        EXPECT_EQ(results, std::vector<AdsResult>{c.expected});
        // A further frame shows that delivery emptied the queue and that the close is not answered
        // again.
        Step();
        EXPECT_EQ(results.size(), 1u);
    }
}

// A reward reported after the close was once dropped: the close had already answered as a cancel.
TEST_F(KXAdsManagerTest, ARewardReportedAfterTheCloseIsPaid) {
    Boot();
    ShowLoadedRewarded();
    network.Close(AdFormat::Rewarded);
    Step();
    EXPECT_TRUE(results.empty()) << "a close without the reward waits a moment for it";
    // Half the wait puts the reward safely inside the window that the close opened.
    StepSeconds(KXAds_Rewarded::kLateRewardWaitSec / 2);
    network.EarnReward(AdFormat::Rewarded);
    Step();
    EXPECT_EQ(results, std::vector<AdsResult>{AdsResult::Finished});
    // Runs well past the whole wait: the reward has ended it, so no UserCanceld may follow the
    // Finished.
    StepSeconds(KXAds_Rewarded::kLateRewardWaitSec * 2);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(KXAdsManagerTest, ACloseWithoutARewardIsACancel) {
    Boot();
    ShowLoadedRewarded();
    network.Close(AdFormat::Rewarded);
    // Stops one frame short of the limit, and the 0.3 seconds below end two frames beyond it.
    StepSeconds(KXAds_Rewarded::kLateRewardWaitSec - 0.1);
    EXPECT_TRUE(results.empty());
    StepSeconds(0.3);
    EXPECT_EQ(results, std::vector<AdsResult>{AdsResult::UserCanceld});
}

TEST_F(KXAdsManagerTest, ShowWithoutALoadedAdAnswersLoadingAndHideDropsTheWaitingCaller) {
    Boot();
    // Boot has requested the interstitial but nothing has finished its load, so the caller is told
    // Loading and is not kept waiting.
    manager->ShowAds(AdsKind::AdMobInterstitial, [this](AdsResult r) { results.push_back(r); });
    Step();
    EXPECT_EQ(results, std::vector<AdsResult>{AdsResult::Loading});

    ShowLoadedRewarded();
    // Hiding forgets the callback. The close that follows finds nobody to answer, so results keeps
    // its single Loading entry and the lost event goes to analytics.
    manager->HideAds(AdsKind::AdMobReward);
    network.Close(AdFormat::Rewarded);
    StepSeconds(KXAds_Rewarded::kLateRewardWaitSec + 0.3);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(Logged("event dev_AdsEventNoneCallback"));
}

TEST_F(KXAdsManagerTest, ASecondShowAnswersTheWaitingCallerAsNotShownFirst) {
    Boot();
    ShowLoadedRewarded();
    network.FinishLoad(AdFormat::Interstitial);
    std::vector<AdsResult> second;
    // One caller can wait at a time, even across kinds. The rewarded caller gets Failed inside
    // this call, with no frame stepped, while the new caller still waits.
    manager->ShowAds(AdsKind::AdMobInterstitial, [&second](AdsResult r) { second.push_back(r); });
    EXPECT_EQ(results, std::vector<AdsResult>{AdsResult::Failed});
    EXPECT_TRUE(second.empty());

    network.Close(AdFormat::Interstitial);
    Step();
    // For an interstitial the close is the success. There is no reward to wait for, so one frame
    // is enough.
    EXPECT_EQ(second, std::vector<AdsResult>{AdsResult::Finished});
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(KXAdsManagerTest, ASecondLoadWhileLoadingAsksTheNetworkNothing) {
    Boot();
    // The load requested by Boot is still open, so this call adds no request and the count stays
    // at 1.
    manager->Load(AdsKind::AdMobReward);
    EXPECT_EQ(Rewarded().Requests, 1);
    network.FinishLoad(AdFormat::Rewarded);
    manager->ClearAndDestroyAd(AdsKind::AdMobReward);
    EXPECT_TRUE(Rewarded().Destroyed);
    // The cleared ad is gone for good, so loading again has to create a second object.
    manager->Load(AdsKind::AdMobReward);
    EXPECT_EQ(network.CreatedCount(AdFormat::Rewarded), 2);
}

TEST_F(KXAdsManagerTest, AFailedLoadRestsThirtySecondsAndThenLoadsAgain) {
    Boot();
    network.FailLoad(AdFormat::Interstitial, "no fill");
    Step();
    EXPECT_TRUE(manager->IsLoadInBackground(AdsKind::AdMobInterstitial));
    EXPECT_EQ(manager->GetFailedMsg(AdsKind::AdMobInterstitial), "no fill");
    // With the step above this makes 29.9 seconds, just under the rest of thirty; the next 0.3
    // crosses it.
    StepSeconds(29.8);
    EXPECT_EQ(network.Latest(AdFormat::Interstitial)->Requests, 1);
    StepSeconds(0.3);
    // A count of 2 on the newest ad means the same object was asked again; a newly created one
    // would stand at 1.
    EXPECT_EQ(network.Latest(AdFormat::Interstitial)->Requests, 2);
    EXPECT_FALSE(manager->IsLoadInBackground(AdsKind::AdMobInterstitial));
}

TEST_F(KXAdsManagerTest, AThrowingShowFailsAndParksTheAd) {
    Boot();
    network.FinishLoad(AdFormat::Interstitial);
    network.ThrowOnNextShow(AdFormat::Interstitial, "activity gone");
    manager->ShowAds(AdsKind::AdMobInterstitial, [this](AdsResult r) { results.push_back(r); });
    Step();
    EXPECT_EQ(results, std::vector<AdsResult>{AdsResult::Failed});
    EXPECT_TRUE(Logged("event AdsException Text=activity gone Type=AdMobInterstitial"));
    // A failed show destroys the ad, whereas a failed load keeps it for the next request.
    EXPECT_TRUE(network.Latest(AdFormat::Interstitial)->Destroyed);
    EXPECT_EQ(manager->GetFailedMsg(AdsKind::AdMobInterstitial), "activity gone");
    // Goes past the 35 seconds after which an unanswered show is ended, which would add a second
    // result here.
    StepSeconds(36);
    EXPECT_EQ(results.size(), 1u) << "the finish watch stopped with the failure";
}

// The watch once paid a rewarded ad after 35 s though the network never reported a reward.
TEST_F(KXAdsManagerTest, AShowWithoutACloseEndsAfterThirtyFiveSecondsAndPaysOnlyARewardedOne) {
    Boot();
    ShowLoadedRewarded();
    // The two waits bracket the limit: nothing at 34.8 seconds, an answer by 35.2.
    StepSeconds(34.8);
    EXPECT_TRUE(results.empty());
    StepSeconds(0.4);
    EXPECT_EQ(results, std::vector<AdsResult>{AdsResult::UserCanceld}) << "no reward was reported";
    EXPECT_TRUE(Logged("event dev_ADFinishInCoroutine CallEvCount=0"));

    results.clear();
    network.FinishLoad(AdFormat::Interstitial);
    // The same silence gives another result here, because an interstitial has no reward that could
    // be missing.
    manager->ShowAds(AdsKind::AdMobInterstitial, [this](AdsResult r) { results.push_back(r); });
    StepSeconds(35.2);
    EXPECT_EQ(results, std::vector<AdsResult>{AdsResult::Finished}) << "an interstitial was watched";
}

TEST_F(KXAdsManagerTest, WaitForRewardedAnswersAtOnceWhenLoaded) {
    Boot();
    network.FinishLoad(AdFormat::Rewarded);
    std::optional<bool> answer;
    manager->LoopCheckRewardAds(AdsKind::AdMobReward, [&](bool ok) { answer = ok; });
    // No frame was stepped, so the answer came inside the call, and no lock was taken for it.
    EXPECT_EQ(answer, true);
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(KXAdsManagerTest, WaitForRewardedEndsOnALoadFailureAndDecliningGivesFalse) {
    Boot();
    std::optional<bool> answer;
    manager->LoopCheckRewardAds(AdsKind::AdMobReward, [&](bool ok) { answer = ok; });
    StepSeconds(1);
    network.FailLoad(AdFormat::Rewarded, "no fill");
    Step(3);
    // Comparing the whole list pins the order too: the lock is released before the dialog opens.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"lock AdsRewardLock 25", "unlock AdsRewardLock",
                                                    "retry dialog no fill"}));
    EXPECT_TRUE(Logged("event dev_AdsLoadFailed FailedMsg=no fill Type=AdMobReward Version="));
    EXPECT_EQ(Rewarded().Requests, 2) << "a new load starts with the dialog";
    EXPECT_FALSE(answer.has_value());
    // Plays the player declining. The caller gets false even though a new load is already under
    // way.
    host.pendingAnswer(false);
    Step();
    EXPECT_EQ(answer, false);
}

TEST_F(KXAdsManagerTest, ASilentLoadTimesOutAndAcceptingWaitsAnotherTwentySeconds) {
    Boot();
    std::optional<bool> answer;
    manager->LoopCheckRewardAds(AdsKind::AdMobReward, [&](bool ok) { answer = ok; });
    // This and the next 0.5 seconds cross the 20 second wait. The lock was asked for with 25, so
    // the wait ends before the lock's own delay.
    StepSeconds(19.8);
    EXPECT_TRUE(host.pendingAnswer == nullptr);
    StepSeconds(0.5);
    ASSERT_TRUE(host.pendingAnswer != nullptr);
    // The network gave no reason, so the dialog gets "timeout" in place of a failure message.
    EXPECT_EQ(host.calls.back(), "retry dialog timeout");
    EXPECT_TRUE(Logged("event dev_AdsLoadTimeOut Type=AdMobReward"));
    host.pendingAnswer(true);
    Step();
    EXPECT_EQ(host.calls.back(), "lock AdsRewardLock 25");
    // About 30 seconds have now passed since the first request, so success is possible only
    // because accepting started a new wait and took the lock again.
    StepSeconds(10);
    network.FinishLoad(AdFormat::Rewarded);
    Step(2);
    EXPECT_EQ(answer, true);
    EXPECT_EQ(host.calls.back(), "unlock AdsRewardLock");
}

TEST_F(KXAdsManagerTest, BannerHidesToZeroHeightComesBackOnShowAndFollowsTheScreenSize) {
    Boot();
    manager->HideAds(AdsKind::Banner);
    EXPECT_EQ(host.bannerHeights.back(), 0.0f);
    // Hiding destroys the banner and does not merely cover it, which is why showing it again
    // creates a second one.
    EXPECT_TRUE(network.Latest(AdFormat::Banner)->Destroyed);
    EXPECT_FALSE(manager->IsLoaded(AdsKind::Banner));

    manager->ShowAdObject(AdsKind::Banner);
    EXPECT_EQ(network.CreatedCount(AdFormat::Banner), 2);
    EXPECT_EQ(host.bannerHeights.back(), 50.0f);

    // The banner reports nothing about its new height. The changed screen size is what makes the
    // manager read it again, and exactly one new height is passed on.
    network.Latest(AdFormat::Banner)->HeightInPixels = 100;
    engine::ApplicationInfo info = engine::Application::Info();
    info.screenWidth = 1440;
    info.screenHeight = 2560;
    engine::Application::SetInfo(info);
    host.bannerHeights.clear();
    Step(2);
    EXPECT_EQ(host.bannerHeights, std::vector<float>{100.0f});
    // The screen size is shared by the whole process and would otherwise reach later tests.
    engine::Application::Reset();
}

// The input locker's direct lock as the ads service takes it around a shown ad.
class RecordingDirectLocker : public IAdsInputLocker {
public:
    // Refers to the ads host's own list, so both kinds of lock, the background and the callback
    // form one sequence. That list must outlive the locker.
    std::vector<std::string>& calls;
    explicit RecordingDirectLocker(std::vector<std::string>& sink) : calls(sink) {}
    bool DirectLock(const std::string& name) override { return Record("direct lock " + name); }
    bool DirectUnLock(const std::string& name) override { return Record("direct unlock " + name); }
    void SetActiveAdsBG(bool active) override { Record(active ? "bg on" : "bg off"); }

private:
    bool Record(const std::string& call) {
        calls.push_back(call);
        return true;
    }
};

TEST_F(KXAdsManagerTest, RewardedFlowThroughTheServiceGrantsOnceUnlocksFirstAndReloads) {
    RecordingDirectLocker locker(host.calls);
    AdsService::Reset();
    // Replaces the fixture's wiring, which has no input locker, before the service is used.
    AdsService::Wire({manager, &locker, nullptr, nullptr});
    Boot();
    std::optional<bool> granted;
    AdsService::ShowRewardAds(RewardAdsKind::GoldBoost, [&](bool ok) {
        // Noted in the shared list to show that the callback runs after the unlocks.
        host.calls.push_back("callback");
        granted = ok;
    });
    Step();
    // The rewarded ad was still loading, so the service was waiting under the network lock. Two
    // frames after the load the lock is gone and the ad is shown.
    network.FinishLoad(AdFormat::Rewarded);
    Step(2);
    ASSERT_EQ(Rewarded().Shows, 1);
    network.EarnReward(AdFormat::Rewarded);
    network.Close(AdFormat::Rewarded);
    Step();
    EXPECT_EQ(granted, true);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"lock AdsRewardLock 25", "unlock AdsRewardLock",
                                                    "direct lock ShowAds", "bg on", "bg off",
                                                    "direct unlock ShowAds", "callback"}));
    EXPECT_EQ(network.CreatedCount(AdFormat::Rewarded), 2) << "the used ad is destroyed and a new one loads";
    EXPECT_EQ(network.Latest(AdFormat::Rewarded)->Requests, 1);
    AdsService::Reset();
}

}  // namespace
}  // namespace kx

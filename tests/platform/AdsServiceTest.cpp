/*
 * Tests the static AdsService against one fake that plays the ads manager, input locker, toasts
 * and player facts together. Because these share one call list, a test can check the order of
 * calls across them. A show stays open until the test calls Deliver, which lets it look at the
 * state before and after the result. Analytics events go to a separate recorder. Both services
 * keep static state, so the fixture wires them before each test and resets them afterwards.
 */
#include "platform/ads/AdsService.h"

#include <gtest/gtest.h>

#include <map>

#include "foundation/env/AppEnvironment.h"
#include "platform/core/AnalyticsService.h"
#include "tests/platform/core/RecordingBackEnds.h"

namespace kx {
namespace {

// An ads manager whose loads and show results the test scripts; it writes down every call.
class ScriptedAdsManager : public IAdsManager,
                           public IAdsInputLocker,
                           public IAdsToasts,
                           public IAdsPlayerFacts {
public:
    std::map<AdsKind, bool> loaded;
    // The answer LoopCheckRewardAds gives at once, in place of any waiting for a load.
    bool rewardArrives = true;
    // Callback of the latest ShowAds, empty while no show is open. A second show before Deliver
    // replaces it.
    std::function<void(AdsResult)> pendingShow;
    std::vector<std::string> calls;
    bool adsRemoved = false;
    int32_t bestClear = 10;
    int32_t intersStart = 3;

    bool IsInitComplete() const override { return true; }
    // A kind missing from the map counts as not loaded. The contains test comes first because at
    // would throw on it.
    bool IsLoaded(AdsKind kind) const override { return loaded.contains(kind) && loaded.at(kind); }
    bool HasAds(AdsKind) const override { return true; }
    // This text comes back as FailedMsg in the event for a failed rewarded ad.
    std::string GetFailedMsg(AdsKind) const override { return "no fill"; }
    void Load(AdsKind kind) override { calls.push_back("load " + std::string(AdsKindName(kind))); }
    void ShowAdObject(AdsKind kind) override { calls.push_back("show object"); }
    void ShowAds(AdsKind kind, std::function<void(AdsResult)> callback) override {
        calls.push_back("show " + std::string(AdsKindName(kind)));
        pendingShow = std::move(callback);
    }
    void HideAds(AdsKind kind) override { calls.push_back("hide " + std::string(AdsKindName(kind))); }
    void ClearAndDestroyAd(AdsKind kind) override {
        calls.push_back("destroy " + std::string(AdsKindName(kind)));
    }
    // Answers before returning and leaves no entry in calls, so a test can still expect an empty
    // list after it.
    void LoopCheckRewardAds(AdsKind kind, std::function<void(bool)> callback) override {
        callback(rewardArrives);
    }
    void ShowAdmobMediation() override {}

    bool DirectLock(const std::string& name) override { return Record("lock " + name); }
    bool DirectUnLock(const std::string& name) override { return Record("unlock " + name); }
    void SetActiveAdsBG(bool active) override { Record(active ? "bg on" : "bg off"); }

    void ShowAdsFailedToast() override { Record("toast failed"); }
    void ShowAdsLoadingToast() override { Record("toast loading"); }
    void ShowAdsOfflineToast() override { Record("toast offline"); }
    void ShowAdsCanceledToast() override { Record("toast canceled"); }

    bool IsOncePurchaseDone() const override { return adsRemoved; }
    int32_t GetBestClearLevel() const override { return bestClear; }
    int32_t GetAdsIntersStartRoundClearLevel() const override { return intersStart; }

    // Needs an open show, since calling an empty std::function throws. The callback is moved out
    // and the field cleared first, so a callback that opens another show can store its own without
    // losing it.
    void Deliver(AdsResult result) {
        auto callback = std::move(pendingShow);
        pendingShow = nullptr;
        callback(result);
    }

private:
    // Returns true so that the lock methods can pass it on: locking and unlocking succeed in these
    // tests.
    bool Record(const std::string& call) {
        calls.push_back(call);
        return true;
    }
};

class AdsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        AnalyticsService::UseBackEnds({flurry, nullptr});
        AnalyticsService::Initialize();
        // Drops whatever the initialisation recorded, so tests compare only their own events.
        flurry->calls.clear();
        AdsService::Wire({&ads, &ads, &ads, &ads});
        // Replaces the whole map, so a kind left out, such as Banner, is not loaded.
        ads.loaded = {{AdsKind::AdMobInterstitial, true}, {AdsKind::AdMobReward, true}};
    }
    void TearDown() override {
        // The service was wired with pointers to the fixture's own fake, so it is reset before
        // that object goes away.
        AdsService::Reset();
        AnalyticsService::Release();
        AnalyticsService::UseBackEnds({});
        AppEnvironment::Reset();
    }

    ScriptedAdsManager ads;
    // Shared with AnalyticsService, while the fixture keeps its own handle to read the recorded
    // calls.
    std::shared_ptr<test::RecordingFlurry> flurry = std::make_shared<test::RecordingFlurry>();
};

TEST_F(AdsServiceTest, ShowOfKindNotLoadedAnswersLoadingWithoutLock) {
    // With nothing loaded the answer must come at once, without a lock, a background or a show
    // reaching the fake.
    ads.loaded.clear();
    std::vector<AdsResult> results;
    AdsService::ShowAds(AdsKind::AdMobInterstitial, [&](AdsResult r) { results.push_back(r); });
    EXPECT_EQ(results, (std::vector<AdsResult>{AdsResult::Loading}));
    EXPECT_TRUE(ads.calls.empty());
}

TEST_F(AdsServiceTest, LockAndBackgroundAreReleasedBeforeTheCallback) {
    std::vector<std::string> seenAtCallback;
    // Copies the call list at the moment of the callback. A release that came later would be
    // missing from the copy.
    AdsService::ShowAds(AdsKind::AdMobInterstitial, [&](AdsResult) { seenAtCallback = ads.calls; });
    ads.Deliver(AdsResult::Finished);
    EXPECT_EQ(seenAtCallback, (std::vector<std::string>{"lock ShowAds", "bg on", "show AdMobInterstitial",
                                                        "bg off", "unlock ShowAds"}));
}

TEST_F(AdsServiceTest, RewardedResultsMapToFlagToastEventAndGrace) {
    struct Case {
        AdsResult result;
        bool granted;
        std::string toast;
        std::string event;
        int32_t grace;
    };
    const Case cases[] = {
        {AdsResult::Finished, true, "", "event chk_ShowRewardAds AdsSrcType=AdMobReward AdsType=GoldBoost",
         1},
        {AdsResult::UserCanceld, false, "toast canceled",
         "event chk_CancelRewardAds AdsSrcType=AdMobReward AdsType=GoldBoost", 1},
        {AdsResult::Failed, false, "toast failed",
         "event chk_FailedRewardAds AdsSrcType=AdMobReward AdsType=GoldBoost FailedMsg=no fill", 0},
        {AdsResult::Loading, false, "toast loading", "", 0},
        {AdsResult::Offline, false, "toast offline", "", 0},
    };
    for (const Case& c : cases) {
        ads.calls.clear();
        flurry->calls.clear();
        // The counter is static and would carry over from the row before. Starting at 0 makes the
        // expected grace the effect of one result: finished and cancelled shows leave 1, the
        // others 0.
        AdsService::InterstitialGraceCounter = 0;
        // A list rather than a flag, so a callback that ran twice would fail the comparison too.
        std::vector<bool> granted;
        AdsService::ShowRewardAds(RewardAdsKind::GoldBoost, [&](bool g) { granted.push_back(g); });
        ads.Deliver(c.result);
        EXPECT_EQ(granted, std::vector<bool>{c.granted}) << AdsResultName(c.result);
        const bool toastShown = std::find(ads.calls.begin(), ads.calls.end(), c.toast) != ads.calls.end();
        EXPECT_TRUE(c.toast.empty() || toastShown) << AdsResultName(c.result);
        // The whole list is compared, so a row without an event also demands that none was sent.
        EXPECT_EQ(flurry->calls,
                  c.event.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.event});
        EXPECT_EQ(AdsService::InterstitialGraceCounter, c.grace) << AdsResultName(c.result);
    }
}

TEST_F(AdsServiceTest, RewardNotLoadedInTimeGivesFalseWithoutShowing) {
    ads.rewardArrives = false;
    std::vector<bool> granted;
    // The click event is sent even though no ad arrives, but the fake sees no lock, toast or show.
    AdsService::OnClickRewardAds(RewardAdsKind::DailyReward, [&](bool g) { granted.push_back(g); });
    EXPECT_EQ(granted, std::vector<bool>{false});
    EXPECT_EQ(flurry->calls, (std::vector<std::string>{"event chk_ClickRewardAds AdsType=DailyReward"}));
    EXPECT_TRUE(ads.calls.empty());
}

TEST_F(AdsServiceTest, ShownAdArmsOneResumeSkip) {
    int calls = 0;
    AdsService::ShowInterstitialIfDue([&] { ++calls; });
    ads.Deliver(AdsResult::Finished);
    ads.calls.clear();

    // The finished show above armed the skip, so this call shows nothing and still runs its
    // callback. The next call finds the skip used up and opens a show. The three callbacks are one
    // from each delivered show and one from the skipped call.
    AdsService::ShowInterstitialWithSkip([&] { ++calls; });
    EXPECT_TRUE(ads.calls.empty());
    AdsService::ShowInterstitialWithSkip([&] { ++calls; });
    EXPECT_EQ(ads.calls.front(), "lock ShowAds");
    ads.Deliver(AdsResult::Finished);
    EXPECT_EQ(calls, 3);
}

TEST_F(AdsServiceTest, NoInterstitialWhenRemovedOrBelowStartLevel) {
    // The plus turns each lambda into a plain function pointer. Without it the two would have
    // different types and could not share one list.
    for (auto setUp : {+[](ScriptedAdsManager& a) { a.adsRemoved = true; },
                       +[](ScriptedAdsManager& a) { a.bestClear = a.intersStart - 1; }}) {
        // Saved and restored by value, so the object keeps the address the service was wired with.
        ScriptedAdsManager saved = ads;
        setUp(ads);
        // With one skip armed, the first call could stay silent for that reason alone. The second
        // has no skip left, so only the removed ads or the low level (2 against a start of 3) can
        // hold it back. Both callbacks must still run.
        AdsService::InterstitialSkipCounter = 1;
        int calls = 0;
        AdsService::ShowInterstitialWithSkip([&] { ++calls; });
        AdsService::ShowInterstitialWithSkip([&] { ++calls; });
        EXPECT_EQ(calls, 2);
        EXPECT_EQ(AdsService::InterstitialSkipCounter, 0);
        EXPECT_TRUE(ads.calls.empty());
        ads = saved;
    }
}

TEST_F(AdsServiceTest, RefreshLoadsBothAndBannerUnlessRemoved) {
    AdsService::RefreshAds();
    EXPECT_EQ(ads.calls,
              (std::vector<std::string>{"load AdMobInterstitial", "load AdMobReward", "load Banner"}));
    ads.calls.clear();
    // Removing ads stops the interstitial load and hides the banner, but rewarded ads are still
    // loaded.
    ads.adsRemoved = true;
    AdsService::RefreshAds();
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"load AdMobReward", "hide Banner"}));
}

}  // namespace
}  // namespace kx

/*
 * Checks a driver that plays the network's part on game time: Advance moves its clock, and the
 * plan says when a request is answered and when a shown ad ends. The driver works on a
 * ScriptedAdNetwork, and what an ad hears goes through its hooks into an EventLog. A test
 * therefore builds network, driver, log and ad in that order, then requests, advances, shows and
 * advances again. The last test covers how build settings become a plan.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/BuildSettings.h"
#include "platform/ads/AdNetworkFillDriver.h"
#include "platform/ads/AdNetworkFillPlan.h"
#include "platform/ads/ScriptedAdNetwork.h"

namespace kx {
namespace {

// What the network told one ad, in order.
struct EventLog {
    std::vector<std::string> events;
    // The hooks hold a pointer to this log, so it must stay in place and outlive the ad. The tests
    // declare it before the ad, which is then destroyed first.
    AdNetworkEvents Hooks() {
        return {[this] { events.push_back("closed"); }, [this] { events.push_back("reward"); },
                [this](const std::string& message) { events.push_back("load failed: " + message); },
                [this](const std::string& message) { events.push_back("show failed: " + message); }};
    }
};

AdNetworkFillPlan Plan(bool fill) {
    AdNetworkFillPlan plan;
    plan.Fill = fill;
    plan.LoadDelaySec = 1.0f;
    plan.ShowSec = 3.0f;
    plan.NoFillMessage = "nothing to show";
    return plan;
}

TEST(AdNetworkFillDriverTest, ARequestIsAnsweredOnceAfterTheDelay) {
    struct Case {
        bool fill;
        bool loaded;
        std::vector<std::string> events;
    };
    for (const Case& c : {Case{true, true, {}}, Case{false, false, {"load failed: nothing to show"}}}) {
        SCOPED_TRACE(c.fill);
        ScriptedAdNetwork network;
        AdNetworkFillDriver driver(network, Plan(c.fill));
        EventLog log;
        auto ad = network.CreateAd(AdFormat::Rewarded, "unit", log.Hooks());
        ad->Request();
        // The delay is 1 s: after 0.6 s the request is still open, and after 1.2 s it must be
        // answered.
        driver.Advance(0.6f);
        EXPECT_FALSE(ad->IsLoaded()) << "still loading";
        driver.Advance(0.6f);
        EXPECT_EQ(ad->IsLoaded(), c.loaded);
        // Time well past the answer, where a repeated answer would add an event. A successful load
        // has no hook, so it shows only in IsLoaded.
        driver.Advance(5.0f);
        EXPECT_EQ(log.events, c.events);
    }
}

TEST(AdNetworkFillDriverTest, AShownAdEndsAfterTheShowTimeOnce) {
    struct Case {
        AdFormat format;
        std::vector<std::string> events;
    };
    for (const Case& c :
         {Case{AdFormat::Rewarded, {"reward", "closed"}}, Case{AdFormat::Interstitial, {"closed"}}}) {
        SCOPED_TRACE(static_cast<int>(c.format));
        ScriptedAdNetwork network;
        AdNetworkFillDriver driver(network, Plan(true));
        EventLog log;
        auto ad = network.CreateAd(c.format, "unit", log.Hooks());
        ad->Request();
        // Exactly the load delay, so reaching it already counts as loaded.
        driver.Advance(1.0f);
        ASSERT_TRUE(ad->IsLoaded());
        ad->Show();
        // The show lasts 3 s: at 2.9 s nothing may be reported, and at 3.1 s the ad has ended. The
        // 10 s after that would expose a second ending.
        driver.Advance(2.9f);
        EXPECT_TRUE(log.events.empty()) << "still on screen";
        driver.Advance(0.2f);
        driver.Advance(10.0f);
        EXPECT_EQ(log.events, c.events);
    }
}

TEST(AdNetworkFillDriverTest, TheInitialisationEndsOnTheFirstFrameAndDroppedAdsHearNothing) {
    ScriptedAdNetwork network;
    AdNetworkFillDriver driver(network, Plan(true));
    bool initialized = false;
    network.Initialize([&initialized] { initialized = true; });
    EventLog log;
    auto ad = network.CreateAd(AdFormat::Interstitial, "unit", log.Hooks());
    ad->Request();
    driver.Advance(1.0f);
    ad->Show();
    // The ad is dropped while on screen. The next 5 s pass its 3 s show time, so a driver that
    // still reported to it would log an event.
    ad.reset();
    driver.Advance(5.0f);
    EXPECT_TRUE(initialized);
    EXPECT_TRUE(log.events.empty());
}

TEST(AdNetworkFillPlanTest, TheBuildSettingsShapeThePlan) {
    struct Case {
        std::map<std::string, std::string> settings;
        bool fill;
        float loadDelaySec;
        float showSec;
        std::string message;
    };
    // Expected values come from a default plan, so changing a default does not break the table.
    const AdNetworkFillPlan defaults;
    const std::vector<Case> cases = {
        {{}, true, defaults.LoadDelaySec, defaults.ShowSec, defaults.NoFillMessage},
        {{{AdNetworkFillPlan::kFillKey, "false"}, {AdNetworkFillPlan::kNoFillMessageKey, "offline"}},
         false,
         defaults.LoadDelaySec,
         defaults.ShowSec,
         "offline"},
        {{{AdNetworkFillPlan::kLoadDelayKey, "0.25"}, {AdNetworkFillPlan::kShowKey, "5"}},
         true,
         0.25f,
         5.0f,
         defaults.NoFillMessage},
        // Unreadable or negative times keep the defaults.
        {{{AdNetworkFillPlan::kLoadDelayKey, "soon"}, {AdNetworkFillPlan::kShowKey, "-2"}},
         true,
         defaults.LoadDelaySec,
         defaults.ShowSec,
         defaults.NoFillMessage},
    };
    // A copy, because the settings are static and each row replaces them. The checks below are
    // EXPECTs, which do not return early, so a failed one still reaches the restore at the end.
    const auto saved = engine::BuildSettings::Values();
    for (const Case& c : cases) {
        engine::BuildSettings::Set(c.settings);
        const AdNetworkFillPlan plan = AdNetworkFillPlan::FromBuildSettings();
        EXPECT_EQ(plan.Fill, c.fill);
        EXPECT_FLOAT_EQ(plan.LoadDelaySec, c.loadDelaySec);
        EXPECT_FLOAT_EQ(plan.ShowSec, c.showSec);
        EXPECT_EQ(plan.NoFillMessage, c.message);
    }
    engine::BuildSettings::Set(saved);
}

}  // namespace
}  // namespace kx

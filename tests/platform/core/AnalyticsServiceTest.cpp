/*
 * Drives the static AnalyticsService against two recording back ends and compares the text lines
 * they collected. The service's state is process-wide, so SetUp installs fresh recorders, and
 * TearDown releases the service, empties the back ends and resets the environment for the next
 * test. Flurry's recorder is expected to show events and properties, Firebase's just its log level
 * and collection switch. The Firebase dependency check stays open until a test calls the stored
 * pending callback, so a test decides when, how often and with what status it is answered.
 */
#include "platform/core/AnalyticsService.h"

#include <gtest/gtest.h>

#include "foundation/env/AppEnvironment.h"
#include "foundation/singleton/SingletonHelper.h"
#include "platform/core/KXAnalytics_Firebase.h"
#include "tests/platform/core/RecordingBackEnds.h"

namespace kx {
namespace {

class AnalyticsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppEnvironment::ApplicationVersion = "1.2.3";
        // The fixture keeps its own shared pointers to the recorders, so their calls stay readable
        // after Release.
        AnalyticsService::UseBackEnds({flurry, firebase});
    }
    void TearDown() override {
        AnalyticsService::Release();
        AnalyticsService::UseBackEnds({});
        AppEnvironment::Reset();
    }

    // Needs Initialize first. The cast is unchecked and rests on Firebase being the second object,
    // the order that SecondInitializeMakesNoSecondSetOfObjects asserts.
    KXAnalytics_Firebase& FirebaseObject() {
        auto* manager = SingletonHelper<AnalyticsManager>::Instance();
        return static_cast<KXAnalytics_Firebase&>(*manager->Objects().at(1));
    }

    std::shared_ptr<test::RecordingFlurry> flurry = std::make_shared<test::RecordingFlurry>();
    std::shared_ptr<test::RecordingFirebase> firebase = std::make_shared<test::RecordingFirebase>();
};

TEST_F(AnalyticsServiceTest, CallsBeforeInitializeOrAfterReleaseAreDropped) {
    AnalyticsService::LogEvent("usr_Login", {{"UserID", "n1"}});
    AnalyticsService::SetProperty("CreateVersion", "1.0.0");
    AnalyticsService::Initialize({{"FlurryApiKey", std::string("KEY")}});
    AnalyticsService::Release();
    AnalyticsService::LogEvent("usr_Login", {{"UserID", "n1"}});

    // The same event is sent before Initialize and after Release; one start line means it was
    // neither queued for later nor let through.
    EXPECT_EQ(flurry->calls, (std::vector<std::string>{"start KEY"}));
}

TEST_F(AnalyticsServiceTest, SecondInitializeMakesNoSecondSetOfObjects) {
    AnalyticsService::Initialize();
    AnalyticsService::Initialize();

    auto* manager = SingletonHelper<AnalyticsManager>::Instance();
    ASSERT_EQ(manager->Objects().size(), 2u);
    EXPECT_EQ(manager->Objects()[0]->AnalyticsType(), AnalyticsKind::Flurry);
    EXPECT_EQ(manager->Objects()[1]->AnalyticsType(), AnalyticsKind::Firebase);
    // A second start line here would mean that the repeated Initialize started Flurry again.
    EXPECT_EQ(flurry->calls.size(), 1u);
}

TEST_F(AnalyticsServiceTest, EventsAndPropertiesReachFlurryOnly) {
    AnalyticsService::Initialize({{"FlurryApiKey", std::string("ABCDEFGHIJ0123456789")}});
    firebase->pending(FirebaseDependencyStatus::Available);
    AnalyticsService::LogEvent("lvl_Enter", {{"Level", "0007"}, {"IngameType", "Normal"}});
    AnalyticsService::LogEvent("chk_TestLog");
    AnalyticsService::SetProperty("CreateVersion", "1.0.0");
    AnalyticsService::LogPayment("title", "product", 1, 0.99, "USD", "t1", {});
    AnalyticsService::SetAge(30);

    // The recorder follows the container's order, so IngameType comes before Level although Level
    // was passed first. The event without parameters gains the application version set in SetUp,
    // while LogPayment and SetAge leave no line.
    EXPECT_EQ(flurry->calls, (std::vector<std::string>{
                                 "start ABCDEFGHIJ0123456789", "event lvl_Enter IngameType=Normal Level=0007",
                                 "event chk_TestLog Version=1.2.3", "property CreateVersion=1.0.0"}));
    EXPECT_EQ(firebase->calls, (std::vector<std::string>{"loglevel", "collection on"}));
}

TEST_F(AnalyticsServiceTest, FirebaseKeepsTheUserAndSwitchesCollectionOnOnlyWhenAvailable) {
    AnalyticsService::Initialize();
    AnalyticsService::InitializeUser("n123");
    EXPECT_FALSE(FirebaseObject().IsCollectionEnabled());
    EXPECT_EQ(FirebaseObject().UserId(), "n123");

    firebase->pending(FirebaseDependencyStatus::Unavailable);
    EXPECT_FALSE(FirebaseObject().IsCollectionEnabled());

    // An Unavailable answer is not final: a later Available still switches collection on. The
    // second Available must not add another "collection on" line.
    firebase->pending(FirebaseDependencyStatus::Available);
    firebase->pending(FirebaseDependencyStatus::Available);
    EXPECT_TRUE(FirebaseObject().IsCollectionEnabled());
    EXPECT_EQ(firebase->calls, (std::vector<std::string>{"loglevel", "collection on"}));
}

TEST_F(AnalyticsServiceTest, LateFirebaseAnswerAfterReleaseIsDropped) {
    AnalyticsService::Initialize();
    // The copy plays an answer already under way; when it arrives after Release, no "collection
    // on" may follow.
    auto pending = firebase->pending;
    AnalyticsService::Release();
    pending(FirebaseDependencyStatus::Available);
    EXPECT_EQ(firebase->calls, (std::vector<std::string>{"loglevel"}));
}

TEST_F(AnalyticsServiceTest, WithoutBackEndsEverythingIsQuietlyDropped) {
    AnalyticsService::UseBackEnds({});
    AnalyticsService::Initialize();
    AnalyticsService::LogEvent("usr_Login", {});
    AnalyticsService::InitializeUser("n1");
    // An empty set of back ends still counts as initialized, so callers need no special case.
    EXPECT_TRUE(AnalyticsService::IsInitialized());
}

}  // namespace
}  // namespace kx

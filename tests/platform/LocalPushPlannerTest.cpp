/*
 * Plans local notifications from a fake clock and a fake player state, then reads back what the
 * recording plugin holds. ScheduleAll takes the state from the source, turns times of day into
 * delays from now and passes the plans on through the push service. Earlier plans are removed as
 * well, but only when the source is ready and has a user id. The source, service and plugin are
 * set statically, so the fixture takes them back after each test.
 */
#include "platform/push/LocalPushPlanner.h"

#include <gtest/gtest.h>

#include "engine/FakeClock.h"
#include "platform/push/AndroidNotificationScheduler.h"
#include "platform/push/LocalPushService.h"
#include "platform/push/RecordedNotificationPlugin.h"
#include "tests/platform/support/FakeTranslations.h"

namespace kx {
namespace {

using namespace std::chrono_literals;

// The defaults describe a player with an account, past the daily reward level (10 against 5) and
// with push on. Zero seconds for buildings and gold plan nothing, which leaves the three timed
// pushes.
struct FakePushSource : ILocalPushSource {
    bool ready = true;
    bool userId = true;
    bool pushOn = true;
    int32_t bestClear = 10;
    int32_t dailyStart = 5;
    int64_t freeBuildingSeconds = 0;
    int64_t goldSeconds = 0;
    bool IsReady() const override { return ready; }
    bool HasUserId() const override { return userId; }
    bool IsPushOptionOn() const override { return pushOn; }
    int32_t GetBestClearLevel() const override { return bestClear; }
    int32_t GetDailyRewardStartStageLevel() const override { return dailyStart; }
    int64_t GetSecondsUntilFreeBuildingFull() const override { return freeBuildingSeconds; }
    int64_t GetSecondsUntilAllBuildingGoldFull() const override { return goldSeconds; }
};

class LocalPushPlannerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Chosen before Initialize, so that the service starts with the recording plugin.
        LocalPushService::UsePlugin(plugin);
        LocalPushService::Initialize();
        LocalPushPlanner::SetSource(source);
    }
    void TearDown() override {
        // The planner lets go of the source before the service behind it is released.
        LocalPushPlanner::SetSource(nullptr);
        LocalPushService::Release();
        LocalPushService::UsePlugin(nullptr);
    }
    // The day is fixed, so only the time of day changes what is planned.
    void PauseAt(int hour, int minute) { clock.SetUtcNow(engine::FakeClock::Utc(2024, 5, 10, hour, minute)); }
    std::vector<std::string> PlannedTexts() const {
        std::vector<std::string> texts;
        // Keeps the order of planning, so comparing the texts checks the order as well.
        for (const auto& planned : plugin->Planned()) {
            texts.push_back(planned.Text);
        }
        return texts;
    }

    engine::FakeClock clock;
    test::FakeTranslations translations;
    std::shared_ptr<RecordedNotificationPlugin> plugin = std::make_shared<RecordedNotificationPlugin>();
    std::shared_ptr<FakePushSource> source = std::make_shared<FakePushSource>();
};

TEST_F(LocalPushPlannerTest, PlansTheTimedKindsWithTitleAndDelays) {
    PauseAt(12, 0);
    LocalPushPlanner::ScheduleAll();

    ASSERT_EQ(PlannedTexts(), (std::vector<std::string>{"T664322", "T664578", "T665346"}));
    EXPECT_EQ(plugin->Planned()[0].Title, "T628738");
    // Twelve hours to midnight and nine more make 21. The evening push is at 19:00 today, 7 hours
    // away, and the third adds three days to that: 7 + 72 = 79.
    EXPECT_EQ(plugin->Planned()[0].Delay, 21h);  // tomorrow 09:00
    EXPECT_EQ(plugin->Planned()[1].Delay, 7h);
    EXPECT_EQ(plugin->Planned()[2].Delay, 79h);  // 19:00 three days on
    EXPECT_EQ(plugin->Planned()[0].IconKind, 3);
}

TEST_F(LocalPushPlannerTest, MorningTextForBeginnersBelowDailyRewardLevel) {
    PauseAt(12, 0);
    // One below the daily reward level of 5, which swaps the morning text but keeps its place at
    // the front.
    source->bestClear = 4;
    LocalPushPlanner::ScheduleAll();
    EXPECT_EQ(PlannedTexts().front(), "T664066");
}

TEST_F(LocalPushPlannerTest, SkipsKindsTooCloseOrAtNight) {
    PauseAt(8, 58);                                    // morning two minutes away
    // 08:58 plus 18 hours and 2 minutes is 03:00, which lies in the night.
    source->freeBuildingSeconds = 18 * 3600 + 2 * 60;  // full at 03:00
    // The limit itself still counts as too close, so a push needs more than 300 seconds.
    source->goldSeconds = 300;                         // exactly five minutes
    LocalPushPlanner::ScheduleAll();
    EXPECT_EQ(PlannedTexts(), (std::vector<std::string>{"T664578", "T665346"}));
}

TEST_F(LocalPushPlannerTest, RefillsAndGoldStoresArePlannedInTheDay) {
    PauseAt(12, 0);
    // One and two hours from noon are 13:00 and 14:00, both in the day. These plans follow the
    // three timed ones, at positions 3 and 4.
    source->freeBuildingSeconds = 3600;
    source->goldSeconds = 7200;
    LocalPushPlanner::ScheduleAll();
    // An ASSERT, because the positions read below would lie past the end of a shorter list.
    ASSERT_EQ(plugin->Planned().size(), 5u);
    EXPECT_EQ(plugin->Planned()[3].Delay, 1h);
    EXPECT_EQ(plugin->Planned()[4].Text, "T665090");
}

TEST_F(LocalPushPlannerTest, PushOffStillCancelsEarlierPlans) {
    PauseAt(12, 0);
    LocalPushPlanner::ScheduleAll();
    // Turning push off has to do more than stop new plans: the three made before would still be
    // shown if they stayed.
    source->pushOn = false;
    LocalPushPlanner::ScheduleAll();
    EXPECT_TRUE(plugin->Planned().empty());
}

TEST_F(LocalPushPlannerTest, WithoutAccountNeitherCancelsNorPlans) {
    PauseAt(12, 0);
    LocalPushPlanner::ScheduleAll();
    for (auto change :
         {+[](FakePushSource& s) { s.userId = false; }, +[](FakePushSource& s) { s.ready = false; }}) {
        // Put back after each round, so the missing user id and the source that is not ready are
        // tested one at a time.
        FakePushSource saved = *source;
        change(*source);
        LocalPushPlanner::CancelAll();
        LocalPushPlanner::ScheduleAll();
        EXPECT_EQ(plugin->Planned().size(), 3u);
        *source = saved;
    }
}

TEST(LocalPushServiceTest, WithoutSchedulerEveryCallDoesNothing) {
    // Leaves the service without a scheduler, so the calls below have nothing to pass their work
    // to and must simply return.
    LocalPushService::Release();
    LocalPushService::Schedule(1, "a", "b", 0, 1000);
    LocalPushService::CancelAll();
    LocalPushService::CancelAllDisplayed();
    EXPECT_EQ(LocalPushService::Scheduler(), nullptr);
}

TEST(AndroidNotificationSchedulerTest, SwallowsCancelErrorsOfThePlugin) {
    class Failing final : public INotificationPlugin {
    public:
        void SendNotification(const PlannedNotification&) override {}
        // Plays a plugin that throws on cancel; the scheduler has to stop the exception before it
        // reaches its caller.
        void CancelAllNotifications() override { throw std::runtime_error("nothing planned"); }
        void ClearShownNotifications() override {}
    };
    AndroidNotificationScheduler scheduler(std::make_shared<Failing>());
    EXPECT_NO_THROW(scheduler.CancelAll());
}

}  // namespace
}  // namespace kx

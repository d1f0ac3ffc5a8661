/*
 * Checks the yes-or-no decisions of GameUtil about ads and rating requests, and the list of items
 * shown for a reward. Their inputs are spread over several places: the stored preferences, the
 * option store, the saved user, the player state and the contents table. The tests set these
 * directly and give times as ticks relative to now, so a case reads as a number of hours ago. Two
 * tests also take a singleton away and must put it back before they end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/singleton/SingletonHelper.h"
#include "foundation/time/TimeHelper.h"
#include "localserver/options/OptionStore.h"
#include "localserver/prefs/AppStatePrefs.h"
#include "localserver/prefs/PrefsStore.h"
#include "localserver/rules/GameUtil.h"
#include "tests/localserver/RulesTestSupport.h"

namespace kx::test {
namespace {

// A tick is 100 nanoseconds, ten million to a second, so an hour is 36,000,000,000 ticks.
constexpr int64_t kTicksPerHour = 3600LL * 10'000'000LL;

// Negative hours give a time in the future. The offset is cut to whole ticks, and 48 hours
// converts exactly, so the boundary case is not blurred by rounding.
int64_t TicksHoursAgo(double hours) {
    return TimeHelper::SecondsToTicks(TimeHelper::GetUtcNowSeconds()) -
           static_cast<int64_t>(hours * kTicksPerHour);
}

class GameUtilDecisionsTest : public RulesFixture {
protected:
    GameUtilDecisionsTest() {
        tables.contents.AppEvaluateFirstShowClearStageLevel = 5;
        tables.contents.AppEvaluateAfterShowDelayHour = 24;
        SingletonHelper<OptionStore>::SetInstance(&options);
    }
    // The option store is a member of this fixture, so the singleton must stop pointing at it
    // before it is destroyed.
    ~GameUtilDecisionsTest() override { SingletonHelper<OptionStore>::SetInstance(nullptr); }

    OptionStore options;
};

TEST_F(GameUtilDecisionsTest, TheAdsCooldownIsOverAfter48WholeHoursAndNeverAfterTheOncePurchase) {
    struct Case {
        const char* stored;  // the ads time as stored
        bool oncePurchase;
        bool expected;
    };
    // The cases keep plain character pointers into these strings, so the strings need names and
    // must outlive the loop.
    const std::string justUnder = std::to_string(TicksHoursAgo(47.99));
    const std::string exactly = std::to_string(TicksHoursAgo(48));
    const std::string future = std::to_string(TicksHoursAgo(-100));
    // 47.99 hours is 36 seconds short of the limit. A time that cannot be read as a number counts
    // as over, a future one does not, and the once purchase wins even when 48 hours have passed.
    for (const Case& c : {Case{justUnder.c_str(), false, false}, Case{exactly.c_str(), false, true},
                          Case{future.c_str(), false, false}, Case{"not a number", false, true},
                          Case{exactly.c_str(), true, false}}) {
        PrefsStore::SetString(AppStatePrefs::kAdsTimeKey, c.stored);
        savedUser().OnlyonePurchase01 = c.oncePurchase ? 1 : 0;
        EXPECT_EQ(GameUtil::IsAdsCooldownOver(), c.expected) << c.stored << (c.oncePurchase ? " bought" : "");
    }
}

TEST_F(GameUtilDecisionsTest, TheRatingRequestFollowsTheStoredShowType) {
    struct Case {
        const char* name;
        int32_t showType;
        double hoursSinceCheckStart;
        int32_t bestClear;
        bool rated;
        bool expected;
    };
    // The first show needs clear level 5; the after show needs that level and 24 hours. The rated
    // case uses type 3, which would otherwise answer true, so the rating alone explains its false.
    const Case cases[] = {
        {"first show below the level", 0, 0, 4, false, false},
        {"first show at the level", 0, 0, 5, false, true},
        {"after show too early", 1, 23.9, 9, false, false},
        {"after show after the delay", 1, 24, 9, false, true},
        {"after show below the level", 1, 100, 4, false, false},
        {"never again", 2, 100, 9, false, false},
        {"an unknown show type", 3, 0, 0, false, true},
        {"already rated", 3, 0, 9, true, false},
    };
    for (const Case& c : cases) {
        options.SetAppEvaluateOption(static_cast<AppEvaluateShowType>(c.showType),
                                     std::to_string(TicksHoursAgo(c.hoursSinceCheckStart)));
        // The level is read from the player state but the rating from the saved user, so each has
        // to be set in its own place.
        state().BestNormalClearLevel = c.bestClear;
        savedUser().AppEvaluation = c.rated ? 1 : 0;
        EXPECT_EQ(GameUtil::ShouldShowAppEvaluate(), c.expected) << c.name;
    }
}

TEST_F(GameUtilDecisionsTest, AnEmptyCheckStartCountsFromTheBeginningOfTime) {
    options.SetAppEvaluateOption(AppEvaluateShowType::AfterShow, "");
    state().BestNormalClearLevel = 5;
    EXPECT_TRUE(GameUtil::ShouldShowAppEvaluate());
}

TEST_F(GameUtilDecisionsTest, WithoutTheContentsTableTheFirstShowIsNeverReady) {
    state().BestNormalClearLevel = 100;
    // Level 100 is far above the required 5, so the missing table is what makes the answer false.
    // Once the table is back, the same level is enough.
    SingletonHelper<KXContentsCommonCategory>::SetInstance(nullptr);
    EXPECT_FALSE(GameUtil::IsAppEvaluateFirstShowReady());
    EXPECT_FALSE(GameUtil::ShouldShowAppEvaluate());
    SingletonHelper<KXContentsCommonCategory>::SetInstance(&tables.contents);
    EXPECT_TRUE(GameUtil::IsAppEvaluateFirstShowReady());
}

TEST_F(GameUtilDecisionsTest, ARewardShowsItsNonZeroAmountsInAFixedOrder) {
    GrantedRewardInfo reward;
    reward.AddGold = 0;
    reward.AddMaterial = 30;
    reward.AddFreeMakeBuildingMaxBonusCount = 2;
    reward.AddRuneCount01 = 1;
    reward.AddRuneCount02 = -1;
    reward.AddRuneCount03 = 3;
    // Six amounts are set and three are shown. Gold is 0, the second rune is negative and the
    // bonus count has no entry, which leaves material, the first rune and the third.
    const std::vector<ItemGetDisplayEntry> entries = GameUtil::BuildItemGetEntries(&reward);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].itemId, kMaterialItem);
    EXPECT_EQ(entries[0].count, 30);
    EXPECT_EQ(entries[1].itemId, kRune1);
    EXPECT_EQ(entries[1].count, 1);
    EXPECT_EQ(entries[2].itemId, kRune1 + 2);
    EXPECT_EQ(entries[2].count, 3);

    EXPECT_TRUE(GameUtil::BuildItemGetEntries(nullptr).empty());
    UserDataStore::Instance()->Release();
    UserDataStore::Destroy();
    EXPECT_TRUE(GameUtil::BuildItemGetEntries(&reward).empty()) << "without the player state";
    // Builds the store again so that whatever runs after this check finds one. References to the
    // old player state must not be used past the Destroy call.
    UserDataStore::Create().Init();
}

}  // namespace
}  // namespace kx::test

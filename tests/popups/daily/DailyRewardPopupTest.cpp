/*
 * Runs the daily reward popup against the local server, with a small reward table and a clock that
 * the tests move by hand. The fixture puts its own tables into the singletons, creates an account
 * and logs in, then each test opens the popup, taps or presses back, and compares cell states and
 * saved gold. Day indices count from 0 while the table's days count from 1, so DayIndex 1 is the
 * day worth 200 gold. Time passes for the server in two steps, first the clock and then
 * UpdateDailyContents.
 */
#include "popups/daily/KXPopup_DailyReward.h"

#include <gtest/gtest.h>

#include "app/core/GameConstants.h"
#include "engine/FakeClock.h"
#include "engine/PlayerPrefs.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/server/ServerRequestApi.h"
#include "localserver/state/UserDataStore.h"
#include "popups/core/helper/PopupHelper.h"
#include "popups/daily/DailyRewardTemplate.h"
#include "tables/records/ContentsRecords.h"
#include "tables/records/EventRecords.h"
#include "tables/records/ItemRecords.h"
#include "tables/records/RewardDropRecords.h"

#include "engine/ui/sdl/PlaceholderImage.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/popups/core/PopupFixture.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using CellState = KXUIDailyRewardItemObject::DailyRewardCellState;
constexpr uint32_t kGoldItem = 9001;
constexpr uint32_t kMaterialItem = 9002;

// A seven-day cycle whose day n grants 100 * n gold (day 3 grants one material, day 5 nothing), over a
// player in a fresh data folder on a fake clock.
class DailyRewardPopupTest : public testing::PopupFixture {
protected:
    // Noon leaves room to move an hour ahead and still be on the same date.
    DailyRewardPopupTest() : clock(engine::FakeClock::Utc(2024, 5, 1, 12)) {}

    void SetUp() override {
        PopupFixture::SetUp();
        DailyRewardTemplate::Register();
        AddItem(std::make_unique<KXItemData_Gold>(), kGoldItem);
        AddItem(std::make_unique<KXItemData_Material>(), kMaterialItem);
        GameConstants::GoldItemUID = kGoldItem;
        GameConstants::MaterialItemUID = kMaterialItem;
        // Drops get the ids 501 to 507. Day 2 gives 200 gold, day 3 one material, day 5 a count of
        // 0 and day 7 gives 700 gold.
        for (int day = 1; day <= 7; ++day) {
            const uint32_t drop = 500 + day;
            AddDrop(drop, day == 3 ? kMaterialItem : kGoldItem, day == 3 ? 1 : day == 5 ? 0 : 100 * day);
            auto row = std::make_unique<KXDailyRewardData>();
            row->RewardID = drop;
            daily.RewardList.push_back(std::move(row));
        }
        // The singletons now point at members of this fixture, which is why TearDown has to set
        // them back to null before the members are destroyed.
        SingletonHelper<KXContentsCommonCategory>::SetInstance(&contents);
        SingletonHelper<KXItemCategory>::SetInstance(&items);
        SingletonHelper<KXRewardDropCategory>::SetInstance(&drops);
        SingletonHelper<KXDailyRewardCategory>::SetInstance(&daily);
        // Preferences are switched to memory before the save and the server start, so nothing that
        // follows works on stored ones.
        engine::PlayerPrefs::UseMemory();
        LocalSaveManager::Get().Init(folder.Path());
        LocalSaveManager::Get().ResetData();
        UserDataStore::Create().Init();
        // The login is sent from the answer to the account creation, so it can't run before that
        // answer has come.
        ServerRequestApi::CreateAccount([](ServerPacket&) { ServerRequestApi::Login(nullptr); });
        ServerRequestApi::UpdateDailyContents(nullptr);
    }
    void TearDown() override {
        // The shower is static and may hold references to a finished test's local variables, so it
        // is dropped first.
        KXPopup_DailyReward::SetRewardedAdShower(nullptr);
        UserDataStore::Instance()->Release();
        UserDataStore::Destroy();
        LocalSaveManager::Get().ResetData();
        SingletonHelper<KXContentsCommonCategory>::SetInstance(nullptr);
        SingletonHelper<KXItemCategory>::SetInstance(nullptr);
        SingletonHelper<KXRewardDropCategory>::SetInstance(nullptr);
        SingletonHelper<KXDailyRewardCategory>::SetInstance(nullptr);
        PopupFixture::TearDown();
    }

    void AddItem(std::unique_ptr<KXItemData> item, uint32_t uid) {
        // The id and the icon name are written before the insert, because the item is moved away
        // there.
        item->UID = uid;
        item->IconSprite = "icon_" + std::to_string(uid);
        items.Datas.Insert(uid, std::move(item));
    }
    // Builds a drop with one group holding one entry. The minimum and maximum count are equal, so
    // the amount is fixed and the tests can expect exact gold.
    void AddDrop(uint32_t uid, uint32_t item, int32_t count) {
        auto drop = std::make_unique<KXRewardDropAssign>();
        drop->UID = uid;
        auto group = std::make_unique<KXRewardDropAssignItemGroup>();
        auto entry = std::make_unique<KXRewardDropAssignItem>();
        entry->ItemRefUID = item;
        entry->Rate = 1;
        entry->MinCount = count;
        entry->MaxCount = count;
        group->Datas.push_back(std::move(entry));
        drop->Datas.push_back(std::move(group));
        drops.Datas.Insert(uid, std::move(drop));
    }

    // As the field does: receive mode when today's reward may be taken, else the view of the next day.
    KXPopup_DailyReward* Open() {
        const bool canTake = LocalUserDataRules::CanGetDailyReward();
        const int32_t today = LocalUserDataRules::GetTodayDailyRewardIndex();
        // A reward that can be taken shows today's index. Otherwise an accepted reward moves the
        // view one day on, and the remainder wraps the cycle: index 0 accepted gives 1, index 6
        // accepted gives 7 % 7 = 0. If nothing was accepted, the index stays on today.
        const int32_t day =
            canTake ? today : (today + (LocalUserDataRules::IsDailyRewardAccepted() ? 1 : 0)) % 7;
        PopupHelper::ShowDailyRewardConfirmUI(day, canTake, [this] { ++closedCount; });
        Settle();
        auto* popup = PopupHelper::GetPopup<KXPopup_DailyReward>(PopupKind::DailyReward);
        // A popup object can exist without being on screen, so a hidden one is reported as null
        // too. Callers that assert on the result therefore also check that it was shown.
        return popup != nullptr && popup->IsShow() ? popup : nullptr;
    }
    // The states come in cell order, so element 0 is day 1 and element 6 is day 7.
    static std::vector<CellState> States(const KXPopup_DailyReward& popup) {
        std::vector<CellState> states;
        for (const auto& cell : popup.m_DailyRewardItemObjectList) {
            states.push_back(cell->State());
        }
        return states;
    }
    void NextDay() {
        // The clock moves before the update, so that the server works out the day from the new
        // time.
        clock.Advance(std::chrono::hours(24));
        ServerRequestApi::UpdateDailyContents(nullptr);
    }
    // Read from the saved account and not from the popup, so it shows what was really granted.
    int64_t Gold() const { return LocalSaveManager::Get().GetAccount().UserData.Gold; }

    testsupport::TempFolder folder;
    engine::FakeClock clock;
    KXContentsCommonCategory contents;
    KXItemCategory items;
    KXRewardDropCategory drops;
    KXDailyRewardCategory daily;
    // Raised by the callback that Open passes along, so it counts closings of popups opened
    // through Open.
    int closedCount = 0;
};

// Claims through the normal button, checks that the popup turns from receive mode to view mode,
// then asks the server directly for a second claim on the same day.
TEST_F(DailyRewardPopupTest, ReceiveModeTakesTodaysRewardOnceAndMovesTheHighlight) {
    KXPopup_DailyReward* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->m_CloseButton->IsActiveSelf());
    EXPECT_TRUE(popup->m_ConfirmButton->IsActiveSelf());
    // TomorrowReward is the highlighted state. In receive mode it sits on the day that can be
    // taken now, and after the claim it moves to the next cell.
    EXPECT_EQ(States(*popup)[0], CellState::TomorrowReward);
    // The tests compare gold with the amount held before the tap, so they don't depend on what a
    // new account starts with.
    const int64_t before = Gold();

    Tap(&popup->m_NormalRewardButton->GetNode());
    EXPECT_EQ(Gold(), before + 100);
    EXPECT_TRUE(popup->m_CloseButton->IsActiveSelf()) << "view mode after the claim";
    EXPECT_FALSE(popup->m_ConfirmButton->IsActiveSelf());
    EXPECT_EQ(States(*popup)[0], CellState::AlreadyGetReward);
    EXPECT_EQ(States(*popup)[1], CellState::TomorrowReward);
    ASSERT_EQ(popup->LastEntries().size(), 1u);

    // The same day again: the server refuses, nothing more is granted.
    std::optional<bool> again;
    // This goes past the popup, whose confirm button is already hidden. The optional keeps "no
    // answer" apart from "refused": an empty one is not equal to false, so a callback that never
    // ran would fail the next check.
    ServerRequestApi::GetDailyReward(false, [&](ServerPacket& p) { again = p.IsSuccess; });
    EXPECT_EQ(again, false);
    EXPECT_EQ(Gold(), before + 100);
}

TEST_F(DailyRewardPopupTest, BeforeTheDayBoundaryThePopupOnlyShowsAndAfterItTheNextDayIsTaken) {
    Tap(&Open()->m_NormalRewardButton->GetNode());
    PopupHelper::CloseAllPopups();
    // From 12:00 to 13:00 on the same date, so the update must not open a new day.
    clock.Advance(std::chrono::hours(1));
    ServerRequestApi::UpdateDailyContents(nullptr);
    KXPopup_DailyReward* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->m_CloseButton->IsActiveSelf()) << "view mode: nothing to take yet";
    EXPECT_EQ(popup->Data()->DayIndex, 1);
    PopupHelper::CloseAllPopups();

    // The clock now reads 13:00 on the following day. The index stays 1 as in the view before, but
    // this time the popup opens in receive mode.
    NextDay();
    popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->m_ConfirmButton->IsActiveSelf());
    EXPECT_EQ(popup->Data()->DayIndex, 1);
    const int64_t before = Gold();
    Tap(&popup->m_NormalRewardButton->GetNode());
    // Index 1 is day 2, worth 100 * 2 gold.
    EXPECT_EQ(Gold(), before + 200);
}

TEST_F(DailyRewardPopupTest, TheDoubledClaimNeedsTheWholeAd) {
    std::function<void(bool)> adAnswer;
    KXPopup_DailyReward::SetRewardedAdShower([&](std::function<void(bool)> answer) { adAnswer = answer; });
    KXPopup_DailyReward* popup = Open();
    const int64_t before = Gold();
    Tap(&popup->m_AdsRewardButton->GetNode());
    ASSERT_TRUE(adAnswer);
    adAnswer(false);
    EXPECT_EQ(Gold(), before) << "an ad closed early sends nothing";
    // The failed ad leaves the popup in receive mode, which is what allows the second attempt
    // below.
    EXPECT_TRUE(popup->m_ConfirmButton->IsActiveSelf());

    Tap(&popup->m_AdsRewardButton->GetNode());
    adAnswer(true);
    // Day 1 is worth 100 gold, so the doubled claim adds 200.
    EXPECT_EQ(Gold(), before + 200);
}

// The first press claims 100 gold and leaves the popup open in view mode. Only the second press
// closes it, and the close callback must then have run exactly once.
TEST_F(DailyRewardPopupTest, TheBackKeyInReceiveModeTakesTheRewardInsteadOfClosing) {
    KXPopup_DailyReward* popup = Open();
    const int64_t before = Gold();
    PressBack();
    EXPECT_EQ(Gold(), before + 100);
    EXPECT_TRUE(popup->IsShow());
    PressBack();
    Settle();
    EXPECT_FALSE(popup->IsShow());
    EXPECT_EQ(closedCount, 1);
}

TEST_F(DailyRewardPopupTest, AfterTheLastDayOfTheCycleTheFirstIsHighlighted) {
    // The save is edited directly instead of playing seven days. Index 6 with its reward accepted
    // makes Open ask for index 0.
    LocalSaveManager::Get().GetAccount().OnlyClientData.TodayDailyRewardIdx = 6;
    LocalSaveManager::Get().GetAccount().OnlyClientData.DailyRewardAccepted = true;
    KXPopup_DailyReward* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Data()->DayIndex, 0);
    EXPECT_EQ(States(*popup)[0], CellState::TomorrowReward);
    // The new cycle starts clean: the last day is shown as an ordinary day and no longer as taken.
    EXPECT_EQ(States(*popup)[6], CellState::OtherDay);
}

// How a day's count reads.
struct CountCase {
    // Counted from 1, so the cell is found at day - 1.
    int day;
    bool enabled;
    const char* text;
};

TEST_F(DailyRewardPopupTest, CountsReadAsBigNumbersOneAsXOneAndNoneAsNothing) {
    KXPopup_DailyReward* popup = Open();
    ASSERT_NE(popup, nullptr);
    for (const CountCase& c :
         {CountCase{2, true, "200"}, CountCase{3, true, "x 1"}, CountCase{5, false, ""}}) {
        const auto* label = popup->m_DailyRewardItemObjectList[c.day - 1]->m_RewardCount.Get();
        EXPECT_EQ(label->IsEnabled(), c.enabled) << "day " << c.day;
        // A disabled label prints nothing, so whatever text it still holds doesn't matter and
        // isn't compared.
        if (c.enabled) {
            EXPECT_EQ(label->GetText(), c.text) << "day " << c.day;
        }
    }
    EXPECT_EQ(popup->m_DailyRewardItemObjectList[0]->m_DayLabel->GetText(), "text663298");
}

TEST_F(DailyRewardPopupTest, ADayOutsideTheCellsIsNotShown) {
    // The seven cells have the indices 0 to 6, which makes 7 the first value outside. The request
    // must leave no popup on screen.
    PopupHelper::ShowDailyRewardConfirmUI(7, false, nullptr);
    Settle();
    EXPECT_FALSE(PopupHelper::IsPopupShown(PopupKind::DailyReward));
}

// The claimed day wears its check mark and the next day its highlight, as drawn by the software renderer.
TEST_F(DailyRewardPopupTest, TheScreenshotShowsTheTakenDayCheckedAndTheNextDayHighlighted) {
    Tap(&Open()->m_NormalRewardButton->GetNode());
    const std::filesystem::path path =
        engine::ui::testsupport::ScreenPicture::OutputFolder() / "popup-daily-reward.png";
    const engine::ui::testsupport::ScreenPicture picture =
        engine::ui::testsupport::ScreenPicture::Shoot(path);
    // Without a picture the pixel checks below would have nothing to read, so the test stops here.
    ASSERT_TRUE(picture);
    // World points (one UI unit per pixel, origin at the centre) and the sprite expected there.
    const auto expectSprite = [&](float x, float y, const std::string& sprite, const char* what) {
        const engine::ui::Color seen = picture.At(x, y);
        const engine::ui::Color expected = engine::ui::sdl::PlaceholderImage::ColorOf(sprite);
        // Each channel may differ by three steps of an 8-bit colour, which allows for rounding
        // while drawing and reading back.
        EXPECT_NEAR(seen.r, expected.r, 3 / 255.0f) << what;
        EXPECT_NEAR(seen.g, expected.g, 3 / 255.0f) << what;
        EXPECT_NEAR(seen.b, expected.b, 3 / 255.0f) << what;
    };
    expectSprite(-255, 200, "daily_check", "day 1 is checked");
    // The sum gives x = -151. It starts at -75 and goes left by 70 and then 6 more, to land on the
    // rim instead of the cell's inside. Day 3 is read at 75 - 55 = 20, away from the middle of its
    // cell.
    expectSprite(-75 - 70 - 6, 200, "daily_bg_today", "day 2's highlighted rim");
    expectSprite(75 - 55, 200, "daily_bg", "day 3 is a plain later day");
}

}  // namespace
}  // namespace kx

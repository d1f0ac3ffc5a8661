/*
 * Plays the achievement popup against the local server and a fresh save. SetUp fills small tables,
 * publishes them as singletons and logs a new account in; the tests then write progress straight
 * into the account's user data, refresh the popup and tap its rows. A claim travels from the row's
 * button through the server to the account's gold and opens the result popup. The tables are
 * members of the fixture, so the singletons must be cleared before it goes away.
 */
#include "popups/achievement/KXPopup_Achievement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/core/GameConstants.h"
#include "engine/PlayerPrefs.h"
#include "field/popups/FieldPopupTemplates.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/server/ServerRequestApi.h"
#include "localserver/state/UserDataStore.h"
#include "popups/achievement/AchievementTemplates.h"
#include "popups/core/helper/PopupHelper.h"
#include "tables/records/AchievementRecords.h"
#include "tables/records/ContentsRecords.h"
#include "tables/records/ItemRecords.h"
#include "tables/records/RewardDropRecords.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/popups/core/PopupFixture.h"
#include "tests/support/TempFolder.h"
#include "uikit/tutorial/KXTutorialFocusObject.h"

namespace kx {
namespace {

constexpr uint32_t kGoldItem = 9001;
constexpr uint32_t kConsumeItem = 8001;
constexpr uint32_t kGoldAchievement = 700;
constexpr uint32_t kClearAchievement = 710;

// Two achievements: collected gold (steps of 100 and 500, each paying 50 gold) and cleared stages (one
// step of 3, paying one consumable).
class AchievementPopupTest : public testing::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        AchievementTemplates::RegisterAll();
        FieldPopupTemplates::RegisterAll();
        AddItem(std::make_unique<KXItemData_Gold>(), kGoldItem);
        AddItem(std::make_unique<KXItemData_Consume>(), kConsumeItem);
        GameConstants::GoldItemUID = kGoldItem;
        GameConstants::ConsumeItemUIDs = {kConsumeItem};
        // Both gold steps share drop 600, so a claim of either pays 50 gold. Drop 601 pays one
        // consumable.
        AddDrop(600, kGoldItem, 50);
        AddDrop(601, kConsumeItem, 1);
        AddAchievement(kGoldAchievement, AchievementType::AccumGold, 2, {{701, 100, 600}, {702, 500, 600}});
        AddAchievement(kClearAchievement, AchievementType::ClearNormalModeCount, 1, {{711, 3, 601}});
        SingletonHelper<KXContentsCommonCategory>::SetInstance(&contents);
        SingletonHelper<KXItemCategory>::SetInstance(&items);
        SingletonHelper<KXRewardDropCategory>::SetInstance(&drops);
        SingletonHelper<KXAchievementCategory>::SetInstance(&achievements);
        // Preferences stay in memory and the save goes to a temporary folder, so no run sees what
        // another one stored.
        engine::PlayerPrefs::UseMemory();
        LocalSaveManager::Get().Init(folder.Path());
        LocalSaveManager::Get().ResetData();
        UserDataStore::Create().Init();
        // The login is sent from the answer to the account request, so it can't run ahead of the
        // account's creation.
        ServerRequestApi::CreateAccount([](ServerPacket&) { ServerRequestApi::Login(nullptr); });
    }
    void TearDown() override {
        // The popups close while the tables, the user data and the save they show are still there.
        PopupHelper::CloseAllPopups();
        manager->Release();
        UserDataStore::Instance()->Release();
        UserDataStore::Destroy();
        LocalSaveManager::Get().ResetData();
        // These singletons point at members of this fixture; left set, they would dangle once the
        // test object is destroyed.
        SingletonHelper<KXContentsCommonCategory>::SetInstance(nullptr);
        SingletonHelper<KXItemCategory>::SetInstance(nullptr);
        SingletonHelper<KXRewardDropCategory>::SetInstance(nullptr);
        SingletonHelper<KXAchievementCategory>::SetInstance(nullptr);
        PopupFixture::TearDown();
    }

    struct Step {
        uint32_t uid;
        int64_t goal;
        uint32_t reward;
    };
    // Adds one achievement whose steps are claimed in the order given. The placeholder in the
    // description is filled with the current step's goal, so step 701 reads "Reach 100" and step
    // 702 "Reach 500".
    void AddAchievement(uint32_t uid, AchievementType type, int32_t order, const std::vector<Step>& steps) {
        auto row = std::make_unique<KXAchievementData>();
        row->UID = uid;
        row->AchievementType = type;
        row->UIOrder = order;
        row->Description = "Reach {0}";
        for (const Step& s : steps) {
            auto step = std::make_unique<KXAchievementItemData>();
            step->UID = s.uid;
            step->GoalValue01 = s.goal;
            step->RewardID = s.reward;
            row->AchievementItemDatas.push_back(std::move(step));
        }
        achievements.Datas.Insert(uid, std::move(row));
    }
    void AddItem(std::unique_ptr<KXItemData> item, uint32_t uid) {
        item->UID = uid;
        item->IconSprite = "icon_" + std::to_string(uid);
        items.Datas.Insert(uid, std::move(item));
    }
    // A drop with one group and one entry, and the same minimum and maximum count, leaves nothing
    // to chance: a test can expect the exact amount.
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

    // Settles before the lookup, so a test gets a popup that has finished opening and can be
    // tapped at once.
    KXPopup_Achievement* Open() {
        PopupHelper::OpenPopup(std::make_shared<KXPopup_Achievement::AchievementData>());
        Settle();
        return PopupHelper::GetPopup<KXPopup_Achievement>(PopupKind::Achievement);
    }
    // Finds a row by its achievement, as the place in the list says nothing about it. It returns a
    // reference and so has no way to report a missing row but to throw, which fails the test.
    static KXUIAchievementItemObject& Row(KXPopup_Achievement& popup, uint32_t achievement) {
        for (const auto& row : popup.m_ShopItemList->Rows()) {
            if (row->AchievementUID() == achievement) {
                return *row;
            }
        }
        throw std::runtime_error("no row");
    }
    // Joins the names of all the active groups. Comparing with "goal" thus also proves the other
    // two hidden, since two active groups would read "duringgoal" and none would read "".
    static std::string Groups(const KXUIAchievementItemObject& row) {
        return std::string(row.m_ProgressingGroup->IsActiveSelf() ? "during" : "") +
               (row.m_GetRewardGroup->IsActiveSelf() ? "goal" : "") +
               (row.m_CompleteGroup->IsActiveSelf() ? "complete" : "");
    }
    // The result popup of a claim, closed.
    void CloseResult() {
        // A failed assertion leaves only this helper; the calling test carries on.
        ASSERT_TRUE(PopupHelper::IsPopupShown(PopupKind::ItemGetResult));
        Tap(Find(manager->GetPopup(PopupKind::ItemGetResult), "Window/Buttons/OK"));
        Settle();
    }
    // A reference to the live account data. Writing to it bypasses the server, and an open popup
    // shows the change only after UpdateUIState.
    KXLocalUserData& User() { return LocalSaveManager::Get().GetAccount().UserData; }

    testsupport::TempFolder folder;
    KXContentsCommonCategory contents;
    KXItemCategory items;
    KXRewardDropCategory drops;
    KXAchievementCategory achievements;
};

// One amount of gold with the row it should give. The bar is a fraction from 0 to 1.
struct ProgressCase {
    int64_t accumGold;
    const char* countText;
    float bar;
    const char* groups;
};

TEST_F(AchievementPopupTest, ARowShowsItsStepGoalProgressAndState) {
    // 30 of 100 fills the bar to 0.3. 250 of 100 would be 2.5, so the bar stops at 1 while the
    // text keeps the true amount. The step stays at goal 100 although the gold is well past it,
    // because only a claim moves the row on.
    for (const ProgressCase& c :
         {ProgressCase{30, "30 / 100", 0.3f, "during"}, ProgressCase{250, "250 / 100", 1.0f, "goal"}}) {
        User().AccumGold = c.accumGold;
        KXPopup_Achievement* popup = Open();
        ASSERT_NE(popup, nullptr);
        const KXUIAchievementItemObject& row = Row(*popup, kGoldAchievement);
        EXPECT_EQ(row.m_DisplayLabel->GetText(), "Reach 100");
        EXPECT_EQ(row.m_CountLabel->GetText(), c.countText);
        EXPECT_FLOAT_EQ(row.m_ProgressSlider->GetValue(), c.bar);
        EXPECT_EQ(Groups(row), c.groups);
        EXPECT_EQ(row.m_RewardCountLabel->GetText(), "50");
        // Closed and settled, so that the next pass opens a new popup with the new amount.
        PopupHelper::CloseAllPopups();
        Settle();
    }
}

TEST_F(AchievementPopupTest, TappingClaimsOnlyTheStepUnderWayOnceItsGoalIsReached) {
    KXPopup_Achievement* popup = Open();
    KXUIAchievementItemObject& row = Row(*popup, kGoldAchievement);
    // 40 is short of the first goal of 100, so the tap must change neither the gold nor the open
    // popups.
    User().AccumGold = 40;
    popup->UpdateUIState(false);
    const int64_t goldBefore = User().Gold;
    Tap(&row.m_Button->GetNode());
    EXPECT_EQ(User().Gold, goldBefore) << "the goal is not reached: refused";
    EXPECT_FALSE(PopupHelper::IsPopupShown(PopupKind::ItemGetResult));

    // 120 passes the goal of 100 but not the 500 of the next step, so exactly one reward of 50 is
    // due.
    User().AccumGold = 120;
    popup->UpdateUIState(false);
    Tap(&row.m_Button->GetNode());
    EXPECT_EQ(User().Gold, goldBefore + 50);
    CloseResult();
    // The same row object is read before and after the claim: the refresh updates it in place.
    EXPECT_EQ(row.StepUID(), 702u) << "the row moved on to the next step";
    EXPECT_EQ(row.m_DisplayLabel->GetText(), "Reach 500");

    // A claim of the step already paid is refused by the server.
    std::optional<bool> again;
    // The optional keeps a refusal apart from no answer at all: an empty value would fail the
    // comparison with false just as true would.
    ServerRequestApi::GetAchievementReward(kGoldAchievement, 701,
                                           [&](ServerPacket& p) { again = p.IsSuccess; });
    EXPECT_EQ(again, false);
    EXPECT_EQ(User().Gold, goldBefore + 50);
}

TEST_F(AchievementPopupTest, ClaimingTheLastStepLeavesTheRowOnItWithTheCompleteGroup) {
    // 5 clears pass the goal of 3 before the popup opens, so the row starts out claimable with no
    // refresh.
    User().NormalLevelClearCount = 5;
    KXPopup_Achievement* popup = Open();
    KXUIAchievementItemObject& row = Row(*popup, kClearAchievement);
    EXPECT_EQ(Groups(row), "goal");
    EXPECT_FALSE(row.m_RewardCountLabel->GetNode().IsActiveSelf()) << "a consumable shows no count";
    EXPECT_EQ(row.m_RewardIconSprite->spriteName, "icon_8001");
    Tap(&row.m_Button->GetNode());
    CloseResult();
    // Step 711 is the only one, so there is no next step to move to and the row keeps showing it.
    EXPECT_EQ(row.StepUID(), 711u);
    EXPECT_EQ(Groups(row), "complete");
}

TEST_F(AchievementPopupTest, RowsFollowTheDisplayOrderAndGoldRowsCarryTheTutorialFocus) {
    KXPopup_Achievement* popup = Open();
    // The list holds the gold row first, yet its display order is 2. The order shows in the node
    // names and in the height: "001" lies above "002", although it comes second in the list.
    const auto& rows = popup->m_ShopItemList->Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->GetNode().GetName(), "002");
    EXPECT_EQ(rows[1]->GetNode().GetName(), "001");
    EXPECT_GT(rows[1]->GetNode().GetTransform().GetLocalPosition().y,
              rows[0]->GetNode().GetTransform().GetLocalPosition().y);
    const auto focus =
        KXTutorialFocusObject::FindTutorialFocusObjectListByName(KXUIAchievementItemList::kRewardFocusName);
    // Exactly one focus object for two rows: the clear-count row must not carry one, or the
    // tutorial would have two targets.
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(&focus[0]->GetNode(), &Row(*popup, kGoldAchievement).m_Button->GetNode());
}

// Compares the brightness of one point in three pictures: with the rows, with the list hidden, and
// with the result popup open. The first two prove that the rows are drawn over the window, the
// third that the popup's dimming reaches them.
TEST_F(AchievementPopupTest, TheRowsDrawOverTheWindowAndUnderTheResultOfAClaim) {
    using engine::ui::testsupport::ScreenPicture;
    KXPopup_Achievement* popup = Open();
    KXUIAchievementItemObject& row = Row(*popup, kGoldAchievement);
    User().AccumGold = 120;
    popup->UpdateUIState(false);
    Settle();
    // Left on the top row, clear of its labels and buttons and above the result's window.
    const engine::Vec3 centre = Row(*popup, kClearAchievement).GetTransform().GetPosition();
    // The point lies on the upper row while the claim is made on the other one, so the tapped
    // row's own changes don't touch it.
    const engine::ui::Vec2 point{centre.x - 270, centre.y};
    const auto brightness = [&point](const ScreenPicture& picture) {
        const engine::ui::Color c = picture.At(point.x, point.y);
        return c.r + c.g + c.b;
    };
    const ScreenPicture shown = ScreenPicture::Shoot(ScreenPicture::OutputFolder() / "achievement-list.png");
    popup->m_ShopItemList->SetActive(false);
    const ScreenPicture window =
        ScreenPicture::Shoot(ScreenPicture::OutputFolder() / "achievement-window.png");
    // The list must be back before the claim, as its button is tapped next.
    popup->m_ShopItemList->SetActive(true);
    EXPECT_GT(std::abs(brightness(shown) - brightness(window)), 0.05f) << "the row is drawn over the window";

    const int64_t goldBefore = User().Gold;
    Tap(&row.m_Button->GetNode());
    EXPECT_EQ(User().Gold, goldBefore + 50) << "claimed";
    Settle();
    ASSERT_TRUE(PopupHelper::IsPopupShown(PopupKind::ItemGetResult));
    const ScreenPicture covered =
        ScreenPicture::Shoot(ScreenPicture::OutputFolder() / "achievement-claimed.png");
    // The sum of the channels must drop by more than 30 percent: a point at 1.5 has to end below
    // 1.05. Rows drawn over the dimming would keep their full brightness.
    EXPECT_LT(brightness(covered), brightness(shown) * 0.7f) << "the result's dimming covers the rows";
}

}  // namespace
}  // namespace kx

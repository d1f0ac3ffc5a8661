/*
 * Drives the ad slot of the building shop from tap to reward: SetUp prepares a reward drop, a fake
 * ad and an open shop list, and the tests then tap the slot and step frames. A tap on a ready slot
 * plays the ad, which leaves a won building id in the local user data; the slot spins onto that
 * building and a second tap places it. Frames have to be stepped between a tap and a check of what
 * the slot shows.
 */
#include <gtest/gtest.h>

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "field/links/FieldPlatform.h"
#include "field/shop/KXUIBuildingShopItemList.h"
#include "field/shop/KXUIBuildingShopItemObject_Ads.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "tests/field/FieldFixture.h"

namespace kx::test {
namespace {

// The ads slot of the building shop: cooldown, ad, spin onto the won building, taking it.
class ShopAdsSlotTest : public FieldFixture {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        tables.contents.AdsBuildingShopNextOpenTimeSec = 600;
        // Four candidates; the server picks among them.
        AddDrop(500, {});
        // The downcast is unchecked and the result is used at once, so AddDrop has to have made
        // row 500 before this line.
        auto* drop = static_cast<KXRewardDropAssign*>(drops.GetByID(500));
        auto group = std::make_unique<KXRewardDropAssignItemGroup>();
        for (int32_t grade : {0, 1, 2, 3}) {
            auto item = std::make_unique<KXRewardDropAssignItem>();
            item->ItemRefUID = BuildingOfGrade(grade);
            // Equal rates and a fixed count of one let any of the four grades win, so the tests
            // read the won id back instead of expecting a certain building.
            item->Rate = 1;
            item->MinCount = item->MaxCount = 1;
            group->Datas.push_back(std::move(item));
        }
        drop->Datas.push_back(std::move(group));
        tables.contents.AdsBuildingShopRewardUIDList = {500};
        // The fake ad reports success inside the call itself, so the reward is already decided
        // when the tap returns.
        FieldPlatform::Wire(
            {.showRewardedAd = [](FieldPlatform::RewardReason, const FieldPlatform::RewardCallback& done) {
                done(true);
            }});
        SetLands({-1});
        EnterField();
        Main().m_ShopItemList->Show();
    }
    void TearDown() override {
        // The hooks are shared beyond this fixture; emptying them keeps the fake ad out of later
        // tests.
        FieldPlatform::Wire({});
        FieldFixture::TearDown();
    }
    KXUIBuildingShopItemObject_Ads& Slot() { return *Main().m_ShopItemList->m_BuildingShopObject_Ads; }
};

TEST_F(ShopAdsSlotTest, CooldownShowsTheTimeAndATapDoesNothing) {
    LocalUserDataRules::ResetAdsBuildingShop();
    Step();
    EXPECT_TRUE(Slot().IsGrey());
    // The 600 seconds from SetUp are shown as minutes and seconds: 600 / 60 = 10:00.
    EXPECT_EQ(Slot().m_RewardAdsTimeLabel->GetText(), "10:00");
    TapNode(&Slot().GetNode());
    Step();
    EXPECT_EQ(LocalUserDataRules::GetAdsBuildingShopRewardBuildingId(), 0u);
}

TEST_F(ShopAdsSlotTest, AdSpinsOntoTheWonBuildingWhichATapThenPlaces) {
    ASSERT_TRUE(LocalUserDataRules::IsAdsBuildingShopReady());
    TapNode(&Slot().GetNode());
    // Read before any frame is stepped: the id is stored during the tap, and the spin only
    // presents it afterwards.
    const uint32_t won = LocalUserDataRules::GetAdsBuildingShopRewardBuildingId();
    ASSERT_NE(won, 0u);
    Step();
    ASSERT_EQ(Slot().GetCandidates().size(), 4u);
    EXPECT_EQ(Slot().GetCandidates().front(), won) << "the spin starts on the won building";
    EXPECT_TRUE(Slot().m_AnimationGroup->IsActiveSelf());

    Step(30);
    EXPECT_TRUE(Slot().m_AnimationGroup->IsActiveSelf()) << "the spin slows down over its three seconds";
    // With the 1 and 30 frames above this makes 91, enough for the spin to have ended.
    Step(60);
    EXPECT_FALSE(Slot().m_AnimationGroup->IsActiveSelf());
    EXPECT_TRUE(Slot().m_BuildingGroup->IsActiveSelf()) << "the slot now offers the won building";

    TapNode(&Slot().GetNode());
    Step(6);
    EXPECT_EQ(BuildingOn(1).BuildingID(), won);
    EXPECT_EQ(LocalUserDataRules::GetAdsBuildingShopRewardBuildingId(), 0u);
    EXPECT_TRUE(Slot().IsGrey()) << "back to the cooldown";
}

TEST_F(ShopAdsSlotTest, SpinKeepsTheOrderWhenTheWonBuildingIsNoCandidate) {
    Slot().SettingBuildingIDLIst(500);
    Slot().SortBuildingShopAnimSpriteList(BuildingOfGrade(9));
    EXPECT_EQ(Slot().GetCandidates(), (std::vector<uint32_t>{BuildingOfGrade(0), BuildingOfGrade(1),
                                                             BuildingOfGrade(2), BuildingOfGrade(3)}));
    Slot().SortBuildingShopAnimSpriteList(BuildingOfGrade(2));
    EXPECT_EQ(Slot().GetCandidates().front(), BuildingOfGrade(2));
    // The won building and the front one change places: index 2 now holds grade 0. Shifting the
    // others back by one would have put grade 1 there.
    EXPECT_EQ(Slot().GetCandidates()[2], BuildingOfGrade(0));
}

TEST_F(ShopAdsSlotTest, DropWithoutCandidatesEndsTheSpinAtOnce) {
    AddDrop(501, {});
    Main().m_ShopItemList->PlayAdsResultDirect(BuildingOfGrade(0), 501);
    Step(2);
    EXPECT_TRUE(Slot().GetCandidates().empty());
    EXPECT_FALSE(Slot().m_AnimationGroup->IsActiveSelf())
        << "no spin without pictures; the slot shows its state";
}

}  // namespace
}  // namespace kx::test

/*
 * Drives the gold, spending, shop, boost and reward drop rules with small tables and a clock the
 * tests move by hand. A test shapes table rows or the saved user, sends a request through
 * ServerRequestApi and reads the Reply right after the call, so the answer has to arrive before
 * the call returns. Results are then compared in up to three places: the response, the saved user
 * and the player state, which must agree on amounts such as gold. Drop and timer arithmetic is
 * checked directly on GameUtil, without a request.
 */
#include <gtest/gtest.h>

#include <set>

#include "localserver/packets/GoldPackets.h"
#include "localserver/rules/GameUtil.h"
#include "localserver/rules/LocalGoldRewardRules.h"
#include "localserver/server/EconomyRules.h"
#include "tests/localserver/RulesTestSupport.h"

namespace kx {
namespace {

using test::BuildingOfGrade;
using test::Reply;

class EconomyRulesTest : public test::RulesFixture {
protected:
    EconomyRulesTest() { StartAccount(); }
    // Returns the table row itself, not a copy, so a rate or limit written through it applies to
    // the requests that follow. The cast is unchecked and the lookup result is dereferenced, so
    // the grade must be one that the item table holds.
    KXItemData_Building& Building(int32_t grade) {
        return *static_cast<KXItemData_Building*>(items.GetItemByUID(BuildingOfGrade(grade)));
    }
};

TEST_F(EconomyRulesTest, LandGoldWaitsForTheIntervalAndStopsWhenStorageIsFull) {
    // At 2.5 gold a second, 9 seconds would be worth 22.5 but still yield 0, because the first
    // interval is not over. After 600 seconds the land holds 600 * 2.5 = 1500, and a whole day
    // adds nothing to that.
    Building(0).IncGoldAmountPerSec = 2.5f;
    SetLands({0});
    struct Case {
        int64_t elapsed;
        int32_t gold;
    };
    // The elapsed times count from the start of the test, while Advance moves the clock by a step,
    // so each round advances by the difference: 9, then 591, then 85800 seconds.
    int64_t at = 0;
    for (const Case& c : {Case{9, 0}, Case{600, 1500}, Case{86400, 1500}}) {
        Advance(c.elapsed - at);
        at = c.elapsed;
        EXPECT_EQ(LocalGoldRewardRules::ComputeLandGold(1), c.gold) << c.elapsed;
    }
    // SetLands put a building on land 1 only, so land 2 has nothing that makes gold.
    EXPECT_EQ(LocalGoldRewardRules::ComputeLandGold(2), 0);
}

TEST_F(EconomyRulesTest, GetLandGoldRestartsTheTimerEvenWithoutGold) {
    SetLands({0});
    Advance(5);
    Reply<GetLandGoldResponse> early;
    ServerRequestApi::GetLandGold(1, early.Callback());
    ASSERT_TRUE(early.response.IsSuccess);
    EXPECT_EQ(early.response.EarnGold, 0);
    // The early request succeeds with 0 gold and still moves the start time to now. The 5 seconds
    // already waited are lost, which is why the next request earns 50 and not 55.
    EXPECT_EQ(early.response.GoldStartTimeSec, TimeHelper::GetLocalNowSeconds());

    Advance(50);
    const int64_t gold = savedUser().Gold;
    Reply<GetLandGoldResponse> ready;
    ServerRequestApi::GetLandGold(1, ready.Callback());
    EXPECT_EQ(ready.response.EarnGold, 50);
    EXPECT_EQ(savedUser().Gold, gold + 50);
    EXPECT_EQ(state().Gold, gold + 50);

    // An id that matches no land is a failure, unlike a known land whose gold is not ready yet.
    Reply<GetLandGoldResponse> unknown;
    ServerRequestApi::GetLandGold(42, unknown.Callback());
    EXPECT_FALSE(unknown.response.IsSuccess);
}

TEST_F(EconomyRulesTest, GoldBoostPaysAnHourOfEachBuildingAndLeavesTheTimers) {
    for (int32_t grade : {0, 1, 2}) {
        // The expected payouts are 1800 seconds of each rate, so this storage limit bounds the
        // boost below a full hour: 1800 * 1, 1800 * 2 and 1800 * 3.
        Building(grade).MaxGoldGetTimeSec = 1800;
        Building(grade).IncGoldAmountPerSec = static_cast<float>(grade + 1);
    }
    // The -1 leaves land 3 without a building. It gets no entry in the reply, so four lands give
    // three entries and the entry at index 2 belongs to land 4.
    SetLands({0, 1, -1, 2});
    const int64_t timer = LandAt(1).StartMakeGoldTimeSec;
    const int64_t gold = savedUser().Gold;
    Reply<GetGoldBoostResponse> reply;
    ServerRequestApi::GetGoldBoost(reply.Callback());
    ASSERT_EQ(reply.response.LandGoldList.size(), 3u);
    EXPECT_EQ(reply.response.LandGoldList[2].LandID, 4);
    EXPECT_EQ(reply.response.LandGoldList[2].EarnGold, 5400);
    EXPECT_EQ(reply.response.TotalGold, gold + 1800 + 3600 + 5400);
    EXPECT_EQ(state().Gold, reply.response.TotalGold);
    // The boost pays on top of the normal income: unlike GetLandGold, it must not restart the
    // timer, or the player would lose gold already building up.
    EXPECT_EQ(LandAt(1).StartMakeGoldTimeSec, timer);
}

TEST_F(EconomyRulesTest, UseGoldRefusesMoreThanThereIsAndNegativeAmounts) {
    savedUser().Gold = 100;
    // 101 is one more than the balance. A negative amount needs its own refusal, because it passes
    // a plain balance check and subtracting -50 would raise the gold to 150.
    for (int32_t amount : {101, -50}) {
        Reply<UseGoldResponse> reply;
        ServerRequestApi::UseGold(UseGoldPlace::GoldBox, amount, reply.Callback());
        EXPECT_FALSE(reply.response.IsSuccess) << amount;
        EXPECT_EQ(reply.response.ErrorCode, RequestFailType::Error);
        EXPECT_EQ(savedUser().Gold, 100);
    }
    // Spending exactly the balance is allowed and leaves 0.
    Reply<UseGoldResponse> paid;
    ServerRequestApi::UseGold(UseGoldPlace::GoldBox, 100, paid.Callback());
    EXPECT_TRUE(paid.response.IsSuccess);
    EXPECT_EQ(state().Gold, 0);
}

TEST_F(EconomyRulesTest, UseConsumeItemNeedsARuneLeft) {
    savedUser().RuneCount02 = 1;
    Reply<UseConsumeItemResponse> used;
    ServerRequestApi::UseConsumeItem(8002, 4, StageKind::NormalRandom, StageDifficulty::Hard,
                                     used.Callback());
    ASSERT_TRUE(used.response.IsSuccess);
    EXPECT_EQ(used.response.Level, 4);
    EXPECT_EQ(used.response.StageKindValue, StageKind::NormalRandom);
    EXPECT_EQ(savedUser().RuneCount02, 0);
    // 8002 has just used up its one rune, and 8004 is a consumable without a count of its own, so
    // both are refused as not enough.
    for (uint32_t item : {8002u, 8004u}) {
        Reply<UseConsumeItemResponse> reply;
        ServerRequestApi::UseConsumeItem(item, 4, StageKind::Normal, StageDifficulty::Normal,
                                         reply.Callback());
        EXPECT_FALSE(reply.response.IsSuccess) << item;
        EXPECT_EQ(reply.response.ErrorCode, UseConsumeFailType::NotEnoughCount);
    }
}

TEST_F(EconomyRulesTest, OnceItemSetsTheFlagOnlyTheFirstTimeAndGrantsBothTimes) {
    // Both items are sold once and share reward 300, which adds 7 material. They differ in
    // IsUseable, so the list request at the end can show that it filters on that flag.
    auto shop = std::make_unique<KXShopData>();
    shop->ShopType = ShopType::InApp;
    for (uint32_t uid : {951u, 952u}) {
        auto item = std::make_unique<KXShopItemData>();
        item->UID = uid;
        item->ItemBuyType = ItemBuyType::Once;
        item->RewardID = 300;
        item->IsUseable = uid == 951;
        shop->ShopItemDatas.push_back(std::move(item));
    }
    tables.shops.Datas.Insert(950, std::move(shop));
    std::vector<bool> flags;
    // The second purchase of the same item still succeeds, grants its reward and counts towards
    // the total. What changes is IsOncePurchaseSet, which is true just for the purchase that first
    // sets the flag.
    for (int i = 0; i < 2; ++i) {
        Reply<BuyCashItemResponse> reply;
        ServerRequestApi::BuyCashItem("p", "r", 0, 950, 951, "s", "j", reply.Callback());
        ASSERT_TRUE(reply.response.IsSuccess);
        EXPECT_TRUE(reply.response.IsAdsRemoved);
        EXPECT_EQ(reply.response.RewardInfo.AddMaterial, 7);
        flags.push_back(reply.response.IsOncePurchaseSet);
    }
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    EXPECT_EQ(savedUser().TotalPurchaseCount, 2);

    Reply<GetCashShopItemListResponse> list;
    ServerRequestApi::GetCashShopItemList(list.Callback());
    EXPECT_EQ(list.response.UsableShopItemList, std::vector<uint32_t>{951});
}

TEST_F(EconomyRulesTest, PurchaseFailuresGrantNothing) {
    Reply<BuyCashItemResponse> unknownItem;
    ServerRequestApi::BuyCashItem("p", "r", 0, 1, 12345, "s", "j", unknownItem.Callback());
    EXPECT_FALSE(unknownItem.response.IsSuccess);
    EXPECT_EQ(unknownItem.response.ErrorCode, PurchaseFailType::NotExistProductItem);

    // The store kind is static and would carry over into other tests, so it is put back right
    // after the request, before the results are checked.
    EconomyRules::SetStoreKind(7);
    Reply<BuyCashItemResponse> unknownStore;
    ServerRequestApi::BuyCashItem("p", "r", 0, 900, 901, "s", "j", unknownStore.Callback());
    EconomyRules::SetStoreKind(EconomyRules::kGooglePlayStore);
    EXPECT_FALSE(unknownStore.response.IsSuccess);
    EXPECT_EQ(unknownStore.response.ErrorCode, PurchaseFailType::FailOperation);
    EXPECT_EQ(unknownStore.response.ErrorMessage, "unknown platform store");
    // Checked after both failures, so neither the unknown item nor the unknown store may have
    // counted as a purchase.
    EXPECT_EQ(savedUser().TotalPurchaseCount, 0);
}

TEST_F(EconomyRulesTest, RestoreRemovesAds) {
    Reply<RestoreCashItemResponse> reply;
    ServerRequestApi::RestoreCashItem(1, "r", reply.Callback());
    EXPECT_TRUE(reply.response.IsAdsRemoved);
    // The same saved field makes GameUtil::IsAdsCooldownOver answer false, so a restore also has
    // to set it and not just report it in the reply.
    EXPECT_EQ(savedUser().OnlyonePurchase01, 1);
}

TEST_F(EconomyRulesTest, BuildingBoostGrantsItsDropAndStartsTheCooldown) {
    tables.contents.BuildingBoostRewardItemID = 300;
    // A new account's boost opens after its first cooldown.
    Advance(tables.contents.BuildingBoostNextOpenTimeSec);
    Reply<GetBuildingBoostResponse> reply;
    ServerRequestApi::GetBuildingBoost(reply.Callback());
    EXPECT_EQ(reply.response.BoostRewardInfo.AddMaterial, 7);
    EXPECT_EQ(savedUser().NextOpenBuildingBoostTimeSec, TimeHelper::GetLocalNowSeconds() + 3600);
}

// Whatever the screen sends, a boost pays once per opening: asked again during its cooldown (or
// before its start level), the server refuses and changes nothing.
TEST_F(EconomyRulesTest, ABoostThatIsNotReadyIsRefusedWithoutAGrant) {
    tables.contents.BuildingBoostRewardItemID = 300;
    // With a gold cooldown of 600 seconds, the 599 seconds waited below end one second before the
    // boost opens again.
    tables.contents.GoldBoostNextOpenTimeSec = 600;
    SetLands({0});
    Advance(tables.contents.BuildingBoostNextOpenTimeSec);
    Reply<GetBuildingBoostResponse> first;
    ServerRequestApi::GetBuildingBoost(first.Callback());
    ASSERT_TRUE(first.response.IsSuccess);
    Reply<GetGoldBoostResponse> firstGold;
    ServerRequestApi::GetGoldBoost(firstGold.Callback());
    ASSERT_TRUE(firstGold.response.IsSuccess);
    // A copy of the whole saved user, so that the comparison after the refusals catches a change
    // in any compared field, including the next opening times.
    const KXLocalUserData afterFirst = savedUser();

    Advance(599);
    Reply<GetBuildingBoostResponse> again;
    ServerRequestApi::GetBuildingBoost(again.Callback());
    EXPECT_FALSE(again.response.IsSuccess);
    Reply<GetGoldBoostResponse> goldAgain;
    ServerRequestApi::GetGoldBoost(goldAgain.Callback());
    EXPECT_FALSE(goldAgain.response.IsSuccess);
    EXPECT_EQ(savedUser(), afterFirst);

    Advance(3600);
    Reply<GetBuildingBoostResponse> reopened;
    ServerRequestApi::GetBuildingBoost(reopened.Callback());
    EXPECT_TRUE(reopened.response.IsSuccess);
    // Exactly one more grant of 7: the refused request in between must not have added material.
    EXPECT_EQ(savedUser().Material, afterFirst.Material + 7);

    // The required level is one above the best clear, and the clock moves past the cooldown again,
    // so the level is what refuses this request.
    tables.contents.BuildingBoostStartClearLevel = savedUser().BestNormalClearLevel + 1;
    Advance(3600);
    Reply<GetBuildingBoostResponse> tooEarly;
    ServerRequestApi::GetBuildingBoost(tooEarly.Callback());
    EXPECT_FALSE(tooEarly.response.IsSuccess);
}

TEST_F(EconomyRulesTest, RewardDropRolls) {
    // The last two numbers are the smallest count and an upper bound that is not reached: 1 and 3
    // give 1 or 2.
    AddDrop(500, {{kx::test::kGoldItem, 1, 1, 3}});
    std::set<int32_t> counts;
    // With two equally likely counts, 200 rolls miss one of them with a chance of 2 in 2^200, so
    // the test does not fail by luck in practice.
    for (int i = 0; i < 200; ++i) {
        counts.insert(GameUtil::ResolveRewardDrop(500).Gold);
    }
    EXPECT_EQ(counts, (std::set<int32_t>{1, 2}));

    // Equal bounds give that exact count, 5 and 2 here. All three entries are resolved in one
    // call, and the building comes back as shop item 902 instead of as its own id.
    AddDrop(501, {{8004, 1, 5, 5}, {8003, 1, 5, 5}, {BuildingOfGrade(1), 1, 2, 2}});
    const RewardDropResult runes = GameUtil::ResolveRewardDrop(501);
    EXPECT_EQ(runes.RuneCount01 + runes.RuneCount02, 0);  // the fourth consumable gives nothing
    EXPECT_EQ(runes.RuneCount03, 5);
    ASSERT_EQ(runes.ItemList.size(), 1u);
    EXPECT_EQ(runes.ItemList[0].ShopItemID, 902u);
    EXPECT_EQ(runes.ItemList[0].Count, 2);

    // A random drop without any group resolves to an empty result instead of failing.
    drops.Datas.Insert(502, std::make_unique<KXRewardDropRandom>());
    EXPECT_EQ(GameUtil::ResolveRewardDrop(502).ItemList.size(), 0u);
    EXPECT_EQ(GameUtil::ResolveRewardDrop(502).Gold, 0);
}

TEST_F(EconomyRulesTest, WeightlessGroupPicksUniformly) {
    // Both items keep their default values, so there is no weight to choose by. The pick must then
    // fall on either of them, not on the first each time or on null.
    KXRewardDropAssignItem a;
    KXRewardDropAssignItem b;
    const std::vector<const KXRewardDropAssignItem*> list = {&a, &b};
    std::set<const KXRewardDropAssignItem*> picked;
    for (int i = 0; i < 100; ++i) {
        picked.insert(GameUtil::PickWeightedItem(&list));
    }
    EXPECT_EQ(picked.size(), 2u);
    EXPECT_EQ(GameUtil::PickWeightedItem(nullptr), nullptr);
}

TEST_F(EconomyRulesTest, FreeBuildingTimerCounts) {
    const int64_t now = TimeHelper::GetLocalNowSeconds();
    // Arguments are the start time, the maximum and the seconds per building. A start in the
    // future gives 0, 600 / 60 = 10 is cut to 3, and 130 / 60 counts the 2 whole intervals.
    EXPECT_EQ(GameUtil::GetFreeBuildingCountAt(now + 100, 3, 60), 0);
    EXPECT_EQ(GameUtil::GetFreeBuildingCountAt(now - 600, 3, 60), 3);
    EXPECT_EQ(GameUtil::GetFreeBuildingCountAt(now - 130, 3, 60), 2);
}

}  // namespace
}  // namespace kx

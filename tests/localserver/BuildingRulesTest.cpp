/*
 * Runs the building requests of ServerRequestApi against a started account and checks the reply,
 * the saved user and the logged events. A test first arranges lands, material, time or tables
 * through the fixture, then sends a request whose answer lands in a Reply, which is read right
 * after the call. SetLands takes one building grade per land, starting at LandID 1, with -1 for an
 * empty place. Refusals matter as much as successes here: they must carry the right error code,
 * and the purchase and upgrade tests also check that nothing was charged.
 */
#include <gtest/gtest.h>

#include "localserver/packets/LandPackets.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "tests/localserver/RulesTestSupport.h"

namespace kx {
namespace {

using test::BuildingOfGrade;
using test::Reply;

class BuildingRulesTest : public test::RulesFixture {
protected:
    // GoogleTest builds a new fixture for each test, so a test starts with its own started account
    // and may change it freely.
    BuildingRulesTest() { StartAccount(); }
};

// Two different refusals are told apart. With the timer set to now, no building is ready and the
// code is Error; after 60 seconds one is ready, but both lands are taken by higher grades, so the
// code becomes NotExistEmptyField.
TEST_F(BuildingRulesTest, FreeBuildingNeedsAReadyOneAndAnOpenPlace) {
    savedUser().MakeFreeDefaultBuildingModifyTimeSec = TimeHelper::GetLocalNowSeconds();
    Reply<MakeDefaultBuildingResponse> none;
    ServerRequestApi::MakeDefaultBuilding(none.Callback());
    EXPECT_FALSE(none.response.IsSuccess);
    EXPECT_EQ(none.response.ErrorCode, BuildingPlaceFailType::Error);

    Advance(60);
    SetLands({3, 4});
    Reply<MakeDefaultBuildingResponse> full;
    ServerRequestApi::MakeDefaultBuilding(full.Callback());
    EXPECT_FALSE(full.response.IsSuccess);
    EXPECT_EQ(full.response.ErrorCode, BuildingPlaceFailType::NotExistEmptyField);
    EXPECT_EQ(LandAt(1).BuildingID, BuildingOfGrade(3));
}

// With no empty land, the free building of grade 0 merges into the grade 0 building already there
// and leaves grade 1. The ready count is compared with its earlier value, so the test does not
// depend on how many buildings 100 seconds yield.
TEST_F(BuildingRulesTest, FreeBuildingOnTheLowestBuildingMergesAndUsesOneFreeBuilding) {
    SetLands({0});
    Advance(100);
    const int32_t ready = LocalUserDataRules::GetFreeBuildingCount();
    Reply<MakeDefaultBuildingResponse> reply;
    ServerRequestApi::MakeDefaultBuilding(reply.Callback());
    ASSERT_TRUE(reply.response.IsSuccess);
    EXPECT_TRUE(reply.response.IsMerged);
    EXPECT_EQ(reply.response.MakeBuildingID, BuildingOfGrade(0));
    EXPECT_EQ(reply.response.BuildingID, BuildingOfGrade(1));
    EXPECT_EQ(reply.response.EarnGold, 100);
    EXPECT_EQ(LocalUserDataRules::GetFreeBuildingCount(), ready - 1);
    EXPECT_EQ(state().FindLand(1)->BuildingID, BuildingOfGrade(1));
}

TEST_F(BuildingRulesTest, TutorialPutsTheFirstTwoFreeBuildingsOnLandsOneAndTwo) {
    test::TutorialRunning running;
    SetLands({-1, -1, -1});
    // Setting the timer 600 seconds back makes enough free buildings ready for both requests
    // without moving the clock.
    savedUser().MakeFreeDefaultBuildingModifyTimeSec = TimeHelper::GetLocalNowSeconds() - 600;
    std::vector<int32_t> lands;
    for (int i = 0; i < 2; ++i) {
        Reply<MakeDefaultBuildingResponse> reply;
        ServerRequestApi::MakeDefaultBuilding(reply.Callback());
        ASSERT_TRUE(reply.response.IsSuccess);
        lands.push_back(reply.response.MakeLandID);
    }
    EXPECT_EQ(lands, (std::vector<int32_t>{1, 2}));
}

TEST_F(BuildingRulesTest, BuyBuildingUsesAFreeCopyBeforeMaterial) {
    // Two empty places keep the second purchase from failing for want of room. The free copy
    // leaves Material at 1000 and BuyCount at 0; the paid one takes 100 and raises BuyCount to 1,
    // and the saved user and the state must agree on the 900 left.
    SetLands({-1, -1});
    savedUser().Material = 1000;
    savedUser().FindBuildingShop(902)->FreeCount = 1;
    Reply<BuyBuildingResponse> free;
    ServerRequestApi::BuyBuilding(902, free.Callback());
    ASSERT_TRUE(free.response.IsSuccess);
    EXPECT_EQ(free.response.MakeBuildingID, BuildingOfGrade(1));
    EXPECT_EQ(free.response.Material, 1000);
    EXPECT_EQ(savedUser().FindBuildingShop(902)->FreeCount, 0);
    EXPECT_EQ(savedUser().FindBuildingShop(902)->BuyCount, 0);

    Reply<BuyBuildingResponse> paid;
    ServerRequestApi::BuyBuilding(902, paid.Callback());
    ASSERT_TRUE(paid.response.IsSuccess);
    EXPECT_EQ(savedUser().Material, 900);
    EXPECT_EQ(state().Material, 900);
    EXPECT_EQ(savedUser().FindBuildingShop(902)->BuyCount, 1);
}

TEST_F(BuildingRulesTest, BuyBuildingFailuresPayNothing) {
    struct Case {
        const char* name;
        std::vector<int32_t> lands;
        int64_t material;
        uint32_t shopItem;
        BuildingPlaceFailType code;
    };
    for (const Case& c : {Case{"no land", {5}, 1000, 901, BuildingPlaceFailType::NotExistEmptyField},
                          Case{"too little material", {-1}, 99, 901, BuildingPlaceFailType::Error},
                          Case{"unknown shop item", {-1}, 1000, 999, BuildingPlaceFailType::Error}}) {
        SetLands(c.lands);
        savedUser().Material = c.material;
        // The copy has to be taken after the lands and material are set and before the request.
        // Comparing the whole record also catches a changed land, counter or timer, not just lost
        // material.
        const KXLocalUserData before = savedUser();
        Reply<BuyBuildingResponse> reply;
        ServerRequestApi::BuyBuilding(c.shopItem, reply.Callback());
        EXPECT_FALSE(reply.response.IsSuccess) << c.name;
        EXPECT_EQ(reply.response.ErrorCode, c.code) << c.name;
        EXPECT_EQ(savedUser(), before) << c.name;
    }
}

// One short of the price, 299 against 300, is refused, while the exact price is enough and leaves
// 0. The single event shows that the refused try logged nothing.
TEST_F(BuildingRulesTest, UpgradePaysTheNextRowsPrice) {
    savedUser().Material = 299;
    Reply<UpgradeMakeFreeBuildingResponse> poor;
    ServerRequestApi::UpgradeMakeFreeBuilding(poor.Callback());
    EXPECT_FALSE(poor.response.IsSuccess);
    EXPECT_EQ(poor.response.ErrorCode, UpgradeFailType::NotEnoughGoods);

    savedUser().Material = 300;
    Reply<UpgradeMakeFreeBuildingResponse> paid;
    ServerRequestApi::UpgradeMakeFreeBuilding(paid.Callback());
    ASSERT_TRUE(paid.response.IsSuccess);
    EXPECT_EQ(paid.response.Material, 0);
    EXPECT_EQ(paid.response.UpgradeLevel, 2);
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"usr_FreeBuildingUpgrade"}));
}

TEST_F(BuildingRulesTest, UpgradeThatAddsNoFreeBuildingIsRefusedWithoutCharging) {
    const int32_t rows = static_cast<int32_t>(tables.contents.FreeBuildingUpgradeDataList.size());
    // These levels have no next row to buy: the last row, one past the table, and two below the
    // first. Level 0 is what a newly constructed user holds. Material is plentiful, so the refusal
    // must be Error and not NotEnoughGoods.
    for (const int32_t level : {rows, rows + 3, 0, -1}) {
        savedUser().FreeBuildingMakeMaxCountUpgradeLevel = level;
        savedUser().Material = 100000;
        Reply<UpgradeMakeFreeBuildingResponse> reply;
        ServerRequestApi::UpgradeMakeFreeBuilding(reply.Callback());
        EXPECT_FALSE(reply.response.IsSuccess) << level;
        EXPECT_EQ(reply.response.ErrorCode, UpgradeFailType::Error) << level;
        EXPECT_EQ(savedUser().Material, 100000) << level;
        EXPECT_EQ(savedUser().FreeBuildingMakeMaxCountUpgradeLevel, level);
    }
    EXPECT_TRUE(events.Names().empty());
}

// The timer starts at now with nothing ready, and the added 60 seconds bring the count from 0 to
// 1, which logs the event. The second call adds no further event, and its null callback has to be
// accepted.
TEST_F(BuildingRulesTest, AddedTimeThatMakesTheFirstFreeBuildingReadyIsLogged) {
    tables.contents.AddBuildingMakeTimeSec = 60;
    savedUser().MakeFreeDefaultBuildingModifyTimeSec = TimeHelper::GetLocalNowSeconds();
    Reply<AddMakeDefaultBuildingTimeResponse> reply;
    ServerRequestApi::AddMakeDefaultBuildingTime(reply.Callback());
    EXPECT_TRUE(reply.response.IsSuccess);
    EXPECT_EQ(LocalUserDataRules::GetFreeBuildingCount(), 1);
    ServerRequestApi::AddMakeDefaultBuildingTime(nullptr);
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"usr_FreeBuildingCountUp"}));
}

// The drop is picked by best level, counted from 1: grade 1 means level 2, so the second entry,
// 403, is used. Placing the building clears the stored offer to 0 and sets the next opening 1800
// seconds ahead. After that both lands are full and no offer is left, so a repeat is refused.
TEST_F(BuildingRulesTest, AdShopOffersABuildingOfTheBestLevelsDropAndPlacesItOnce) {
    tables.contents.AdsBuildingShopRewardUIDList = {402, 403};
    tables.contents.AdsBuildingShopNextOpenTimeSec = 1800;
    SetLands({1, -1});  // best level 2: the second drop
    Reply<GetAdsBuildingShopRewardResponse> offer;
    ServerRequestApi::GetAdsBuildingShopReward(offer.Callback());
    ASSERT_TRUE(offer.response.IsSuccess);
    EXPECT_EQ(offer.response.RewardDropID, 403u);
    EXPECT_EQ(offer.response.BuildingItemID, BuildingOfGrade(2));

    Reply<MakeAdsBuildingShopBuildingResponse> made;
    ServerRequestApi::MakeAdsBuildingShopBuilding(made.Callback());
    ASSERT_TRUE(made.response.IsSuccess);
    EXPECT_EQ(LandAt(2).BuildingID, BuildingOfGrade(2));
    EXPECT_EQ(savedUser().AdsBuildingShopRewardBuildingID, 0u);
    EXPECT_EQ(savedUser().NextOpenAdsBuildingShopTimeSec, TimeHelper::GetLocalNowSeconds() + 1800);

    Reply<MakeAdsBuildingShopBuildingResponse> again;
    ServerRequestApi::MakeAdsBuildingShopBuilding(again.Callback());
    EXPECT_FALSE(again.response.IsSuccess);
    EXPECT_EQ(again.response.ErrorCode, BuildingPlaceFailType::NotExistEmptyField);
}

}  // namespace
}  // namespace kx

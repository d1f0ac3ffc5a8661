/*
 * Checks buying lands and moving, swapping or merging the buildings on them. Lands are numbered
 * from 1, and SetLands takes one building grade per land in that order, with -1 for an owned land
 * that stays empty. After a request the tests compare the reply with the saved land data and often
 * with the player state as well, since both have to change together. A refused request must still
 * answer, and must leave the saved user exactly as it was.
 */
#include <gtest/gtest.h>

#include "localserver/packets/LandPackets.h"
#include "localserver/server/LandRules.h"
#include "localserver/server/LocalServer.h"
#include "tests/localserver/RulesTestSupport.h"

namespace kx {
namespace {

using test::BuildingOfGrade;
using test::Reply;

class LandRulesTest : public test::RulesFixture {
protected:
    LandRulesTest() { StartAccount(); }
};

TEST_F(LandRulesTest, LandsAreBoughtInTheirFixedOrderUntilNoneIsLeft) {
    savedUser().Material = 100000;
    EXPECT_TRUE(LandAt(1).IsOwn());
    std::vector<int32_t> opened;
    int32_t next = 2;
    // Counts the lands owned before each purchase, starting with land 1, so 19 purchases fill all
    // 20 lands. Each reply names the land that opens next, and that id feeds the following
    // request; the last reply gives 0 because nothing is left to open.
    for (int32_t bought = 1; bought < 20; ++bought) {
        Reply<BuyLandResponse> reply;
        ServerRequestApi::BuyLand(next, reply.Callback());
        ASSERT_TRUE(reply.response.IsSuccess) << "land " << next;
        EXPECT_EQ(reply.response.BuyLandID, next);
        EXPECT_EQ(state().FindLand(next)->LandOwnType, LandOwnType::Own);
        opened.push_back(reply.response.OpenLandID);
        next = reply.response.OpenLandID;
    }
    EXPECT_EQ(opened,
              (std::vector<int32_t>{6, 7, 3, 8, 11, 12, 13, 4, 9, 14, 16, 17, 18, 19, 5, 10, 15, 20, 0}));
    // The price of the n-th purchase is row n (1 land owned at the start): 20 + 30 + ... + 200.
    EXPECT_EQ(savedUser().Material, 100000 - (20 + 200) * 19 / 2);
    EXPECT_EQ(state().Material, savedUser().Material);
    EXPECT_TRUE(savedUser().AreAllLandsOwned());
    EXPECT_EQ(events.Names().back(), "usr_BuyLand");
}

TEST_F(LandRulesTest, BuyLandRefusesEveryLandButTheOpenOneAndUnpayablePrices) {
    savedUser().Material = 1000;
    savedUser().LandDataList[5].LandOwnType =
        static_cast<int32_t>(LandOwnType::Open);  // land 6, a second open land
    struct Case {
        const char* name;
        int32_t landId;
        int64_t material;
    };
    // The first price is 20, so 19 material is one too little. The other cases can pay and are
    // refused for the land alone.
    for (const Case& c :
         {Case{"locked land", 3, 1000}, Case{"owned land", 1, 1000}, Case{"not the first open", 6, 1000},
          Case{"unknown land", 21, 1000}, Case{"too little material", 2, 19}}) {
        savedUser().Material = c.material;
        const KXLocalUserData before = savedUser();
        // Flushes what the setup may have left unsaved, so a dirty save after the request can only
        // come from the request itself.
        save().Tick();
        Reply<BuyLandResponse> reply;
        ServerRequestApi::BuyLand(c.landId, reply.Callback());
        EXPECT_EQ(reply.calls, 1) << c.name;
        EXPECT_FALSE(reply.response.IsSuccess) << c.name;
        EXPECT_EQ(savedUser(), before) << c.name;
        EXPECT_FALSE(save().IsDirty()) << c.name;
    }
    // Without a price row the land must not be given away for nothing: a missing price refuses the
    // purchase.
    tables.contents.LandBuyPriceDataList.clear();
    Reply<BuyLandResponse> reply;
    ServerRequestApi::BuyLand(2, reply.Callback());
    EXPECT_FALSE(reply.response.IsSuccess);
    // The log has been recording throughout, so this one check covers the refusals above as well:
    // none of them may report a purchase.
    EXPECT_TRUE(events.Events().empty());
}

TEST_F(LandRulesTest, MergingTwoEqualBuildingsMakesTheNextGradeButTopBuildingsStay) {
    // Grade 19 is the highest, level 20. Two of grade 18 can still become one of grade 19, but the
    // pair on lands 3 and 4 has no next grade and stays as it is.
    SetLands({18, 18, 19, 19});
    Reply<MergeLandResponse> merged;
    ServerRequestApi::MergeLand(1, 2, merged.Callback());
    ASSERT_TRUE(merged.response.IsSuccess);
    EXPECT_EQ(merged.response.ToBuildingID, BuildingOfGrade(19));
    // The merged building stands on the second land named in the request, and the first is
    // emptied.
    EXPECT_EQ(LandAt(1).BuildingID, 0u);
    EXPECT_EQ(LandAt(2).BuildingID, BuildingOfGrade(19));
    EXPECT_EQ(state().FindLand(2)->BuildingID, BuildingOfGrade(19));

    const KXLocalUserData before = savedUser();
    Reply<MergeLandResponse> top;
    ServerRequestApi::MergeLand(3, 4, top.Callback());
    EXPECT_FALSE(top.response.IsSuccess);
    EXPECT_EQ(savedUser(), before);
}

TEST_F(LandRulesTest, MergeOntoAnEmptyLandMovesTheBuildingWithItsGold) {
    SetLands({2, -1});
    Advance(100);
    const int64_t gold = savedUser().Gold;
    Reply<MergeLandResponse> reply;
    // Merging onto an empty land moves the building but, unlike MoveLand, first pays out what it
    // has made: 100 gold for 100 seconds. Its timer then starts from now on the new land, or the
    // same gold could be collected twice.
    ServerRequestApi::MergeLand(1, 2, reply.Callback());
    ASSERT_TRUE(reply.response.IsSuccess);
    EXPECT_EQ(reply.response.EarnGold, 100);
    EXPECT_EQ(savedUser().Gold, gold + 100);
    EXPECT_EQ(state().Gold, gold + 100);
    EXPECT_EQ(LandAt(2).BuildingID, BuildingOfGrade(2));
    EXPECT_EQ(LandAt(2).StartMakeGoldTimeSec, TimeHelper::GetLocalNowSeconds());
    EXPECT_EQ(LandAt(1).BuildingID, 0u);
}

TEST_F(LandRulesTest, MergeDuringTheTutorialLeavesAboutAHundredGoldReady) {
    test::TutorialRunning running;
    // The merge of two grade 0 buildings produces grade 1, so it is the rate of the result that
    // counts. At 3 gold a second, 100 / 3 gives 33 whole seconds, and the timer is set back by
    // that much, worth 99 gold.
    static_cast<KXItemData_Building*>(items.GetItemByUID(BuildingOfGrade(1)))->IncGoldAmountPerSec = 3.0f;
    SetLands({0, 0});
    // The callback is optional: the merge is carried out even when nobody waits for the reply.
    ServerRequestApi::MergeLand(1, 2, nullptr);
    EXPECT_EQ(LandAt(2).StartMakeGoldTimeSec, TimeHelper::GetLocalNowSeconds() - 33);
}

TEST_F(LandRulesTest, BuildingMovesRefuseLandsThatCannotTakeThem) {
    // Lands 1 and 2 hold different buildings, land 3 is owned but empty, and land 4 is still
    // locked; the cases below draw on these four situations.
    SetLands({0, 1, -1});
    struct Case {
        const char* name;
        std::function<void(const ServerCallback&)> send;
    };
    const std::vector<Case> cases = {
        {"move onto a building", [](auto& cb) { ServerRequestApi::MoveLand(1, 2, cb); }},
        {"move from an empty land", [](auto& cb) { ServerRequestApi::MoveLand(3, 1, cb); }},
        {"move onto a locked land", [](auto& cb) { ServerRequestApi::MoveLand(1, 4, cb); }},
        {"swap with an empty land", [](auto& cb) { ServerRequestApi::SwapLand(1, 3, cb); }},
        {"swap with an unknown land", [](auto& cb) { ServerRequestApi::SwapLand(1, 99, cb); }},
        {"merge different buildings", [](auto& cb) { ServerRequestApi::MergeLand(1, 2, cb); }},
        {"merge a land with itself", [](auto& cb) { ServerRequestApi::MergeLand(1, 1, cb); }},
        {"merge onto a locked land", [](auto& cb) { ServerRequestApi::MergeLand(1, 4, cb); }},
    };
    const KXLocalUserData before = savedUser();
    for (const Case& c : cases) {
        // Counting the calls proves that a refusal answers exactly once. The flag starts as true
        // so that it turns false only if the reply itself says so.
        int calls = 0;
        bool success = true;
        c.send([&](ServerPacket& r) {
            ++calls;
            success = r.IsSuccess;
        });
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_FALSE(success) << c.name;
        EXPECT_EQ(savedUser(), before) << c.name;
    }
}

TEST_F(LandRulesTest, MoveAndSwapCarryTheGoldTimersWithTheBuildings) {
    SetLands({0, 1, -1});
    // Two recognisable times, so that the checks can tell which timer went where. After the swap
    // land 1 has 222 and land 2 has 111, and the move then takes 111 on to land 3 without paying
    // out gold.
    LandAt(1).StartMakeGoldTimeSec = 111;
    LandAt(2).StartMakeGoldTimeSec = 222;
    Reply<SwapLandResponse> swapped;
    ServerRequestApi::SwapLand(1, 2, swapped.Callback());
    ASSERT_TRUE(swapped.response.IsSuccess);
    EXPECT_EQ(swapped.response.FromBuildingID, BuildingOfGrade(1));
    EXPECT_EQ(swapped.response.FromStartMakeGoldTimeSec, 222);
    EXPECT_EQ(swapped.response.ToStartMakeGoldTimeSec, 111);

    Reply<MoveLandResponse> moved;
    ServerRequestApi::MoveLand(2, 3, moved.Callback());
    ASSERT_TRUE(moved.response.IsSuccess);
    EXPECT_EQ(LandAt(3).BuildingID, BuildingOfGrade(0));
    EXPECT_EQ(LandAt(3).StartMakeGoldTimeSec, 111);
    EXPECT_EQ(LandAt(2).BuildingID, 0u);
    EXPECT_EQ(state().FindLand(3)->BuildingID, BuildingOfGrade(0));
}

TEST_F(LandRulesTest, MoveLandTestClearsThreeEqualBuildingsInARow) {
    // Fewer than 10 lands owned: a grid 3 wide. Indexes 0 and 1 hold grade 4; grade 4 moves to index 2.
    SetLands({4, 4, -1, 4});
    MoveLandTestRequest request;
    request.FromLandID = 4;
    request.ToLandID = 3;
    Reply<MoveLandTestResponse> reply;
    // Sends the request object directly. It lives on the stack, and its reply is read as soon as
    // Send returns.
    LocalServer::Send(&request, reply.Callback());
    ASSERT_TRUE(reply.response.IsSuccess);
    // The list holds land ids, not grid indexes: indexes 0 and 1 are lands 1 and 2. Land 4 is
    // missing from it because the move itself emptied that land, and land 3 keeps the result, one
    // grade higher.
    EXPECT_EQ(reply.response.ClearLandList, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(reply.response.ToBuildingID, BuildingOfGrade(5));
    EXPECT_EQ(LandAt(1).BuildingID, 0u);
    EXPECT_EQ(LandAt(4).BuildingID, 0u);
}

}  // namespace
}  // namespace kx

#include <gtest/gtest.h>

#include "localserver/packets/GoldPackets.h"
#include "localserver/packets/LandPackets.h"
#include "localserver/packets/StagePackets.h"
#include "localserver/server/IResponseSideEffects.h"
#include "localserver/server/ServerResponseApplier.h"
#include "tables/records/ItemRecords.h"
#include "tests/localserver/ServerTestSupport.h"

namespace kx {
namespace {

// Writes down each side effect with what the player state and the event log held at that moment.
class RecordingSideEffects : public IResponseSideEffects {
public:
    explicit RecordingSideEffects(const test::EventLog& events) : events_(events) {}
    std::vector<std::string> calls;

    void SendAchievementRewardSuccess(uint32_t a, uint32_t b) override { Note("achievement"); }
    void SendMergeBuildingSuccess(int32_t before, int32_t after, int32_t from, int32_t to) override {
        Note("merge " + std::to_string(before) + "->" + std::to_string(after) + " " + std::to_string(from) +
             ">" + std::to_string(to));
    }
    void SendSwipeBuildingSuccess(int32_t from, int32_t to) override { Note("swipe"); }
    void SendMoveBuildingSuccess(int32_t from, int32_t to) override { Note("move"); }
    void PostUpdateLandUIObjectAll() override { Note("lands"); }
    void HideBanner() override { Note("banner"); }
    void SyncCurrGold() override { Note("gold"); }
    void SyncCurrMaterial() override { Note("material"); }

    void Note(const std::string& what) {
        auto* account = UserDataStore::Instance()->GetSection<UserAccountData>();
        calls.push_back(what + " events=" + std::to_string(events_.Events().size()) +
                        " gold=" + std::to_string(account->Gold));
    }

private:
    const test::EventLog& events_;
};

class ServerResponseApplierTest : public test::ServerFixture {
protected:
    ServerResponseApplierTest() : sideEffects(events) {
        ServerResponseApplier::SetSideEffects(&sideEffects);
        for (int32_t id = 1; id <= 4; ++id) {
            state().AddLand({id, LandOwnType::Own, 0, 0});
        }
        for (int32_t grade = 0; grade < 20; ++grade) {
            auto building = std::make_unique<KXItemData_Building>();
            const uint32_t uid = 5000 + static_cast<uint32_t>(grade);
            building->UID = uid;
            building->BuildingGradeType = static_cast<BuildingGradeType>(grade);
            items.Datas.Insert(uid, std::move(building));
        }
        SingletonHelper<KXItemCategory>::SetInstance(&items);
    }
    ~ServerResponseApplierTest() override {
        ServerResponseApplier::SetSideEffects(nullptr);
        SingletonHelper<KXItemCategory>::ClearInstance();
    }
    static uint32_t BuildingOfLevel(int32_t level) { return 5000 + static_cast<uint32_t>(level - 1); }

    RecordingSideEffects sideEffects;
    KXItemCategory items;
};

TEST_F(ServerResponseApplierTest, StateThenAnalyticsThenMessageThenCallback) {
    BuyLandResponse response;
    response.BuyLandID = 2;
    response.OpenLandID = 3;
    response.Gold = 99;
    response.Material = 7;
    std::string atCallback;
    ServerResponseApplier::Receive(&response, [&](ServerPacket&) {
        atCallback = "callback after " + std::to_string(sideEffects.calls.size()) + " side effects";
    });

    EXPECT_EQ(sideEffects.calls, std::vector<std::string>{"lands events=1 gold=99"});
    EXPECT_EQ(atCallback, "callback after 1 side effects");
    EXPECT_EQ(state().FindLand(3)->LandOwnType, LandOwnType::Open);
    EXPECT_EQ(state().Material, 7);
    EXPECT_EQ(events.Names(), std::vector<std::string>{"usr_BuyLand"});
}

TEST_F(ServerResponseApplierTest, FailedAnswerChangesNothingAndOnlyCallsBack) {
    BuyLandResponse response;
    response.IsSuccess = false;
    response.BuyLandID = 2;
    response.Gold = 99;
    int calls = 0;
    ServerResponseApplier::Receive(&response, [&](ServerPacket&) { ++calls; });
    ServerResponseApplier::Receive(nullptr, [&](ServerPacket&) { ++calls; });

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(state().Gold, 0);
    EXPECT_TRUE(events.Events().empty());
    EXPECT_TRUE(sideEffects.calls.empty());
}

TEST_F(ServerResponseApplierTest, MergeThatRaisesTheBestBuildingReportsBeforeAndAfter) {
    state().FindLand(1)->BuildingID = BuildingOfLevel(5);
    state().FindLand(2)->BuildingID = BuildingOfLevel(5);
    MergeLandResponse response;
    response.FromLandID = 1;
    response.ToLandID = 2;
    response.ToBuildingID = BuildingOfLevel(6);
    response.ToStartMakeGoldTimeSec = 123;
    ServerResponseApplier::Receive(&response, nullptr);

    EXPECT_EQ(state().FindLand(1)->BuildingID, 0u);
    EXPECT_EQ(state().FindLand(2)->StartMakeGoldTimeSec, 123);
    EXPECT_EQ(sideEffects.calls, std::vector<std::string>{"merge 5->6 1>2 events=1 gold=0"});
    const auto& merge = events.Events().at(0).parameters;
    EXPECT_EQ(merge.at("BestBuildingLevel"), "0006");
    EXPECT_EQ(merge.at("MergeBuildingLevel"), "0006");
}

TEST_F(ServerResponseApplierTest, EndNormalStageKeepsTheBestLevelWhenNotRaised) {
    state().BestNormalClearLevel = 9;
    EndNormalStageResponse response;
    response.Level = 7;
    response.MoveTurn = 12;
    response.TotalMaterial = 40;
    ServerResponseApplier::Receive(&response, nullptr);
    EXPECT_EQ(state().BestNormalClearLevel, 9);
    EXPECT_EQ(state().Material, 40);
    EXPECT_EQ(events.Events().at(0).parameters,
              (AnalyticsParameters{{"Level", "0007"}, {"MoveTurn", "12"}, {"IngameType", "Normal"}}));

    response.BestNormalClearLevel = 10;
    ServerResponseApplier::Receive(&response, nullptr);
    EXPECT_EQ(state().BestNormalClearLevel, 10);
}

TEST_F(ServerResponseApplierTest, BuildingMovesAndSwapsAreAnnouncedAtOnce) {
    state().FindLand(1)->BuildingID = 5001;
    MoveLandResponse move;
    move.FromLandID = 1;
    move.ToLandID = 4;
    move.ToBuildingID = 5001;
    ServerResponseApplier::Receive(&move, nullptr);
    SwapLandResponse swap;
    swap.FromLandID = 4;
    swap.ToLandID = 3;
    swap.FromBuildingID = 0;
    swap.ToBuildingID = 5001;
    ServerResponseApplier::Receive(&swap, nullptr);

    EXPECT_EQ(state().FindLand(1)->BuildingID, 0u);
    EXPECT_EQ(state().FindLand(4)->BuildingID, 0u);
    EXPECT_EQ(state().FindLand(3)->BuildingID, 5001u);
    EXPECT_EQ(sideEffects.calls, (std::vector<std::string>{"move events=0 gold=0", "swipe events=0 gold=0"}));
}

TEST_F(ServerResponseApplierTest, ListenerAddedTwiceIsCalledOncePerResponse) {
    int calls = 0;
    ServerResponseListener listener{1, [&](ServerPacket&) { ++calls; }};
    ServerResponseApplier::AddListener(ServerRequestKind::UseGold, listener);
    ServerResponseApplier::AddListener(ServerRequestKind::UseGold, listener);
    UseGoldResponse response;
    ServerResponseApplier::Receive(&response, nullptr);
    EXPECT_EQ(calls, 1);

    ServerResponseApplier::RemoveListener(ServerRequestKind::UseGold, listener);
    ServerResponseApplier::Receive(&response, nullptr);
    EXPECT_EQ(calls, 1);
}

TEST_F(ServerResponseApplierTest, GrantsAddEveryNonZeroAmount) {
    GetBuildingBoostResponse response;
    response.BoostRewardInfo = {10, 20, 5, 1, 2, 3};
    ServerResponseApplier::Receive(&response, nullptr);
    EXPECT_EQ(state().Gold, 10);
    EXPECT_EQ(state().Material, 20);
    EXPECT_EQ(state().RuneCount01 + state().RuneCount02 + state().RuneCount03, 6);
}

}  // namespace
}  // namespace kx

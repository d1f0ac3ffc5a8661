/*
 * Feeds hand-built responses to ServerResponseApplier::Receive and checks the player state,
 * analytics, bus messages, side effects and callback that follow. A Witness listens on the bus and
 * stands in for the side effects, stamping every call with the event count and gold of that
 * moment, so one comparison of its list also proves the order of the steps. Some messages arrive
 * while Receive is still running, others wait until TickBus. The bus has to be started before the
 * Witness is built, and the global pointers to the witness and the building table have to be
 * withdrawn before those objects die.
 */
#include <gtest/gtest.h>

#include "app/core/messages/GetAchievementRewardSuccessMessage.h"
#include "app/core/messages/MergeBuildingSuccessMessage.h"
#include "app/core/messages/MoveBuildingSuccessMessage.h"
#include "app/core/messages/SwipeBuildingSuccessMessage.h"
#include "engine/Time.h"
#include "foundation/messaging/MessageDispatcher.h"
#include "foundation/messaging/MessageReceiver.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/packets/AccountPackets.h"
#include "localserver/packets/GoldPackets.h"
#include "localserver/packets/LandPackets.h"
#include "localserver/packets/StagePackets.h"
#include "localserver/server/IResponseSideEffects.h"
#include "localserver/server/ServerResponseApplier.h"
#include "tables/records/ItemRecords.h"
#include "tests/localserver/ServerTestSupport.h"

namespace kx {
namespace {

// Writes down each bus message and side effect with what the player state and the event log held at
// that moment.
class Witness : public MessageReceiver, public IResponseSideEffects {
public:
    // Subscribes to the five kinds that OnMessageProc can tell apart. This happens during
    // construction, so the dispatcher has to exist by then.
    explicit Witness(const test::EventLog& events) : events_(events) {
        for (SceneMessageKind kind :
             {SceneMessageKind::UpdateLandUIObjectAll, SceneMessageKind::MoveBuildingSuccess,
              SceneMessageKind::SwipeBuildingSuccess, SceneMessageKind::MergeBuildingSuccess,
              SceneMessageKind::GetAchievementRewardSuccess}) {
            RegistReceiver(static_cast<int32_t>(kind));
        }
    }
    std::vector<std::string> calls;

    // The kind alone decides which type the message is cast to, and static_cast checks nothing at
    // run time, so each case has to name the class that belongs to its kind.
    void OnMessageProc(const BusMessagePtr& message) override {
        switch (static_cast<SceneMessageKind>(message->Kind())) {
            case SceneMessageKind::MoveBuildingSuccess: {
                const auto& m = static_cast<const MoveBuildingSuccessMessage&>(*message);
                Note("move " + Lands(m.SourceLandId, m.TargetLandId));
                break;
            }
            case SceneMessageKind::SwipeBuildingSuccess: {
                const auto& m = static_cast<const SwipeBuildingSuccessMessage&>(*message);
                Note("swipe " + Lands(m.SourceLandId, m.TargetLandId));
                break;
            }
            case SceneMessageKind::MergeBuildingSuccess: {
                const auto& m = static_cast<const MergeBuildingSuccessMessage&>(*message);
                Note("merge " + std::to_string(m.BestLevelBefore) + "->" + std::to_string(m.BestLevelAfter) +
                     " " + Lands(m.SourceLandId, m.TargetLandId));
                break;
            }
            case SceneMessageKind::GetAchievementRewardSuccess: {
                const auto& m = static_cast<const GetAchievementRewardSuccessMessage&>(*message);
                Note("achievement " + std::to_string(m.AchievementId) + "/" +
                     std::to_string(m.AchievementItemId));
                break;
            }
            // UpdateLandUIObjectAll is the one subscribed kind without a case of its own, so it
            // ends up here as "lands".
            default:
                Note("lands");
                break;
        }
    }
    void HideBanner() override { Note("banner"); }
    void SyncCurrGold() override { Note("gold bar"); }
    void SyncCurrMaterial() override { Note("material bar"); }

    // The returned function holds a pointer to this witness and must not be called after it is
    // gone. It ignores the packet, since only the moment of the call matters.
    ServerCallback Callback() {
        return [this](ServerPacket&) { Note("callback"); };
    }
    // Reads the log and the account at the time of the call, not at the end of the test. "callback
    // events=1 gold=99" therefore says that one event had been logged and the gold set before the
    // callback ran. The player state store has to be up.
    void Note(const std::string& what) {
        auto* account = UserDataStore::Instance()->GetSection<UserAccountData>();
        calls.push_back(what + " events=" + std::to_string(events_.Events().size()) +
                        " gold=" + std::to_string(account->Gold));
    }

private:
    static std::string Lands(int32_t from, int32_t to) {
        return std::to_string(from) + ">" + std::to_string(to);
    }
    // Refers to the log in the base fixture, which is built before the witness and destroyed after
    // it.
    const test::EventLog& events_;
};

// Adds the bus, the witness, four owned lands and a table of twenty buildings to the server
// fixture.
class ServerResponseApplierTest : public test::ServerFixture {
protected:
    // The comma operator runs StartBus first and then passes on the event log, so the dispatcher
    // is ready when the Witness constructor subscribes.
    ServerResponseApplierTest() : witness((StartBus(), events)) {
        ServerResponseApplier::SetSideEffects(&witness);
        for (int32_t id = 1; id <= 4; ++id) {
            state().AddLand({id, LandOwnType::Own, 0, 0});
        }
        // The building of grade g gets id 5000 + g, the numbering that BuildingOfLevel relies on.
        for (int32_t grade = 0; grade < 20; ++grade) {
            auto building = std::make_unique<KXItemData_Building>();
            const uint32_t uid = 5000 + static_cast<uint32_t>(grade);
            building->UID = uid;
            building->BuildingGradeType = static_cast<BuildingGradeType>(grade);
            items.Datas.Insert(uid, std::move(building));
        }
        // The helper is given the address of a member, not ownership; the destructor takes it
        // back.
        SingletonHelper<KXItemCategory>::SetInstance(&items);
        // The place in this list decides the rune count an item belongs to: 3001 goes with
        // RuneCount01, 3002 with RuneCount02 and 3003 with RuneCount03.
        GameConstants::ConsumeItemUIDs = {3001, 3002, 3003};
    }
    // A destructor body runs before the members are destroyed, so the witness and the table are
    // still alive while the pointers to them are cleared.
    ~ServerResponseApplierTest() override {
        ServerResponseApplier::SetSideEffects(nullptr);
        SingletonHelper<KXItemCategory>::SetInstance(nullptr);
        GameConstants::ConsumeItemUIDs.clear();
        SingletonHelper<MessageDispatcher>::Destroy();
    }
    // Static, as it is called from the initializer list, before this class's own members exist.
    static void StartBus() {
        engine::Time::Reset();
        SingletonHelper<MessageDispatcher>::Create();
        SingletonHelper<MessageDispatcher>::Instance()->Init();
    }
    static void TickBus() { SingletonHelper<MessageDispatcher>::Instance()->Tick(); }
    // Levels count from 1 and grades from 0, so level 5 is building 5004 with grade 4.
    static uint32_t BuildingOfLevel(int32_t level) { return 5000 + static_cast<uint32_t>(level - 1); }

    Witness witness;
    KXItemCategory items;
};

// The merge message already sees one event, so analytics come before it, and the callback is last
// in the list. Both lands hold a level 5 building and the result is level 6, hence "5->6". No bus
// tick is needed for the message to arrive.
TEST_F(ServerResponseApplierTest, SentMessagesComeAfterStateAndAnalyticsAndBeforeTheCallback) {
    state().FindLand(1)->BuildingID = BuildingOfLevel(5);
    state().FindLand(2)->BuildingID = BuildingOfLevel(5);
    MergeLandResponse response;
    response.FromLandID = 1;
    response.ToLandID = 2;
    response.ToBuildingID = BuildingOfLevel(6);
    response.ToStartMakeGoldTimeSec = 123;
    ServerResponseApplier::Receive(&response, witness.Callback());

    EXPECT_EQ(state().FindLand(1)->BuildingID, 0u);
    EXPECT_EQ(state().FindLand(2)->StartMakeGoldTimeSec, 123);
    EXPECT_EQ(witness.calls,
              (std::vector<std::string>{"merge 5->6 1>2 events=1 gold=0", "callback events=1 gold=0"}));
    // Levels are logged as text padded with zeros to four digits.
    const auto& merge = events.Events().at(0).parameters;
    EXPECT_EQ(merge.at("BestBuildingLevel"), "0006");
    EXPECT_EQ(merge.at("MergeBuildingLevel"), "0006");
}

// Two responses are received before the bus ticks, so both callbacks come first and the two land
// updates follow together. The event count stays at 1 because collecting land gold logs nothing
// here.
TEST_F(ServerResponseApplierTest, PostedLandUpdateArrivesAtTheNextBusTickAfterTheCallback) {
    BuyLandResponse buy;
    buy.BuyLandID = 2;
    buy.OpenLandID = 3;
    buy.Gold = 99;
    buy.Material = 7;
    ServerResponseApplier::Receive(&buy, witness.Callback());
    GetLandGoldResponse collect;
    collect.LandID = 2;
    collect.GoldStartTimeSec = 55;
    ServerResponseApplier::Receive(&collect, witness.Callback());
    EXPECT_EQ(witness.calls,
              (std::vector<std::string>{"callback events=1 gold=99", "callback events=1 gold=99"}));

    TickBus();
    EXPECT_EQ(witness.calls.size(), 4u);
    EXPECT_EQ(witness.calls[2], "lands events=1 gold=99");
    // The fixture set up land 3 as owned, so the state Open can only come from the response.
    EXPECT_EQ(state().FindLand(3)->LandOwnType, LandOwnType::Open);
    EXPECT_EQ(state().FindLand(2)->StartMakeGoldTimeSec, 55);
    EXPECT_EQ(state().Material, 7);
    EXPECT_EQ(events.Names(), std::vector<std::string>{"usr_BuyLand"});
}

// A failed response still reaches its callback, while a null one does not even do that: two calls
// of Receive leave one entry. The tick would deliver a posted message if there were one.
TEST_F(ServerResponseApplierTest, FailedAnswerChangesNothingAndOnlyCallsBack) {
    BuyLandResponse response;
    response.IsSuccess = false;
    response.BuyLandID = 2;
    response.Gold = 99;
    ServerResponseApplier::Receive(&response, witness.Callback());
    ServerResponseApplier::Receive(nullptr, witness.Callback());
    TickBus();

    EXPECT_EQ(witness.calls, std::vector<std::string>{"callback events=0 gold=0"});
    EXPECT_EQ(state().FindLand(2)->LandOwnType, LandOwnType::Own);
    EXPECT_TRUE(events.Events().empty());
}

// The reward's rune gain is logged before the achievement itself, and both events precede the
// message. The 30 gold are added without an event of their own.
TEST_F(ServerResponseApplierTest, AchievementRewardIsGrantedLoggedAndAnnounced) {
    GetAchievementRewardResponse response;
    response.AchievementID = 700;
    response.AchievementItemID = 701;
    response.RewardInfo.AddGold = 30;
    response.RewardInfo.AddRuneCount02 = 2;
    savedUser().UserID = "n1";
    savedUser().BestNormalClearLevel = 12;
    ServerResponseApplier::Receive(&response, witness.Callback());

    EXPECT_EQ(witness.calls, (std::vector<std::string>{"achievement 700/701 events=2 gold=30",
                                                       "callback events=2 gold=30"}));
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"usr_EarnConsume", "usr_CompleteAchieve"}));
    // UserID and BestClearLevel come from the saved account, the only place where this test sets
    // them. Amounts are padded to six digits, and TotalAmount is the count after the gain: 0 + 2
    // gives "000002".
    EXPECT_EQ(events.Events()[0].parameters, (AnalyticsParameters{{"UserID", "n1"},
                                                                  {"ItemID", "3002"},
                                                                  {"RewardAmount", "000002"},
                                                                  {"TotalAmount", "000002"},
                                                                  {"Place", "achieve"},
                                                                  {"BestClearLevel", "0012"}}));
}

// Three responses, each with its own reward. The daily reward grants one of rune 01 and three of
// rune 03, whose total goes from 4 to 7. The boost holds no runes and so adds no line. The
// purchase raises rune 01 from 1 to 2. A null callback is accepted throughout.
TEST_F(ServerResponseApplierTest, EveryRuneGainIsLoggedWithItsPlace) {
    state().RuneCount03 = 4;
    GetDailyRewardResponse daily;
    daily.DailyRewardInfo = {10, 0, 0, 1, 0, 3};
    ServerResponseApplier::Receive(&daily, nullptr);
    GetBuildingBoostResponse boost;
    boost.BoostRewardInfo = {5, 5, 0, 0, 0, 0};
    ServerResponseApplier::Receive(&boost, nullptr);
    BuyCashItemResponse purchase;
    purchase.RewardInfo.AddRuneCount01 = 1;
    ServerResponseApplier::Receive(&purchase, nullptr);

    // Each event becomes one line of place, item, amount gained and new total, so that the whole
    // sequence is compared at once.
    std::vector<std::string> logged;
    for (const auto& event : events.Events()) {
        const auto& p = event.parameters;
        logged.push_back(p.at("Place") + " " + p.at("ItemID") + " " + p.at("RewardAmount") + " " +
                         p.at("TotalAmount"));
    }
    EXPECT_EQ(logged,
              (std::vector<std::string>{"dailyReward 3001 000001 000001", "dailyReward 3003 000003 000007",
                                        "inapp 3001 000001 000002"}));
}

// Item 3003 is third in the consumable list and takes one from RuneCount03 only. The unknown item
// 9999 takes nothing, yet its use is still logged, which makes two events.
TEST_F(ServerResponseApplierTest, UsedConsumableTakesOneFromItsRuneCount) {
    state().RuneCount01 = 3;
    state().RuneCount02 = 3;
    state().RuneCount03 = 3;
    UseConsumeItemResponse response;
    response.ItemID = 3003;
    response.Level = 7;
    response.StageKindValue = StageKind::NormalRandom;
    ServerResponseApplier::Receive(&response, nullptr);
    response.ItemID = 9999;  // no consumable: nothing to take
    response.StageKindValue = StageKind::Normal;
    ServerResponseApplier::Receive(&response, nullptr);

    // Packs the three counts into one number: 3 * 100 + 3 * 10 + 2 = 332.
    EXPECT_EQ(state().RuneCount01 * 100 + state().RuneCount02 * 10 + state().RuneCount03, 332);
    ASSERT_EQ(events.Events().size(), 2u);
    EXPECT_EQ(events.Events()[0].parameters,
              (AnalyticsParameters{{"Level", "0007"}, {"IngameType", "NormalRandom"}, {"ItemID", "3003"}}));
    EXPECT_EQ(events.Events()[1].parameters.at("IngameType"), "Normal");
}

// The gold bar is refreshed after the new gold is in the state, as its entry already shows 10000.
// Neither response logs an event.
TEST_F(ServerResponseApplierTest, CheatGoodsAndRemovedAdsReachTheHigherLayers) {
    CheatKeyResponse gold;
    gold.CheatKind = CheatKeyKind::Gold;
    gold.Gold = 10000;
    ServerResponseApplier::Receive(&gold, nullptr);
    RestoreCashItemResponse restore;
    restore.IsAdsRemoved = true;
    ServerResponseApplier::Receive(&restore, nullptr);
    EXPECT_EQ(witness.calls,
              (std::vector<std::string>{"gold bar events=0 gold=10000", "banner events=0 gold=10000"}));
}

// The first response leaves its best level unset, so the stored 9 survives; the second brings 10
// and replaces it. In the event the level is padded to "0007", while the turn count is written
// plainly as "12".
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

// No bus tick is made, so both messages must arrive while Receive runs. Building 5001 goes from
// land 1 to land 4 and then to land 3. The ids in the swap response are what each land holds
// afterwards: 0 for land 4 and 5001 for land 3.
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
    EXPECT_EQ(witness.calls,
              (std::vector<std::string>{"move 1>4 events=0 gold=0", "swipe 4>3 events=0 gold=0"}));
}

// Listeners are kept by the applier beyond a single response, and this one refers to a local
// counter, so it has to be removed before the test ends. One removal is enough after two
// additions: the second response leaves the count at 1.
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

// The state starts at zero, so the sums are the grants themselves, with 1 + 2 + 3 = 6 runes.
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

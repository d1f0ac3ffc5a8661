/*
 * Sends requests to the local server and checks the answer, the saved account, the player state
 * and the events. A request is answered before its call returns; it changes the account in memory
 * and marks it dirty, and a later Tick writes the file. Login fills the player state from the
 * account, and after that a cheat request updates both. Tests therefore call Tick after the setup
 * when the dirty flag has to show what one request did.
 */
#include <gtest/gtest.h>

#include "localserver/save/StoredNumberBounds.h"

#include "foundation/time/TimeHelper.h"
#include "localserver/packets/AccountPackets.h"
#include "localserver/packets/LandPackets.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "localserver/server/LocalServer.h"
#include "localserver/server/ServerRequestApi.h"
#include "tests/localserver/ServerTestSupport.h"

namespace kx {
namespace {

// Keeps what the callback received.
struct Answer {
    int calls = 0;
    bool success = false;
    ServerRequestKind kind = ServerRequestKind::None;
    // The lambda keeps a pointer to this object, so the Answer must stay in place for as long as
    // the callback can run. Counting the calls lets a test tell a missing answer from a failed
    // one.
    ServerCallback Callback() {
        return [this](ServerPacket& response) {
            ++calls;
            success = response.IsSuccess;
            kind = response.Kind();
        };
    }
};

class LocalServerTest : public test::ServerFixture {
protected:
    // Login is sent from inside the answer to CreateAccount, so the account must exist before that
    // callback runs and the server must accept a nested request. The tick then leaves a clean save
    // for the test.
    void CreateAccountAndLogin() {
        ServerRequestApi::CreateAccount([](ServerPacket&) { ServerRequestApi::Login(nullptr); });
        save().Tick();
    }
};

TEST_F(LocalServerTest, LoginWithoutAccountFailsAndWritesNothing) {
    Answer answer;
    ServerRequestApi::Login(answer.Callback());
    // A tick would write a pending change, so the missing file shows that the failed login marked
    // nothing dirty.
    save().Tick();

    EXPECT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.success);
    EXPECT_EQ(answer.kind, ServerRequestKind::Login);
    EXPECT_FALSE(std::filesystem::exists(save().SaveFilePath()));
    EXPECT_TRUE(events.Events().empty());
}

TEST_F(LocalServerTest, CreateAccountMakesTheStartingAccountAndSavesIt) {
    std::string userId;
    ServerRequestApi::CreateAccount([&](ServerPacket& response) {
        // In a lambda this only leaves the lambda; the rest of the test still runs, with userId
        // left empty.
        ASSERT_TRUE(response.IsSuccess);
        userId = static_cast<CreateAccountResponse&>(response).UserID;
    });
    // The ID is made from the current milliseconds, so this equality needs the clock to give the
    // same value here as inside the request.
    EXPECT_EQ(userId, LocalUserDataRules::MakeGuestUserId(TimeHelper::GetUnixTimeMilliseconds()));
    EXPECT_TRUE(save().IsDirty());

    const KXLocalUserData& user = savedUser();
    EXPECT_EQ(user.UserID, userId);
    EXPECT_EQ(user.CreateVersion, "2.1.0");
    EXPECT_EQ(user.Gold, 500);
    // The starting gold counts towards the accumulated gold as well, which gold from a cheat does
    // not.
    EXPECT_EQ(user.AccumGold, 500);
    EXPECT_EQ(user.RuneCount01, 4);
    EXPECT_EQ(user.RuneCount03, 4);
    EXPECT_EQ(user.FreeBuildingMakeMaxCountUpgradeLevel, 1);
    // The stored time is 2 * 60 = 120 seconds before now, so a new player starts with two minutes
    // already counted.
    EXPECT_EQ(user.MakeFreeDefaultBuildingModifyTimeSec, TimeHelper::GetLocalNowSeconds() - 2 * 60);
    EXPECT_EQ(user.BuildingShopDataList.size(), 3u);
    EXPECT_EQ(user.AchievementDataList,
              (std::vector<KXLocalAchievementData>{{700, 701, false}, {710, 711, false}}));
    ASSERT_EQ(user.LandDataList.size(), 20u);
    std::vector<int32_t> owners;
    for (const auto& land : user.LandDataList) {
        owners.push_back(land.LandOwnType);
    }
    // Lands 1, 2 and 6 are owned (indexes 0, 1, 5), land 7 (index 6) is open next.
    EXPECT_EQ(owners, (std::vector<int32_t>{1, 1, 0, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"usr_CreateGuest"}));
    // Compares the whole map, so a parameter added to or dropped from this event fails the test.
    EXPECT_EQ(events.Events()[0].parameters, (AnalyticsParameters{{"UserID", userId},
                                                                  {"AppVersion", "2.1.0"},
                                                                  {"BuildVersion", "2.1.0.7"},
                                                                  {"BuildNumber", "7"},
                                                                  {"InstallerName", "com.android.vending"},
                                                                  {"InstallMode", "Store"}}));
}

TEST_F(LocalServerTest, GuestIdTakesTheLastTenDigits) {
    // The first value has 13 digits and loses its leading 171. The second has exactly ten and
    // stays whole, and 42 is shorter and gets no padding.
    EXPECT_EQ(LocalUserDataRules::MakeGuestUserId(1714564800123), "n4564800123");
    EXPECT_EQ(LocalUserDataRules::MakeGuestUserId(1714564800), "n1714564800");
    EXPECT_EQ(LocalUserDataRules::MakeGuestUserId(42), "n42");
}

TEST_F(LocalServerTest, LoginAnswersTheSavedAccountAndFillsThePlayerState) {
    ServerRequestApi::CreateAccount(nullptr);
    // Changes the account after its creation, so that the checks below tell the saved values from
    // the starting ones.
    savedUser().Gold = 1234;
    savedUser().LandDataList[3].BuildingID = 77;
    save().GetAccount().TutorialData.Add(101);
    // Removes the event of the account creation, which would otherwise stand before usr_Login in
    // the list.
    events.Clear();

    Answer answer;
    ServerRequestApi::Login(answer.Callback());

    EXPECT_TRUE(answer.success);
    EXPECT_EQ(state().UserID, savedUser().UserID);
    EXPECT_EQ(state().Gold, 1234);
    EXPECT_EQ(state().RuneCount02, 4);
    ASSERT_EQ(state().GetLandCount(), 20);
    EXPECT_EQ(state().GetLandAt(3)->BuildingID, 77u);
    EXPECT_EQ(state().GetLandAt(0)->LandOwnType, LandOwnType::Own);
    // Tutorial 101 is in the saved list and comes back as Complete, while 103 was never added and
    // comes back as Ing.
    EXPECT_EQ(tutorialState().FindEntry(101)->GetState(), TutorialState::Complete);
    EXPECT_EQ(tutorialState().FindEntry(103)->GetState(), TutorialState::Ing);
    EXPECT_EQ(save().GetAccount().OnlyClientData.LastLoginGlobalUtcNowTimeSec,
              TimeHelper::GetUtcNowSeconds());

    EXPECT_EQ(events.Names(), (std::vector<std::string>{"usr_Login"}));
    const auto& login = events.Events()[0].parameters;
    EXPECT_EQ(login.at("UserID"), savedUser().UserID);
    EXPECT_EQ(login.at("CreatedVersion"), "2.1.0");
    EXPECT_EQ(login.at("AppVersion"), "2.1.0");
    EXPECT_EQ(login.at("BuildVersion"), "2.1.0.7");
    EXPECT_EQ(login.at("BuildNumber"), "7");
    EXPECT_EQ(login.at("InstallerName"), "com.android.vending");
    EXPECT_EQ(login.at("UtcTimeSec"), std::to_string(TimeHelper::GetUtcNowSeconds()));
    // Pins the number of parameters, so one added to the login event has to be counted here too.
    EXPECT_EQ(login.size(), 9u);
    EXPECT_EQ(login.at("InstallMode"), "Store");
    EXPECT_EQ(events.Properties(),
              (std::vector<std::pair<std::string, std::string>>{{"CreateVersion", "2.1.0"}}));
}

TEST_F(LocalServerTest, LoginRepairsValuesOutsideTheirLimitsAndSaves) {
    ServerRequestApi::CreateAccount(nullptr);
    // Writes the new account first, so that the dirty flag checked below comes from the repairs of
    // the login.
    save().Tick();
    // This reference is read again after the login, so it relies on the repair changing the
    // account in place.
    KXLocalUserData& user = savedUser();
    // Each field has its own repair: 51 goes back to 0 and not to a limit, a time 500 seconds
    // ahead becomes now, 9 is cut to 5, and a boost time of 0 becomes now plus 3600.
    user.DuringNormalRandomLevel = 51;
    user.MakeFreeDefaultBuildingModifyTimeSec = TimeHelper::GetLocalNowSeconds() + 500;
    user.FreeBuildingMakeMaxCountUpgradeLevel = 9;
    user.NextOpenBuildingBoostTimeSec = 0;
    save().GetAccount().TutorialData.Add(999);  // no longer in the table
    save().GetAccount().TutorialData.Add(101);

    std::vector<TutorialStateInfo> tutorials;
    ServerRequestApi::Login(
        [&](ServerPacket& r) { tutorials = static_cast<LoginResponse&>(r).TutorialList; });

    EXPECT_TRUE(save().IsDirty());
    EXPECT_EQ(user.DuringNormalRandomLevel, 0);
    EXPECT_EQ(user.MakeFreeDefaultBuildingModifyTimeSec, TimeHelper::GetLocalNowSeconds());
    EXPECT_EQ(user.FreeBuildingMakeMaxCountUpgradeLevel, 5);
    EXPECT_EQ(user.NextOpenBuildingBoostTimeSec, TimeHelper::GetLocalNowSeconds() + 3600);
    // The unknown 999 is dropped from the saved list itself and not just from the answer, so it
    // does not return with the next save.
    EXPECT_EQ(save().GetAccount().TutorialData.CompleteTutorialIDList, std::vector<uint32_t>{101});
    ASSERT_EQ(tutorials.size(), 1u);
    EXPECT_EQ(tutorials[0].TutorialID, 101u);
}

TEST_F(LocalServerTest, LoginRaisesAnOldSavesUpgradeLevelZeroToOne) {
    ServerRequestApi::CreateAccount(nullptr);
    // A boost time of 0 would be repaired too and would mark the save dirty by itself. With 1
    // here, only the upgrade level can do it.
    savedUser().NextOpenBuildingBoostTimeSec = 1;
    savedUser().FreeBuildingMakeMaxCountUpgradeLevel = 0;
    save().Tick();
    ServerRequestApi::Login(nullptr);
    EXPECT_EQ(savedUser().FreeBuildingMakeMaxCountUpgradeLevel, 1);
    EXPECT_TRUE(save().IsDirty());
}

TEST_F(LocalServerTest, LoginOfAnAccountInsideItsLimitsChangesNothingWorthSaving) {
    ServerRequestApi::CreateAccount(nullptr);
    savedUser().NextOpenBuildingBoostTimeSec = 1;
    save().Tick();
    ServerRequestApi::Login(nullptr);
    // Login also stores the last login time, but that change alone does not mark the save dirty.
    EXPECT_FALSE(save().IsDirty());
}

TEST_F(LocalServerTest, SaveLocalDataMarksTheAppRatedOnce) {
    CreateAccountAndLogin();
    for (int i = 0; i < 2; ++i) {
        SaveLocalDataKind echoed{};
        ServerRequestApi::SaveLocalData(SaveLocalDataKind::AppEvaluation, [&](ServerPacket& r) {
            EXPECT_TRUE(r.IsSuccess);
            echoed = static_cast<SaveLocalDataResponse&>(r).SaveKind;
        });
        EXPECT_EQ(echoed, SaveLocalDataKind::AppEvaluation);
        EXPECT_EQ(savedUser().AppEvaluation, 1);
        // Only the first pass changes the value from 0 to 1. The tick at the end of that pass
        // clears the flag, so the second one shows that a repeat saves nothing.
        EXPECT_EQ(save().IsDirty(), i == 0);
        save().Tick();
    }
}

TEST_F(LocalServerTest, CheatKeyAddsGoodsWithoutCountingThem) {
    CreateAccountAndLogin();
    ServerRequestApi::CheatKey(CheatKeyKind::Gold, 0, 0, nullptr);
    int64_t answered = 0;
    ServerRequestApi::CheatKey(CheatKeyKind::Gold, 0, 0,
                               [&](ServerPacket& r) { answered = static_cast<CheatKeyResponse&>(r).Gold; });
    // The same cheat is sent twice and adds 10000 each time: 500 + 2 * 10000 = 20500.
    EXPECT_EQ(savedUser().Gold, 500 + 20000);
    EXPECT_EQ(savedUser().AccumGold, 500);
    EXPECT_EQ(answered, 20500);
    EXPECT_EQ(state().Gold, 20500);

    ServerRequestApi::CheatKey(CheatKeyKind::Material, 0, 0, nullptr);
    EXPECT_EQ(savedUser().Material, 1000000);
    EXPECT_EQ(savedUser().AccumMaterial, 0);
    EXPECT_EQ(state().Material, 1000000);
    EXPECT_TRUE(save().IsDirty());
}

// A cheat once added past the stored bound, and the next start took the save as damaged.
TEST_F(LocalServerTest, CheatKeyStopsAtTheStoredBoundAndTheSaveLoadsBack) {
    CreateAccountAndLogin();
    // With one unit of room left no full cheat amount fits, so the sum has to stop at the bound.
    savedUser().Gold = StoredNumberBounds::kMaxAmount - 1;
    savedUser().Material = StoredNumberBounds::kMaxAmount - 1;
    ServerRequestApi::CheatKey(CheatKeyKind::Gold, 0, 0, nullptr);
    ServerRequestApi::CheatKey(CheatKeyKind::Material, 0, 0, nullptr);
    EXPECT_EQ(savedUser().Gold, StoredNumberBounds::kMaxAmount);
    EXPECT_EQ(savedUser().Material, StoredNumberBounds::kMaxAmount);
    // Tick writes the account and Load reads it back from the file, which shows that the reader
    // accepts the bound itself.
    save().Tick();
    save().Load();
    EXPECT_FALSE(save().IsLoadFailed()) << save().LoadFailureText();
    EXPECT_EQ(savedUser().Gold, StoredNumberBounds::kMaxAmount);
}

TEST_F(LocalServerTest, RequestOfNoKnownKindGetsNoAnswer) {
    // The cast makes kinds that have no handler, which the typed request functions would not send.
    struct StrayRequest : ServerPacket {
        explicit StrayRequest(int32_t kind) : ServerPacket(static_cast<ServerRequestKind>(kind)) {}
    };
    Answer answer;
    for (int32_t kind : {0, 36, -1}) {
        StrayRequest request(kind);
        LocalServer::Send(&request, answer.Callback());
    }
    // A null request is dropped in the same way, without a call to the callback.
    LocalServer::Send(nullptr, answer.Callback());
    EXPECT_EQ(answer.calls, 0);
}

TEST_F(LocalServerTest, RequestWhoseClassDoesNotMatchItsKindIsRefused) {
    // Claims the BuyLand kind without being that request's class. The handler must use a checked
    // cast: an unchecked one would read fields this object does not have.
    struct FakeLogin : ServerPacket {
        FakeLogin() : ServerPacket(ServerRequestKind::BuyLand) {}
    };
    FakeLogin request;
    EXPECT_THROW(LocalServer::Send(&request, nullptr), std::bad_cast);
}

TEST_F(LocalServerTest, RequestWithoutCallbackIsStillApplied) {
    ServerRequestApi::CreateAccount(nullptr);
    ServerRequestApi::Login(nullptr);
    // The user ID reaches the player state only through the login, so this proves that a null
    // callback does not skip the work.
    EXPECT_TRUE(state().HasUserId());
}

}  // namespace
}  // namespace kx

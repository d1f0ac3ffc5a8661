/*
 * Pins down the account save record from two sides: the JSON text that AccountJson writes and
 * reads, and the arithmetic and lookups of the records inside KXLocalData_Account. The JSON tests
 * go from exact output through a round trip and partial input to refused input, where Read has to
 * throw AccountFormatError. The record tests show gains stopping at the same StoredNumberBounds
 * limits that Read enforces, so a capped value can still be loaded after it is saved.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "localserver/save/AccountJson.h"
#include "localserver/save/StoredNumberBounds.h"

namespace kx {
namespace {

// The text is compared whole, so adding, renaming or reordering a member breaks this test. Key
// spellings such as AchievenemtUID belong to the stored format: Read ignores unknown members, so
// after a rename the value in an existing save would be dropped silently.
TEST(AccountJsonTest, NewAccountIsWrittenWithEveryMemberInOrderAndItsDefaults) {
    KXLocalData_Account account;
    account.TutorialData.Add(7);
    account.UserData.LandDataList.push_back({3, 1, 4294967295u, 637000000000});
    account.UserData.BuildingShopDataList.push_back({11, 2, 1});
    account.UserData.AchievementDataList.push_back({21, 22, true});

    EXPECT_EQ(
        AccountJson::Write(account),
        R"({"UserData":{"UserID":"","CreateVersion":"0.0.0","Gold":0,"AccumGold":0,"Material":0,)"
        R"("AccumMaterial":0,"RuneCount01":0,"RuneCount02":0,"RuneCount03":0,"TotalPurchaseCount":0,)"
        R"("AppEvaluation":0,"OnlyonePurchase01":0,"IsCanBuyLand":0,"BestNormalClearLevel":0,)"
        R"("DuringNormalRandomLevel":0,"NormalLevelClearCount":0,"MakeFreeDefaultBuildingModifyTimeSec":0,)"
        R"("FreeBuildingMakeMaxCountUpgradeLevel":0,"FreeMakeBuildingMaxBonusCount":0,)"
        R"("NextOpenBuildingBoostTimeSec":0,"NextOpenGoldBoostTimeSec":0,"NextOpenAdsBuildingShopTimeSec":0,)"
        R"("AdsBuildingShopRewardBuildingID":0,)"
        R"("BuildingShopDataList":[{"ShopItemUID":11,"BuyCount":2,"FreeCount":1}],)"
        R"("LandDataList":[{"LandID":3,"LandOwnType":1,"BuildingID":4294967295,)"
        R"("StartMakeGoldTimeSec":637000000000}],)"
        R"("AchievementDataList":[{"AchievenemtUID":21,"DuringItemUID":22,"IsAllComplete":true}],)"
        R"("PaidStageEndCount":0},)"
        R"("OnlyClientData":{"TodayDailyRewardIdx":0,"DailyRewardAccepted":false,"EndDailyRewardTimeSec":0,)"
        R"("DailyRewardAchieveBestBuildingRewardGradeType":-1,"LastLoginGlobalUtcNowTimeSec":0},)"
        R"("TutorialData":{"CompleteTutorialIDList":[7]}})");
}

// These values would not survive a narrowing: 9'000'000'000'000 needs more than 32 bits,
// 4000000000 and 4000000001 lie above INT32_MAX but fit uint32_t, and the land time of -1 needs a
// signed type.
TEST(AccountJsonTest, ReadGivesBackWhatWasWritten) {
    KXLocalData_Account account;
    account.UserData.UserID = "n1234567890";
    account.UserData.Gold = 9'000'000'000'000LL;
    account.UserData.RuneCount03 = 2;
    account.UserData.AdsBuildingShopRewardBuildingID = 4000000000u;
    account.UserData.LandDataList.push_back({1, 2, 5, -1});
    account.OnlyClientData.DailyRewardAccepted = true;
    account.TutorialData.Add(4000000001u);

    EXPECT_EQ(AccountJson::Read(AccountJson::Write(account)), account);
}

// Absent members keep what the constructors set, which lets an older save load after a member is
// added. This holds inside list entries too: a land with only LandID 4 gets BuildingID 0.
TEST(AccountJsonTest, MissingMembersKeepConstructedValuesAndUnknownOnesAreIgnored) {
    KXLocalData_Account account = AccountJson::Read(
        R"({"UserData":{"UserID":"n1","Extra":{"a":[1]},"LandDataList":[{"LandID":4}]},"Future":1})");

    EXPECT_EQ(account.UserData.UserID, "n1");
    EXPECT_EQ(account.UserData.CreateVersion, "0.0.0");
    EXPECT_EQ(account.UserData.FreeBuildingMakeMaxCountUpgradeLevel, 0);
    // A save from before stage ends were counted: none was paid.
    EXPECT_EQ(account.UserData.PaidStageEndCount, 0);
    ASSERT_EQ(account.UserData.LandDataList.size(), 1u);
    EXPECT_EQ(account.UserData.LandDataList[0].LandID, 4);
    EXPECT_EQ(account.UserData.LandDataList[0].BuildingID, 0u);
    EXPECT_EQ(account.OnlyClientData.DailyRewardAchieveBestBuildingRewardGradeType, -1);
}

struct BadText {
    const char* text;
    const char* named;  // part of the error that points at the fault
};

class AccountJsonBadTextTest : public ::testing::TestWithParam<BadText> {};

// Only AccountFormatError is caught, so an exception of the JSON library that escapes from Read
// fails the test as well.
TEST_P(AccountJsonBadTextTest, IsRefusedNamingTheFault) {
    try {
        AccountJson::Read(GetParam().text);
        FAIL() << "accepted " << GetParam().text;
    } catch (const AccountFormatError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().named), std::string::npos) << error.what();
    }
}

// Ranges have to be tested before converting: 18446744073709551615 cast to int64_t would become
// -1, and 4294967296 cast to uint32_t would become 0. The value 2147483647 fits the type of
// BestNormalClearLevel yet exceeds its bound. 1e999 overflows a double and the byte 0xff is not
// valid UTF-8, so both are reported as invalid JSON instead of by member name.
INSTANTIATE_TEST_SUITE_P(
    Cases, AccountJsonBadTextTest,
    ::testing::Values(
        BadText{"", "not valid JSON"}, BadText{R"({"UserData":{"Gold":1})", "not valid JSON"},
        BadText{"[1,2]", "account is not an object"},
        BadText{R"({"UserData":{"Gold":"12"}})", "account.UserData.Gold"},
        BadText{R"({"UserData":{"RuneCount01":3000000000}})", "account.UserData.RuneCount01"},
        BadText{R"({"UserData":{"AdsBuildingShopRewardBuildingID":-1}})", "AdsBuildingShopRewardBuildingID"},
        BadText{R"({"UserData":{"LandDataList":{}}})", "LandDataList is not an array"},
        BadText{R"({"UserData":{"LandDataList":[{"LandID":1.5}]}})", "LandDataList[0].LandID"},
        BadText{R"({"OnlyClientData":{"DailyRewardAccepted":1}})", "DailyRewardAccepted"},
        BadText{R"({"TutorialData":{"CompleteTutorialIDList":[1,-2]}})", "CompleteTutorialIDList"},
        BadText{"{\"UserData\":{\"UserID\":\"\xff\"}}", "not valid JSON"},
        BadText{R"({"UserData":{"Gold":1e999}})", "not valid JSON"},
        BadText{R"({"UserData":{"Gold":18446744073709551615}})", "account.UserData.Gold is not a 64-bit"},
        BadText{R"({"UserData":{"RuneCount02":18446744073709551615}})", "RuneCount02 is not a 32-bit"},
        BadText{R"({"UserData":{"Gold":9223372036854775808}})", "account.UserData.Gold"},
        BadText{R"({"UserData":{"BestNormalClearLevel":2147483647}})",
                "BestNormalClearLevel is not a whole number"},
        BadText{R"({"UserData":{"BuildingShopDataList":[{"FreeCount":-5}]}})",
                "BuildingShopDataList[0].FreeCount"},
        BadText{R"({"UserData":{"LandDataList":[{"BuildingID":4294967296}]}})",
                "LandDataList[0].BuildingID"}));

// A member nested deeper than printing can go is named with its type; the value is never printed.
TEST(AccountJsonTest, DeeplyNestedMemberIsRefusedByNameAndType) {
    // This makes 200000 characters. The JSON library parses them without recursion but prints a
    // value recursively, so quoting the value in the error could exhaust the stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& text : {R"({"UserData":{"Gold":)" + deep + "}}",
                                    R"({"TutorialData":{"CompleteTutorialIDList":[)" + deep + "]}}"}) {
        try {
            AccountJson::Read(text);
            FAIL() << "accepted deep nesting";
        } catch (const AccountFormatError& error) {
            const std::string what = error.what();
            EXPECT_LT(what.size(), 200u) << what.substr(0, 200);
            EXPECT_NE(what.find("account."), std::string::npos) << what;
            EXPECT_NE(what.find(" is not "), std::string::npos) << what;
        }
    }
}

// Members without a tighter bound accept the full range of their type: AppEvaluation takes
// 2147483647, the number that BestNormalClearLevel refuses.
TEST(AccountJsonTest, LimitsOfEachNumberTypeReadBack) {
    KXLocalData_Account account =
        AccountJson::Read(R"({"UserData":{"AppEvaluation":2147483647,"IsCanBuyLand":-2147483648,)"
                          R"("AdsBuildingShopRewardBuildingID":4294967295}})");
    EXPECT_EQ(account.UserData.AppEvaluation, INT32_MAX);
    EXPECT_EQ(account.UserData.IsCanBuyLand, INT32_MIN);
    EXPECT_EQ(account.UserData.AdsBuildingShopRewardBuildingID, UINT32_MAX);
}

// Checked only against their type, stored numbers overflowed the rules' arithmetic (a best level at
// INT32_MAX, material near INT64_MAX): each is bounded to the range the rules can use.
TEST(AccountJsonTest, CountedNumbersAreReadOnlyWithinTheirBounds) {
    using namespace StoredNumberBounds;
    // Here max is the largest accepted value, and negativeAllowed marks a member that also accepts
    // -max. A newly bounded member needs its own row to be covered.
    const struct {
        const char* member;
        int64_t max;
        bool negativeAllowed;
    } members[] = {{"Gold", kMaxAmount, false},
                   {"Material", kMaxAmount, false},
                   {"RuneCount01", kMaxCount, false},
                   {"TotalPurchaseCount", kMaxCount, false},
                   {"BestNormalClearLevel", kMaxLevel, false},
                   {"PaidStageEndCount", kMaxCount, false},
                   {"NextOpenBuildingBoostTimeSec", kMaxTimeSec, true}};
    for (const auto& m : members) {
        const auto text = [&](int64_t value) {
            return std::string(R"({"UserData":{")") + m.member + R"(":)" + std::to_string(value) + "}}";
        };
        EXPECT_NO_THROW(AccountJson::Read(text(m.max))) << m.member;
        // The sum is done in int64_t, so a bound must stay below INT64_MAX or the test itself
        // would overflow.
        EXPECT_THROW(AccountJson::Read(text(m.max + 1)), AccountFormatError) << m.member;
        if (m.negativeAllowed) {
            EXPECT_NO_THROW(AccountJson::Read(text(-m.max))) << m.member;
            continue;
        }
        // The message must state the accepted range, so a plain EXPECT_THROW is not enough.
        // ADD_FAILURE lets the loop go on to the remaining members, where FAIL would leave the
        // test.
        try {
            AccountJson::Read(text(-1));
            ADD_FAILURE() << m.member << " -1 was accepted";
        } catch (const AccountFormatError& error) {
            const std::string expected =
                std::string(m.member) + " is not a whole number from 0 to " + std::to_string(m.max);
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
    }
}

// From 100 below the bound, a gain of 170 would end 70 above it and is cut to the bound. The other
// counters start at their bound and stay there.
TEST(KXLocalUserDataTest, GainsStopAtTheBoundsInsteadOfOverflowing) {
    KXLocalUserData user;
    user.Material = StoredNumberBounds::kMaxAmount - 100;
    user.AddMaterial(170);
    EXPECT_EQ(user.Material, StoredNumberBounds::kMaxAmount);
    user.Gold = StoredNumberBounds::kMaxAmount;
    user.AddGold(INT32_MAX, true);
    EXPECT_EQ(user.Gold, StoredNumberBounds::kMaxAmount);
    user.RuneCount01 = StoredNumberBounds::kMaxCount;
    user.AddRune1(INT32_MAX);
    EXPECT_EQ(user.RuneCount01, StoredNumberBounds::kMaxCount);
    user.TotalPurchaseCount = StoredNumberBounds::kMaxCount;
    user.AddPurchase();
    EXPECT_EQ(user.TotalPurchaseCount, StoredNumberBounds::kMaxCount);
}

// A constructed user has upgrade level 0, a reset one level 1. The whole records are compared, so
// a leftover UserID, Gold or land would show.
TEST(KXLocalUserDataTest, ResetDiffersFromNewOnlyInTheUpgradeLevel) {
    KXLocalUserData user;
    user.UserID = "n1";
    user.Gold = 5;
    user.LandDataList.resize(20);
    user.Reset();

    KXLocalUserData expected;
    expected.FreeBuildingMakeMaxCountUpgradeLevel = 1;
    EXPECT_EQ(user, expected);
}

// Too large an amount is not refused but takes what is there: 3 runes minus 5 leave 0. A caller
// that needs full payment has to compare the balance first.
TEST(KXLocalUserDataTest, SubtractionsNeverGoBelowZero) {
    KXLocalUserData user;
    user.RuneCount01 = 3;
    user.SubtractRune1(5);
    EXPECT_EQ(user.RuneCount01, 0);
    user.RuneCount02 = 3;
    user.SubtractRune2(3);
    EXPECT_EQ(user.RuneCount02, 0);
    user.RuneCount03 = 3;
    user.SubtractRune3(1);
    EXPECT_EQ(user.RuneCount03, 2);

    user.Material = 10;
    user.SubtractMaterial(11);
    EXPECT_EQ(user.Material, 0);

    user.Gold = 10;
    user.SubtractGold(4);
    EXPECT_EQ(user.Gold, 6);
    // A negative amount does not act as a gain: 6 minus -1 gives 0, not 7.
    user.SubtractGold(-1);
    EXPECT_EQ(user.Gold, 0);
}

// The second argument of AddGold decides whether the gain also counts in AccumGold, so 100 with
// false and 50 with true give 150 and 50.
TEST(KXLocalUserDataTest, GainsCountTowardsTheLifetimeTotalsAsAsked) {
    KXLocalUserData user;
    user.AddGold(100, false);
    user.AddGold(50, true);
    user.AddMaterial(7);
    EXPECT_EQ(user.Gold, 150);
    EXPECT_EQ(user.AccumGold, 50);
    EXPECT_EQ(user.Material, 7);
    EXPECT_EQ(user.AccumMaterial, 7);
}

TEST(KXLocalUserDataTest, LandQueriesOnEmptyAndMixedLists) {
    KXLocalUserData user;
    // An empty list counts as fully owned, so a caller for whom that matters has to check for
    // emptiness itself.
    EXPECT_TRUE(user.AreAllLandsOwned());
    EXPECT_EQ(user.IndexOfFirstOpenLand(), -1);
    EXPECT_EQ(user.GetLandAt(0), nullptr);

    // The second number is LandOwnType: 1 counts as owned, 2 as open, 0 as neither. Lands 1 and 4
    // are therefore the owned ones. Indexes are list positions, not LandIDs, so LandID 4 is found
    // at index 3.
    user.LandDataList = {{1, 1, 0, 0}, {2, 0, 0, 0}, {3, 2, 0, 0}, {4, 1, 0, 0}};
    EXPECT_FALSE(user.AreAllLandsOwned());
    EXPECT_EQ(user.IndexOfFirstOpenLand(), 2);
    EXPECT_EQ(user.CountOwnedLands(), 2);
    EXPECT_EQ(user.IndexOfLand(4), 3);
    EXPECT_EQ(user.IndexOfLand(9), -1);
    EXPECT_EQ(user.FindLand(9), nullptr);
    EXPECT_EQ(user.FindLand(3)->LandOwnType, 2);
    EXPECT_EQ(user.GetLandAt(-1), nullptr);
    EXPECT_EQ(user.GetLandAt(4), nullptr);
}

// Indexes run row by row over a grid five wide, so 13 is column 3, row 2. The square grows by one
// ring at a time, down the new column and then along the new row: after 0, 1, 5, 6 come 2, 7 and
// then 10, 11, 12.
TEST(KXLocalUserDataTest, LandsOpenInAGrowingSquare) {
    std::vector<int32_t> order{0};
    while (order.size() < 21) {
        order.push_back(KXLocalUserData::NextOpeningIndex(order.back()));
    }
    EXPECT_EQ(order, (std::vector<int32_t>{0,  1,  5,  6,  2,  7, 10, 11, 12, 3, 8,
                                           13, 15, 16, 17, 18, 4, 9,  14, 19, 20}));
    EXPECT_EQ(KXLocalUserData::NextOpeningIndex(-3), 0);
    EXPECT_EQ(KXLocalUserData::LandIndexToCell(13), std::make_pair(3, 2));
}

// Add and Remove return whether the list changed. GetAt gives 0 outside the list, which a caller
// cannot tell from a stored id of 0.
TEST(KXLocalTutorialDataTest, IdsAreKeptOnce) {
    KXLocalTutorialData tutorials;
    EXPECT_TRUE(tutorials.Add(5));
    EXPECT_FALSE(tutorials.Add(5));
    EXPECT_TRUE(tutorials.Add(6));
    EXPECT_EQ(tutorials.CompleteTutorialIDCount(), 2);
    EXPECT_EQ(tutorials.GetAt(1), 6u);
    EXPECT_EQ(tutorials.GetAt(2), 0u);
    EXPECT_EQ(tutorials.GetAt(-1), 0u);
    EXPECT_TRUE(tutorials.Remove(5));
    EXPECT_FALSE(tutorials.Remove(5));
    EXPECT_FALSE(tutorials.Contains(5));
}

// Filling UserID alone turns the account valid, and Reset empties it again. Because of the upgrade
// level of 1, a reset account does not equal a new one.
TEST(KXLocalData_AccountTest, ResetEmptiesEverythingAndValidityFollowsTheUserId) {
    KXLocalData_Account account;
    EXPECT_FALSE(account.IsValidUserData());
    account.UserData.UserID = "n1";
    account.TutorialData.Add(3);
    account.OnlyClientData.TodayDailyRewardIdx = 4;
    EXPECT_TRUE(account.IsValidUserData());

    account.Reset();
    EXPECT_FALSE(account.IsValidUserData());
    EXPECT_EQ(account.TutorialData.CompleteTutorialIDCount(), 0);
    EXPECT_EQ(account.OnlyClientData, KXLocalOnlyClientData{});
    EXPECT_EQ(account.UserData.FreeBuildingMakeMaxCountUpgradeLevel, 1);
}

}  // namespace
}  // namespace kx

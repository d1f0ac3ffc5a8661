#pragma once

#include <concepts>
#include <type_traits>

#include "localserver/save/KXLocalData_Account.h"
#include "localserver/save/StoredNumberBounds.h"

// The members of each saved record, in the order the save file writes them and the reader checks them.
// Writer and reader walk the same list, so the two can never disagree on a name, an order or a bound.
// A visitor `v` answers:
//   v.Plain(name, member)                 a number, flag or text
//   v.Bounded(name, member, min, max)     a number the rules count with, held within min .. max
//   v.Ids(name, member)                   an array of whole numbers from 0 to 4294967295
//   v.List(name, member, omitWhenEmpty)   an array of records
//   v.Section(name, member)               a nested record
// Records may be const (writing) or not (reading).
namespace kx::AccountFields {

using StoredNumberBounds::kMaxAmount;
using StoredNumberBounds::kMaxCount;
using StoredNumberBounds::kMaxLevel;
using StoredNumberBounds::kMaxTimeSec;

template <class Shop, class V>
requires std::same_as<std::remove_const_t<Shop>, KXLocalBuildingShopData>
void Visit(Shop& shop, V& v) {
    v.Plain("ShopItemUID", shop.ShopItemUID);
    v.Bounded("BuyCount", shop.BuyCount, 0, kMaxCount);
    v.Bounded("FreeCount", shop.FreeCount, 0, kMaxCount);
}

template <class Land, class V>
requires std::same_as<std::remove_const_t<Land>, KXLocalLandData>
void Visit(Land& land, V& v) {
    v.Plain("LandID", land.LandID);
    v.Plain("LandOwnType", land.LandOwnType);
    v.Plain("BuildingID", land.BuildingID);
    v.Bounded("StartMakeGoldTimeSec", land.StartMakeGoldTimeSec, -kMaxTimeSec, kMaxTimeSec);
}

template <class Achievement, class V>
requires std::same_as<std::remove_const_t<Achievement>, KXLocalAchievementData>
void Visit(Achievement& achievement, V& v) {
    v.Plain("AchievenemtUID", achievement.AchievenemtUID);
    v.Plain("DuringItemUID", achievement.DuringItemUID);
    v.Plain("IsAllComplete", achievement.IsAllComplete);
}

template <class Purchase, class V>
requires std::same_as<std::remove_const_t<Purchase>, KXLocalPurchaseData>
void Visit(Purchase& purchase, V& v) {
    v.Plain("TransactionID", purchase.TransactionID);
}

template <class User, class V>
requires std::same_as<std::remove_const_t<User>, KXLocalUserData>
void Visit(User& user, V& v) {
    v.Plain("UserID", user.UserID);
    v.Plain("CreateVersion", user.CreateVersion);
    v.Bounded("Gold", user.Gold, 0, kMaxAmount);
    v.Bounded("AccumGold", user.AccumGold, 0, kMaxAmount);
    v.Bounded("Material", user.Material, 0, kMaxAmount);
    v.Bounded("AccumMaterial", user.AccumMaterial, 0, kMaxAmount);
    v.Bounded("RuneCount01", user.RuneCount01, 0, kMaxCount);
    v.Bounded("RuneCount02", user.RuneCount02, 0, kMaxCount);
    v.Bounded("RuneCount03", user.RuneCount03, 0, kMaxCount);
    v.Bounded("TotalPurchaseCount", user.TotalPurchaseCount, 0, kMaxCount);
    v.Plain("AppEvaluation", user.AppEvaluation);
    v.Plain("OnlyonePurchase01", user.OnlyonePurchase01);
    v.Plain("IsCanBuyLand", user.IsCanBuyLand);
    v.Bounded("BestNormalClearLevel", user.BestNormalClearLevel, 0, kMaxLevel);
    v.Bounded("DuringNormalRandomLevel", user.DuringNormalRandomLevel, 0, kMaxLevel);
    v.Bounded("NormalLevelClearCount", user.NormalLevelClearCount, 0, kMaxCount);
    v.Bounded("MakeFreeDefaultBuildingModifyTimeSec", user.MakeFreeDefaultBuildingModifyTimeSec, -kMaxTimeSec,
              kMaxTimeSec);
    v.Bounded("FreeBuildingMakeMaxCountUpgradeLevel", user.FreeBuildingMakeMaxCountUpgradeLevel, 0,
              kMaxLevel);
    v.Bounded("FreeMakeBuildingMaxBonusCount", user.FreeMakeBuildingMaxBonusCount, 0, kMaxCount);
    v.Bounded("NextOpenBuildingBoostTimeSec", user.NextOpenBuildingBoostTimeSec, -kMaxTimeSec, kMaxTimeSec);
    v.Bounded("NextOpenGoldBoostTimeSec", user.NextOpenGoldBoostTimeSec, -kMaxTimeSec, kMaxTimeSec);
    v.Bounded("NextOpenAdsBuildingShopTimeSec", user.NextOpenAdsBuildingShopTimeSec, -kMaxTimeSec,
              kMaxTimeSec);
    v.Plain("AdsBuildingShopRewardBuildingID", user.AdsBuildingShopRewardBuildingID);
    v.List("BuildingShopDataList", user.BuildingShopDataList, false);
    v.List("LandDataList", user.LandDataList, false);
    v.List("AchievementDataList", user.AchievementDataList, false);
    // Written only once there is a purchase, so accounts without one keep their old form.
    v.List("GrantedPurchaseList", user.GrantedPurchaseList, true);
    v.Bounded("PaidStageEndCount", user.PaidStageEndCount, 0, kMaxCount);
}

template <class Client, class V>
requires std::same_as<std::remove_const_t<Client>, KXLocalOnlyClientData>
void Visit(Client& client, V& v) {
    v.Bounded("TodayDailyRewardIdx", client.TodayDailyRewardIdx, 0, kMaxCount);
    v.Plain("DailyRewardAccepted", client.DailyRewardAccepted);
    v.Bounded("EndDailyRewardTimeSec", client.EndDailyRewardTimeSec, -kMaxTimeSec, kMaxTimeSec);
    v.Plain("DailyRewardAchieveBestBuildingRewardGradeType",
            client.DailyRewardAchieveBestBuildingRewardGradeType);
    v.Bounded("LastLoginGlobalUtcNowTimeSec", client.LastLoginGlobalUtcNowTimeSec, -kMaxTimeSec, kMaxTimeSec);
}

template <class Tutorials, class V>
requires std::same_as<std::remove_const_t<Tutorials>, KXLocalTutorialData>
void Visit(Tutorials& tutorials, V& v) {
    v.Ids("CompleteTutorialIDList", tutorials.CompleteTutorialIDList);
}

template <class Account, class V>
requires std::same_as<std::remove_const_t<Account>, KXLocalData_Account>
void Visit(Account& account, V& v) {
    v.Section("UserData", account.UserData);
    v.Section("OnlyClientData", account.OnlyClientData);
    v.Section("TutorialData", account.TutorialData);
}

}  // namespace kx::AccountFields

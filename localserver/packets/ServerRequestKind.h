/*
 * Numbers the requests that the local game server knows. A packet class fixes its number in its
 * constructor, and a request shares it with its response.
 */
#pragma once

#include <cstdint>

namespace kx {

enum class ServerRequestKind : int32_t {
    // Zero names no request, so a zeroed kind cannot be mistaken for Login.
    None = 0,
    Login = 1,
    CreateAccount = 2,
    UpdateDailyContents = 3,
    GetAchievementReward = 4,
    GetDailyReward = 5,
    StartTutorial = 6,
    ClearTutorial = 7,
    EnterNormalStage = 8,
    EndNormalStage = 9,
    EnterNormalRandomStage = 10,
    EndNormalRandomStage = 11,
    GetCashShopItemList = 12,
    RestoreCashItem = 13,
    BuyCashItem = 14,
    BuyLand = 15,
    MergeLand = 16,
    SwapLand = 17,
    MoveLand = 18,
    // Test kinds have numbers of their own, so they can be told from the plain kinds by Kind()
    // alone.
    MoveLandTest = 19,
    AddMakeDefaultBuildingTime = 20,
    MakeDefaultBuilding = 21,
    MakeDefaultBuildingTest = 22,
    UpgradeMakeFreeBuilding = 23,
    BuyBuilding = 24,
    GetAdsBuildingShopReward = 25,
    MakeAdsBuildingShopBuilding = 26,
    GetLandGold = 27,
    GetBuildingBoost = 28,
    GetGoldBoost = 29,
    GetClearBonusReward = 30,
    UseGold = 31,
    UseChangeTicket = 32,
    UseConsumeItem = 33,
    SaveLocalData = 34,
    CheatKey = 35,
};

}  // namespace kx

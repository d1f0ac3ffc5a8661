/*
 * Defines the enums and small structs that the request and response packets share. The failure
 * enums have no success value: 0 is already a reason, so a value-initialised ErrorCode means
 * nothing until IsSuccess is false. The structs are plain values with defaults, copied along with
 * the packet that holds them.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "ingame/setup/StageKind.h"
#include "ingame/states/UseGoldPlace.h"
#include "localserver/save/KXLocalLandData.h"
#include "tables/records/TableEnums.h"

namespace kx {

// Failure codes carried in the ErrorCode field of the responses that have one.
enum class DailyRewardFailType : int32_t { AlreadyRewardAccepted = 0, TimeIsOver = 1, NotYerReward = 2 };
enum class BuildingPlaceFailType : int32_t { Error = 0, NotExistEmptyField = 1 };
enum class UpgradeFailType : int32_t { Error = 0, NotEnoughGoods = 1 };
enum class UseConsumeFailType : int32_t { NotEnoughCount = 0 };
enum class RequestFailType : int32_t { Error = 0 };
// The numbers are written out, so reordering the lines leaves each code's value unchanged.
enum class PurchaseFailType : int32_t {
    NetworkOffline = 0,
    ConnectTimeOut = 1,
    NotExistProductItem = 2,
    LocalReceiptCheckFailed = 3,
    ServerReceiptCheckFailed = 4,
    CantReceiptCheck = 5,
    GameServerDataError = 6,
    AlreadyBuyOnceShopItem = 7,
    FailOperation = 8,
};

// Gold is 0 and so is what a value-initialised CheatKind holds.
enum class CheatKeyKind : int32_t { Gold = 0, Material = 1 };
enum class SaveLocalDataKind : int32_t { AppEvaluation = 0 };
enum class TutorialState : int32_t { Ing = 0, ConditionComplete = 1, Complete = 2 };

struct LandInfo {
    int32_t LandID = 0;
    // The member shares its type's name, so the type is written with kx:: to keep the two apart.
    kx::LandOwnType LandOwnType = kx::LandOwnType::None;
    uint32_t BuildingItemID = 0;
    int64_t StartMakeGoldTimeSec = 0;
};

struct TutorialStateInfo {
    uint32_t TutorialID = 0;
    // A new entry counts as in progress until another state is set.
    TutorialState State = TutorialState::Ing;
};

// Free copies of a building-shop building that a reward added.
struct GrantedBuildingInfo {
    uint32_t ShopItemID = 0;
    int32_t Count = 0;
};

// What a granted reward actually added to the player.
struct GrantedRewardInfo {
    // These are 32-bit increases, not totals. For example, a reward of 50 gold gives AddGold 50
    // whatever the player held before.
    int32_t AddGold = 0;
    int32_t AddMaterial = 0;
    int32_t AddFreeMakeBuildingMaxBonusCount = 0;
    int32_t AddRuneCount01 = 0;
    int32_t AddRuneCount02 = 0;
    int32_t AddRuneCount03 = 0;
    std::vector<GrantedBuildingInfo> AddBuildingList;
};

// Pairs a land with its gold, so a list of these need not follow the order of the lands.
struct LandGoldInfo {
    int32_t LandID = 0;
    int32_t EarnGold = 0;
};

}  // namespace kx

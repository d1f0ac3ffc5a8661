/*
 * Static operations that share no state, so callers need no instance and the order of calls
 * matters only through what the server keeps in the save. A callback sees failed answers as well
 * as successful ones and should look at IsSuccess before using the data. On success the client's
 * account state is already updated when the callback runs.
 */
#pragma once

#include <cstdint>
#include <string>

#include "localserver/packets/PacketTypes.h"
#include "localserver/packets/ServerPacket.h"

namespace kx {

// The one way to ask the game server: each operation builds its request and hands it to the local server,
// which answers through the callback before the operation returns.
class ServerRequestApi {
public:
    static void Login(const ServerCallback& callback);
    static void CreateAccount(const ServerCallback& callback);
    // Ask for this before GetDailyReward, because it is what reopens the claim on a new day.
    static void UpdateDailyContents(const ServerCallback& callback);
    // Only the step under way can be claimed, and only once its goal is reached.
    static void GetAchievementReward(uint32_t achievementId, uint32_t achievementItemId,
                                     const ServerCallback& callback);
    // Fails while today's reward has already been taken.
    static void GetDailyReward(bool isDouble, const ServerCallback& callback);
    static void StartTutorial(uint32_t tutorialId, const ServerCallback& callback);
    static void ClearTutorial(uint32_t tutorialId, const ServerCallback& callback);
    static void EnterNormalStage(int32_t level, const ServerCallback& callback);
    // A negative rewardMaterial is refused and changes nothing.
    static void EndNormalStage(int32_t level, int32_t moveTurn, int32_t rewardMaterial, bool isClear,
                               const ServerCallback& callback);
    // Pass 0 for no particular level; the response says which one was chosen.
    static void EnterNormalRandomStage(int32_t level, const ServerCallback& callback);
    // Forgets the random stage under way, so the next entry draws a new one.
    static void EndNormalRandomStage(int32_t rewardMaterial, bool isClear, const ServerCallback& callback);
    static void GetCashShopItemList(const ServerCallback& callback);
    static void BuyCashItem(const std::string& productId, const std::string& receipt, int32_t productType,
                            uint32_t shopUid, uint32_t shopItemUid, const std::string& receiptSignature,
                            const std::string& receiptJson, const ServerCallback& callback);
    static void RestoreCashItem(uint32_t shopItemId, const std::string& receipt,
                                const ServerCallback& callback);
    static void BuyLand(int32_t landId, const ServerCallback& callback);
    // The building moves from the first land into the second, and the first ends empty.
    static void MergeLand(int32_t fromLandId, int32_t toLandId, const ServerCallback& callback);
    static void SwapLand(int32_t fromLandId, int32_t toLandId, const ServerCallback& callback);
    static void MoveLand(int32_t fromLandId, int32_t toLandId, const ServerCallback& callback);
    static void AddMakeDefaultBuildingTime(const ServerCallback& callback);
    static void MakeDefaultBuilding(const ServerCallback& callback);
    static void MakeDefaultBuildingTest(uint32_t buildingId, const ServerCallback& callback);
    static void UpgradeMakeFreeBuilding(const ServerCallback& callback);
    static void BuyBuilding(uint32_t shopItemUid, const ServerCallback& callback);
    static void GetAdsBuildingShopReward(const ServerCallback& callback);
    static void MakeAdsBuildingShopBuilding(const ServerCallback& callback);
    static void GetLandGold(int32_t landId, const ServerCallback& callback);
    static void GetBuildingBoost(const ServerCallback& callback);
    static void GetGoldBoost(const ServerCallback& callback);
    // Give the stage's own material here; the bonus is worked out by the server.
    static void GetClearBonusReward(int32_t stageMaterial, const ServerCallback& callback);
    static void UseGold(kx::UseGoldPlace place, int32_t amount, const ServerCallback& callback);
    // The level, kind and difficulty describe the stage in which the item is used.
    static void UseConsumeItem(uint32_t itemId, int32_t level, StageKind stageKind,
                               StageDifficulty difficulty, const ServerCallback& callback);
    static void SaveLocalData(SaveLocalDataKind kind, const ServerCallback& callback);
    // Kinds other than material and gold leave the client's account state as it is.
    static void CheatKey(CheatKeyKind kind, uint32_t value01, uint32_t value02,
                         const ServerCallback& callback);
};

}  // namespace kx

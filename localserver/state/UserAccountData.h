/*
 * Keeps the player's identity, currencies, progress, lands and current place as one section of the
 * in-memory state. Init, Release and Reset share one Clear, so a section can be reused after any
 * of them. The fields are public, so code reads and writes them directly as well as through the
 * methods.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "localserver/state/UserDataSection.h"
#include "localserver/state/UserLandRecord.h"

namespace kx {

enum class UserPlace : int32_t { None = 0, Field = 1, NormalIngame = 2, RandomIngame = 3 };

// Who the player is and what they own, as the server's answers told it.
class UserAccountData final : public UserDataSection {
public:
    void Init() override { Clear(); }
    void Release() override { Clear(); }
    void Reset() override { Clear(); }

    int32_t GetLandCount() const { return static_cast<int32_t>(LandList.size()); }
    UserLandRecord* GetLandAt(int32_t index);
    UserLandRecord* FindLand(int32_t landId);
    // Doesn't look for an equal LandID, and growing the list can invalidate pointers handed out by
    // GetLandAt and FindLand.
    void AddLand(const UserLandRecord& land) { LandList.push_back(land); }

    // The amount is signed: with 100 gold, -30 leaves 70.
    void AddGold(int64_t amount) { Gold += amount; }
    void AddMaterial(int64_t amount) { Material += amount; }
    void AddRuneCount01(int32_t amount) { RuneCount01 += amount; }
    void AddRuneCount02(int32_t amount) { RuneCount02 += amount; }
    void AddRuneCount03(int32_t amount) { RuneCount03 += amount; }

    void SetPlace(UserPlace place, int32_t level) {
        Place = place;
        PlaceLevel = level;
    }
    bool HasUserId() const { return !UserID.empty(); }
    // Whether the best clear level reached the highest normal stage level.
    bool IsAllStagesCleared(int32_t highestNormalStageLevel) const {
        // Reaching the level is enough: for a highest level of 50, 50 passes and 49 doesn't.
        return BestNormalClearLevel >= highestNormalStageLevel;
    }
    void SetUserId(const std::string& id) { UserID = id; }
    const std::string& GetUserId() const { return UserID; }
    int64_t GetMaterial() const { return Material; }

    std::string UserID;
    int64_t Gold = 0;
    int64_t Material = 0;
    int32_t RuneCount01 = 0;
    int32_t RuneCount02 = 0;
    int32_t RuneCount03 = 0;
    int32_t BestNormalClearLevel = 0;
    std::vector<UserLandRecord> LandList;
    UserPlace Place = UserPlace::None;
    int32_t PlaceLevel = 0;

private:
    void Clear();
};

}  // namespace kx

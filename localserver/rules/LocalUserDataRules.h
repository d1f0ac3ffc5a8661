#pragma once

#include <cstdint>
#include <string>

#include "localserver/save/KXLocalData_Account.h"

namespace kx {

// Reads and adjusts the saved account for the rules of the local server. Rules that change the save
// mark it dirty.
class LocalUserDataRules {
public:
    static KXLocalData_Account& Account();

    // Adds the missing building-shop and achievement records; true when anything was added or set.
    static bool SyncWithTables();
    // "n" and the last 10 digits of the Unix time in milliseconds.
    static std::string MakeGuestUserId(int64_t unixMilliseconds);
    static void CreateNewAccount(const std::string& userId);
    static void CreateInitialLands();
    // Makes n free buildings ready (n > 0) or uses |n| of them (n < 0).
    static void AdjustFreeBuildingTimer(int32_t n);
    static int32_t GetFreeBuildingCountAt(int64_t start, int32_t maxCount, int32_t intervalSec);
    static int32_t GetFreeBuildingCount();
    static int32_t GetFreeBuildingMaxCountAt(int32_t upgradeLevel);
    static int32_t GetFreeBuildingMaxCount();
    static void StartBuildingBoostCooldown();
};

}  // namespace kx

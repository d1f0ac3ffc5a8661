/*
 * Keeps one land's saved record, holding its ownership as a raw integer and its gold time as a
 * start stamp.
 */
#pragma once

#include <cstdint>

namespace kx {

enum class LandOwnType : int32_t { None = 0, Own = 1, Open = 2 };

class KXLocalLandData {
public:
    int32_t LandID = 0;
    int32_t LandOwnType = 0;
    uint32_t BuildingID = 0;
    int64_t StartMakeGoldTimeSec = 0;

    // Inside the class LandOwnType names the field, so the enum needs its kx:: qualifier.
    bool IsOwn() const { return LandOwnType == static_cast<int32_t>(kx::LandOwnType::Own); }
    void RestartGoldTimer(int64_t localNowSec) { StartMakeGoldTimeSec = localNowSec; }
    int64_t GetGoldElapsedSec(int64_t localNowSec) const { return localNowSec - StartMakeGoldTimeSec; }
    void Reset() { *this = KXLocalLandData{}; }

    bool operator==(const KXLocalLandData&) const = default;
};

}  // namespace kx

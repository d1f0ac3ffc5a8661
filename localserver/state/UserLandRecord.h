/*
 * A plain value holding one land's ownership, building and gold start time, which the account
 * stores in its land list. The setters check nothing and don't touch each other's fields.
 */
#pragma once

#include <cstdint>

#include "localserver/save/KXLocalLandData.h"

namespace kx {

// A land as the screens see it.
class UserLandRecord {
public:
    UserLandRecord() = default;
    UserLandRecord(int32_t landId, kx::LandOwnType ownType, uint32_t buildingId, int64_t startMakeGoldTimeSec)
        : LandID(landId),
          LandOwnType(ownType),
          BuildingID(buildingId),
          StartMakeGoldTimeSec(startMakeGoldTimeSec) {}

    bool IsOwn() const { return LandOwnType == kx::LandOwnType::Own; }
    bool IsOpenOrOwn() const { return LandOwnType != kx::LandOwnType::None; }
    // 0 stands for no building; StartMakeGoldTimeSec keeps its value.
    void ClearBuilding() { BuildingID = 0; }

    int32_t GetLandID() const { return LandID; }
    void SetLandID(int32_t value) { LandID = value; }
    kx::LandOwnType GetLandOwnType() const { return LandOwnType; }
    void SetLandOwnType(kx::LandOwnType value) { LandOwnType = value; }
    uint32_t GetBuildingID() const { return BuildingID; }
    void SetBuildingID(uint32_t value) { BuildingID = value; }
    int64_t GetStartMakeGoldTimeSec() const { return StartMakeGoldTimeSec; }
    void SetStartMakeGoldTimeSec(int64_t value) { StartMakeGoldTimeSec = value; }

    int32_t LandID = 0;
    // The kx:: is needed because inside the class the bare name LandOwnType means this field, not
    // the enum.
    kx::LandOwnType LandOwnType = kx::LandOwnType::None;
    uint32_t BuildingID = 0;
    int64_t StartMakeGoldTimeSec = 0;
};

}  // namespace kx

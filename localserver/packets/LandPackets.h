/*
 * Carries requests that buy, merge, swap and move lands or place buildings on them, and the
 * results that come back. A request names only what the caller chooses, while the response reports
 * the lands and buildings that the change touched. Land ids are signed and building ids unsigned,
 * so the two should not be mixed in comparisons. Where a response has an ErrorCode, its enum has
 * no success value and IsSuccess must be read first. The other responses can show a failure only
 * through IsSuccess.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "localserver/packets/PacketTypes.h"
#include "localserver/packets/ServerPacket.h"

namespace kx {

// Requests and responses of the land and building kinds.

class BuyLandRequest : public ServerPacket {
public:
    BuyLandRequest() : ServerPacket(ServerRequestKind::BuyLand) {}

    int32_t BuyLandID = 0;
};

class BuyLandResponse : public ServerPacket {
public:
    BuyLandResponse() : ServerPacket(ServerRequestKind::BuyLand) {}

    // Two land ids come back: BuyLandID matches the request's field, and OpenLandID has no
    // counterpart there.
    int32_t OpenLandID = 0;
    int32_t BuyLandID = 0;
    int64_t Gold = 0;
    int64_t Material = 0;
};

class MergeLandRequest : public ServerPacket {
public:
    MergeLandRequest() : ServerPacket(ServerRequestKind::MergeLand) {}

    // Direction matters: the response describes the building on the To land, so exchanging the two
    // ids asks for a different result.
    int32_t FromLandID = 0;
    int32_t ToLandID = 0;
};

class MergeLandResponse : public ServerPacket {
public:
    MergeLandResponse() : ServerPacket(ServerRequestKind::MergeLand) {}

    int32_t FromLandID = 0;
    int32_t ToLandID = 0;
    // Only the To side has a building and a start time here, so the From land has to be updated
    // from its id alone.
    uint32_t ToBuildingID = 0;
    int64_t ToStartMakeGoldTimeSec = 0;
    int32_t EarnGold = 0;
};

class SwapLandRequest : public ServerPacket {
public:
    SwapLandRequest() : ServerPacket(ServerRequestKind::SwapLand) {}

    int32_t FromLandID = 0;
    int32_t ToLandID = 0;
};

class SwapLandResponse : public ServerPacket {
public:
    SwapLandResponse() : ServerPacket(ServerRequestKind::SwapLand) {}

    int32_t FromLandID = 0;
    int32_t ToLandID = 0;
    // A swap can change both lands, so building and start time are given for each side, unlike in
    // MergeLandResponse and MoveLandResponse.
    uint32_t FromBuildingID = 0;
    int64_t FromStartMakeGoldTimeSec = 0;
    uint32_t ToBuildingID = 0;
    int64_t ToStartMakeGoldTimeSec = 0;
};

class MoveLandRequest : public ServerPacket {
public:
    MoveLandRequest() : ServerPacket(ServerRequestKind::MoveLand) {}

    int32_t FromLandID = 0;
    int32_t ToLandID = 0;
};

class MoveLandResponse : public ServerPacket {
public:
    MoveLandResponse() : ServerPacket(ServerRequestKind::MoveLand) {}

    int32_t FromLandID = 0;
    int32_t ToLandID = 0;
    // Describes the To land after the move. Nothing is reported for the From land except its id.
    uint32_t ToBuildingID = 0;
    int64_t ToStartMakeGoldTimeSec = 0;
};

class MoveLandTestRequest : public ServerPacket {
public:
    MoveLandTestRequest() : ServerPacket(ServerRequestKind::MoveLandTest) {}

    int32_t FromLandID = 0;
    int32_t ToLandID = 0;
};

class MoveLandTestResponse : public ServerPacket {
public:
    MoveLandTestResponse() : ServerPacket(ServerRequestKind::MoveLandTest) {}

    // Each land's id, building and start time stand together here, while SwapLandResponse lists
    // both ids first.
    int32_t FromLandID = 0;
    uint32_t FromBuildingID = 0;
    int64_t FromStartMakeGoldTimeSec = 0;
    int32_t ToLandID = 0;
    uint32_t ToBuildingID = 0;
    int64_t ToStartMakeGoldTimeSec = 0;
    // Can name any number of lands besides From and To, which the plain MoveLandResponse has no
    // way to report.
    std::vector<int32_t> ClearLandList;
};

class AddMakeDefaultBuildingTimeRequest : public ServerPacket {
public:
    AddMakeDefaultBuildingTimeRequest() : ServerPacket(ServerRequestKind::AddMakeDefaultBuildingTime) {}
};

class AddMakeDefaultBuildingTimeResponse : public ServerPacket {
public:
    using FailType = RequestFailType;
    AddMakeDefaultBuildingTimeResponse() : ServerPacket(ServerRequestKind::AddMakeDefaultBuildingTime) {}

    // Error is the single enumerator, so the code says no more than IsSuccess does.
    RequestFailType ErrorCode{};
};

class MakeDefaultBuildingRequest : public ServerPacket {
public:
    // Carries no land or building, so the caller learns where the building went, and which one it
    // is, only from the response.
    MakeDefaultBuildingRequest() : ServerPacket(ServerRequestKind::MakeDefaultBuilding) {}
};

class MakeDefaultBuildingResponse : public ServerPacket {
public:
    using FailType = BuildingPlaceFailType;
    MakeDefaultBuildingResponse() : ServerPacket(ServerRequestKind::MakeDefaultBuilding) {}

    // Starts as Error (0). NotExistEmptyField tells a missing empty field apart from other
    // failures.
    BuildingPlaceFailType ErrorCode{};
    int32_t MakeLandID = 0;
    // Two building ids come back, so a caller must take care which one it reads. Both are plain
    // uint32_t, and the compiler will not catch a mix-up.
    uint32_t MakeBuildingID = 0;
    uint32_t BuildingID = 0;
    int64_t StartMakeGoldTimeSec = 0;
    int32_t EarnGold = 0;
    // Tells a merge apart from a plain placement. It starts as false, so a merge must be marked
    // explicitly.
    bool IsMerged = false;
};

class MakeDefaultBuildingTestRequest : public ServerPacket {
public:
    MakeDefaultBuildingTestRequest() : ServerPacket(ServerRequestKind::MakeDefaultBuildingTest) {}

    // This is the one input that MakeDefaultBuildingRequest lacks: the test kind lets the caller
    // name the building.
    uint32_t BuildingID = 0;
};

class MakeDefaultBuildingTestResponse : public ServerPacket {
public:
    using FailType = BuildingPlaceFailType;
    MakeDefaultBuildingTestResponse() : ServerPacket(ServerRequestKind::MakeDefaultBuildingTest) {}

    // Unlike MakeDefaultBuildingResponse, this response has no IsMerged, so shared handling of the
    // two cannot rely on that flag.
    BuildingPlaceFailType ErrorCode{};
    int32_t MakeLandID = 0;
    uint32_t MakeBuildingID = 0;
    uint32_t BuildingID = 0;
    int64_t StartMakeGoldTimeSec = 0;
    int32_t EarnGold = 0;
};

class UpgradeMakeFreeBuildingRequest : public ServerPacket {
public:
    UpgradeMakeFreeBuildingRequest() : ServerPacket(ServerRequestKind::UpgradeMakeFreeBuilding) {}
};

class UpgradeMakeFreeBuildingResponse : public ServerPacket {
public:
    using FailType = UpgradeFailType;
    UpgradeMakeFreeBuildingResponse() : ServerPacket(ServerRequestKind::UpgradeMakeFreeBuilding) {}

    // NotEnoughGoods is the one specific reason. The starting value, 0, is the general Error.
    UpgradeFailType ErrorCode{};
    int64_t Material = 0;
    int32_t UpgradeLevel = 0;
};

class BuyBuildingRequest : public ServerPacket {
public:
    BuyBuildingRequest() : ServerPacket(ServerRequestKind::BuyBuilding) {}

    // Names a shop item, not a building, so the building id has to be taken from the response.
    uint32_t ShopItemUID = 0;
};

class BuyBuildingResponse : public ServerPacket {
public:
    using FailType = BuildingPlaceFailType;
    BuyBuildingResponse() : ServerPacket(ServerRequestKind::BuyBuilding) {}

    BuildingPlaceFailType ErrorCode{};
    int32_t MakeLandID = 0;
    uint32_t MakeBuildingID = 0;
    uint32_t BuildingID = 0;
    int64_t StartMakeGoldTimeSec = 0;
    // A 64-bit field that MakeDefaultBuildingResponse does not have, since this kind is a
    // purchase.
    int64_t Material = 0;
    int32_t EarnGold = 0;
    bool IsMerged = false;
};

class GetAdsBuildingShopRewardRequest : public ServerPacket {
public:
    GetAdsBuildingShopRewardRequest() : ServerPacket(ServerRequestKind::GetAdsBuildingShopReward) {}
};

class GetAdsBuildingShopRewardResponse : public ServerPacket {
public:
    GetAdsBuildingShopRewardResponse() : ServerPacket(ServerRequestKind::GetAdsBuildingShopReward) {}

    // The building item and the drop are separate ids of the same type, and both start at 0.
    uint32_t BuildingItemID = 0;
    uint32_t RewardDropID = 0;
};

class MakeAdsBuildingShopBuildingRequest : public ServerPacket {
public:
    // Carries no item id, so the building is not the caller's choice in this request.
    MakeAdsBuildingShopBuildingRequest() : ServerPacket(ServerRequestKind::MakeAdsBuildingShopBuilding) {}
};

class MakeAdsBuildingShopBuildingResponse : public ServerPacket {
public:
    using FailType = BuildingPlaceFailType;
    MakeAdsBuildingShopBuildingResponse() : ServerPacket(ServerRequestKind::MakeAdsBuildingShopBuilding) {}

    // The fields from here on match BuyBuildingResponse, so a change to how one is applied
    // probably concerns the other too.
    BuildingPlaceFailType ErrorCode{};
    int32_t MakeLandID = 0;
    uint32_t MakeBuildingID = 0;
    uint32_t BuildingID = 0;
    int64_t StartMakeGoldTimeSec = 0;
    int64_t Material = 0;
    int32_t EarnGold = 0;
    bool IsMerged = false;
};

}  // namespace kx

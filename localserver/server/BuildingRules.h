/*
 * Declares the handlers for requests that speed up, place, upgrade, buy or win buildings. They are
 * static and keep no state of their own; the outcome goes to the callback. The ad building takes
 * two requests in order: one picks and stores the offer, the other places it.
 */
#pragma once

#include "localserver/packets/ServerPacket.h"

namespace kx {

// Forward declarations are enough here, as the requests are only taken by reference; code that
// builds or reads one needs its full definition.
class AddMakeDefaultBuildingTimeRequest;
class MakeDefaultBuildingRequest;
class MakeDefaultBuildingTestRequest;
class UpgradeMakeFreeBuildingRequest;
class BuyBuildingRequest;
class GetAdsBuildingShopRewardRequest;
class MakeAdsBuildingShopBuildingRequest;

// The server rules of new buildings: free ones over time, bought ones and the one offered after an ad.
class BuildingRules {
public:
    static void HandleAddMakeDefaultBuildingTime(const AddMakeDefaultBuildingTimeRequest& request,
                                                 const ServerCallback& callback);
    static void HandleMakeDefaultBuilding(const MakeDefaultBuildingRequest& request,
                                          const ServerCallback& callback);
    static void HandleMakeDefaultBuildingTest(const MakeDefaultBuildingTestRequest& request,
                                              const ServerCallback& callback);
    static void HandleUpgradeMakeFreeBuilding(const UpgradeMakeFreeBuildingRequest& request,
                                              const ServerCallback& callback);
    static void HandleBuyBuilding(const BuyBuildingRequest& request, const ServerCallback& callback);
    static void HandleGetAdsBuildingShopReward(const GetAdsBuildingShopRewardRequest& request,
                                               const ServerCallback& callback);
    static void HandleMakeAdsBuildingShopBuilding(const MakeAdsBuildingShopBuildingRequest& request,
                                                  const ServerCallback& callback);
};

}  // namespace kx

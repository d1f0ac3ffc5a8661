/*
 * Declares the static handlers that LocalServer::Send calls for these requests, plus the store
 * kind that limits purchases. A handler answers through its callback and returns nothing.
 */
#pragma once

#include <cstdint>

#include "localserver/packets/ServerPacket.h"

namespace kx {

// Names are enough here because the handlers take references; a file that calls them with a cast
// request needs the packet headers.
class GetLandGoldRequest;
class GetBuildingBoostRequest;
class GetGoldBoostRequest;
class UseGoldRequest;
class UseChangeTicketRequest;
class UseConsumeItemRequest;
class GetCashShopItemListRequest;
class BuyCashItemRequest;
class RestoreCashItemRequest;

// The server rules of gold, boosts, consumables and in-app purchases.
class EconomyRules {
public:
    // The store of the build: GooglePlay = 0, AppleAppStore = 1, Editor = 2.
    static constexpr int32_t kGooglePlayStore = 0;
    // The upper end of the range that HandleBuyCashItem accepts, with kGooglePlayStore as the
    // lower end; a kind added past it is refused until this bound moves.
    static constexpr int32_t kEditorStore = 2;

    static void HandleGetLandGold(const GetLandGoldRequest& request, const ServerCallback& callback);
    static void HandleGetBuildingBoost(const GetBuildingBoostRequest& request,
                                       const ServerCallback& callback);
    static void HandleGetGoldBoost(const GetGoldBoostRequest& request, const ServerCallback& callback);
    static void HandleUseGold(const UseGoldRequest& request, const ServerCallback& callback);
    static void HandleUseChangeTicket(const UseChangeTicketRequest& request, const ServerCallback& callback);
    static void HandleUseConsumeItem(const UseConsumeItemRequest& request, const ServerCallback& callback);
    static void HandleGetCashShopItemList(const GetCashShopItemListRequest& request,
                                          const ServerCallback& callback);
    // Answers a purchase that was granted before as a success, with IsAlreadyGranted set and no
    // new reward.
    static void HandleBuyCashItem(const BuyCashItemRequest& request, const ServerCallback& callback);
    static void HandleRestoreCashItem(const RestoreCashItemRequest& request, const ServerCallback& callback);

    // The build's store kind; the game's builds are for Google Play.
    static void SetStoreKind(int32_t storeKind);
    // Google Play until SetStoreKind has been called.
    static int32_t GetStoreKind();
};

}  // namespace kx

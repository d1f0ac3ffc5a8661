/*
 * Carries gold collection, boosts, spending, consumables and store purchases to the local game
 * server and back. A request and its response share one kind, and the response often repeats the
 * request's ids so that a callback can work from the response alone. Responses that can give a
 * reason for failure hold an ErrorCode, whose enum they also publish as FailType. Those enums have
 * no success value, so IsSuccess must be read before ErrorCode.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "localserver/packets/PacketTypes.h"
#include "localserver/packets/ServerPacket.h"

namespace kx {

// Requests and responses of the gold, boost, consumable and purchase kinds.

class GetCashShopItemListRequest : public ServerPacket {
public:
    GetCashShopItemListRequest() : ServerPacket(ServerRequestKind::GetCashShopItemList) {}
};

class GetCashShopItemListResponse : public ServerPacket {
public:
    GetCashShopItemListResponse() : ServerPacket(ServerRequestKind::GetCashShopItemList) {}

    // An empty list is also the starting state, so it does not by itself show that the request was
    // handled.
    std::vector<uint32_t> UsableShopItemList;
};

class RestoreCashItemRequest : public ServerPacket {
public:
    RestoreCashItemRequest() : ServerPacket(ServerRequestKind::RestoreCashItem) {}

    uint32_t ShopItemID = 0;
    std::string Receipt;
};

class RestoreCashItemResponse : public ServerPacket {
public:
    using FailType = PurchaseFailType;
    RestoreCashItemResponse() : ServerPacket(ServerRequestKind::RestoreCashItem) {}

    // Value-initialised to 0, which is NetworkOffline, so an untouched response would seem to
    // report an offline failure if IsSuccess were ignored.
    PurchaseFailType ErrorCode{};
    int32_t ResultCode = 0;
    std::string ErrorMessage;
    // Starts at 0, so a response that nobody filled in reads as nothing restored.
    int32_t RestoreCount = 0;
    bool IsAdsRemoved = false;
};

class BuyCashItemRequest : public ServerPacket {
public:
    BuyCashItemRequest() : ServerPacket(ServerRequestKind::BuyCashItem) {}

    // The shop and the item in it are named separately, and the response repeats both ids.
    uint32_t ShopUID = 0;
    uint32_t ShopItemUID = 0;
    std::string ProductID;
    std::string Receipt;
    int32_t ProductType = 0;
    std::string ReceiptSignature;
    int32_t Platform = 0;
    std::string ReceiptJson;
};

class BuyCashItemResponse : public ServerPacket {
public:
    using FailType = PurchaseFailType;
    BuyCashItemResponse() : ServerPacket(ServerRequestKind::BuyCashItem) {}

    uint32_t ShopUID = 0;
    uint32_t ShopItemUID = 0;
    bool IsOncePurchaseSet = false;
    bool IsAdsRemoved = false;
    // The receipt's transaction was granted before: nothing was granted now, and the purchase is to be
    // confirmed to the store.
    bool IsAlreadyGranted = false;
    // Holds the amounts added, not new totals. It keeps its zeros and empty list when
    // IsAlreadyGranted is set, since nothing is granted then.
    GrantedRewardInfo RewardInfo;
    // Starts as NetworkOffline (0), as in RestoreCashItemResponse, and has a meaning only when
    // IsSuccess is false.
    PurchaseFailType ErrorCode{};
    int32_t ResultCode = 0;
    std::string ErrorMessage;
};

class GetLandGoldRequest : public ServerPacket {
public:
    GetLandGoldRequest() : ServerPacket(ServerRequestKind::GetLandGold) {}

    int32_t LandID = 0;
};

class GetLandGoldResponse : public ServerPacket {
public:
    using FailType = RequestFailType;
    GetLandGoldResponse() : ServerPacket(ServerRequestKind::GetLandGold) {}

    // Error is the single enumerator, so this code adds no detail to a false IsSuccess.
    RequestFailType ErrorCode{};
    int32_t LandID = 0;
    // 64-bit because it is a time in seconds, while the earned gold below is a 32-bit amount.
    int64_t GoldStartTimeSec = 0;
    int32_t EarnGold = 0;
};

class GetBuildingBoostRequest : public ServerPacket {
public:
    GetBuildingBoostRequest() : ServerPacket(ServerRequestKind::GetBuildingBoost) {}
};

class GetBuildingBoostResponse : public ServerPacket {
public:
    GetBuildingBoostResponse() : ServerPacket(ServerRequestKind::GetBuildingBoost) {}

    // There is no ErrorCode here, so a failure can show only in IsSuccess.
    GrantedRewardInfo BoostRewardInfo;
};

class GetGoldBoostRequest : public ServerPacket {
public:
    GetGoldBoostRequest() : ServerPacket(ServerRequestKind::GetGoldBoost) {}
};

class GetGoldBoostResponse : public ServerPacket {
public:
    GetGoldBoostResponse() : ServerPacket(ServerRequestKind::GetGoldBoost) {}

    // The total is 64-bit while each entry's EarnGold is 32-bit, so code that sums the list should
    // add in 64 bits.
    int64_t TotalGold = 0;
    std::vector<LandGoldInfo> LandGoldList;
};

class UseGoldRequest : public ServerPacket {
public:
    UseGoldRequest() : ServerPacket(ServerRequestKind::UseGold) {}

    // The member has the same name as its type, so the kx:: prefix is needed to keep the type name
    // from clashing with the member inside the class.
    kx::UseGoldPlace UseGoldPlace{};
    // Signed and 32-bit, unlike the 64-bit Gold in the response, so a stored total may not fit
    // here.
    int32_t Gold = 0;
};

class UseGoldResponse : public ServerPacket {
public:
    using FailType = RequestFailType;
    UseGoldResponse() : ServerPacket(ServerRequestKind::UseGold) {}

    RequestFailType ErrorCode{};
    int64_t Gold = 0;
};

class UseChangeTicketRequest : public ServerPacket {
public:
    UseChangeTicketRequest() : ServerPacket(ServerRequestKind::UseChangeTicket) {}

    int32_t ChangeTicketValue = 0;
};

class UseChangeTicketResponse : public ServerPacket {
public:
    using FailType = RequestFailType;
    UseChangeTicketResponse() : ServerPacket(ServerRequestKind::UseChangeTicket) {}

    RequestFailType ErrorCode{};
    // The response has the same field as the request, so the callback can read the value without
    // keeping the request.
    int32_t ChangeTicketValue = 0;
};

class UseConsumeItemRequest : public ServerPacket {
public:
    UseConsumeItemRequest() : ServerPacket(ServerRequestKind::UseConsumeItem) {}

    uint32_t ItemID = 0;
    int32_t Level = 0;
    // The Value suffix keeps the member's name apart from the StageKind type, so no kx:: prefix is
    // needed here.
    StageKind StageKindValue{};
    StageDifficulty Difficulty{};
};

class UseConsumeItemResponse : public ServerPacket {
public:
    using FailType = UseConsumeFailType;
    UseConsumeItemResponse() : ServerPacket(ServerRequestKind::UseConsumeItem) {}

    // NotEnoughCount is both the single reason and the starting value, so it is also present in a
    // successful response.
    UseConsumeFailType ErrorCode{};
    uint32_t ItemID = 0;
    int32_t Level = 0;
    StageKind StageKindValue{};
    StageDifficulty Difficulty{};
};

}  // namespace kx

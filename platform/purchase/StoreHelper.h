#pragma once

#include <cstdint>
#include <string>

#include "localserver/packets/PacketTypes.h"
#include "platform/purchase/StoreTypes.h"

namespace kx {

class StoreHelper {
public:
    static StoreKind GetStoreKind() { return StoreKind::GooglePlay; }
    static std::string GetStoreName(StoreKind kind);
    // The receipt enciphered for the purchase-log mail; unchanged when it cannot be enciphered.
    static std::string EncryptReceipt(const std::string& text);
    static PurchaseFailType MapReceiptStatus(int32_t code);
};

const char* PurchaseFailTypeName(PurchaseFailType type);

}  // namespace kx

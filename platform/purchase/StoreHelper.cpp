#include "platform/purchase/StoreHelper.h"

#include <exception>

#include "localserver/save/AesStringCipher.h"
#include "localserver/save/CipherKeyTable.h"

namespace kx {

std::string StoreHelper::GetStoreName(StoreKind kind) {
    switch (kind) {
        case StoreKind::GooglePlay:
            return "GooglePlay";
        case StoreKind::AppleAppStore:
            return "AppleAppStore";
        case StoreKind::Editor:
            return "Editor";
    }
    return "";
}

std::string StoreHelper::EncryptReceipt(const std::string& text) {
    try {
        return AesStringCipher::EncryptString(text, CipherKeyTable::GetPairKey(1),
                                              CipherKeyTable::GetPairIv(1));
    } catch (const std::exception&) {
        return text;
    }
}

PurchaseFailType StoreHelper::MapReceiptStatus(int32_t code) {
    if (code < 21000 || code > 21010) {
        return PurchaseFailType::FailOperation;
    }
    if (code == 21005) {
        return PurchaseFailType::CantReceiptCheck;
    }
    if (code == 21001 || code == 21009) {
        return PurchaseFailType::FailOperation;
    }
    return PurchaseFailType::ServerReceiptCheckFailed;
}

const char* PurchaseFailTypeName(PurchaseFailType type) {
    switch (type) {
        case PurchaseFailType::NetworkOffline:
            return "NetworkOffline";
        case PurchaseFailType::ConnectTimeOut:
            return "ConnectTimeOut";
        case PurchaseFailType::NotExistProductItem:
            return "NotExistProductItem";
        case PurchaseFailType::LocalReceiptCheckFailed:
            return "LocalReceiptCheckFailed";
        case PurchaseFailType::ServerReceiptCheckFailed:
            return "ServerReceiptCheckFailed";
        case PurchaseFailType::CantReceiptCheck:
            return "CantReceiptCheck";
        case PurchaseFailType::GameServerDataError:
            return "GameServerDataError";
        case PurchaseFailType::AlreadyBuyOnceShopItem:
            return "AlreadyBuyOnceShopItem";
        case PurchaseFailType::FailOperation:
            return "FailOperation";
    }
    return "";
}

}  // namespace kx

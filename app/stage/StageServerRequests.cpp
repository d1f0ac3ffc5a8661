/*
 * Forwards the input state's requests to the server API and the cash shop, and passes back at most
 * a success flag, so callers need no packet types.
 */
#include "app/stage/StageServerRequests.h"

#include <utility>

#include "localserver/server/ServerRequestApi.h"
#include "platform/shop/CashShopController.h"

namespace kx {

void StageServerRequests::PayGoldBox(std::int32_t amount) {
    ServerRequestApi::UseGold(UseGoldPlace::GoldBox, amount, [](ServerPacket&) {});
}

void StageServerRequests::UseConsumeItem(std::uint32_t itemUID, std::int32_t fieldLevel, StageKind kind,
                                         StageDifficulty difficulty,
                                         std::function<void(bool success)> answer) {
    ServerRequestApi::UseConsumeItem(itemUID, fieldLevel, kind, difficulty,
                                     [answer = std::move(answer)](ServerPacket& response) {
                                         // Calling an empty std::function throws, so this check
                                         // lets a caller pass no answer. Only IsSuccess is read,
                                         // which needs no cast to a particular response type.
                                         if (answer) {
                                             answer(response.IsSuccess);
                                         }
                                     });
}

void StageServerRequests::OpenInAppShop() {
    CashShopController::OpenInAppShop();
}

}  // namespace kx

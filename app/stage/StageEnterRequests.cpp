/*
 * Sends the stage-enter requests and reduces each server packet to the two values the callback
 * takes, a success flag and a level.
 */
#include "app/stage/StageEnterRequests.h"

#include <utility>

#include "localserver/packets/StagePackets.h"
#include "localserver/server/ServerRequestApi.h"

namespace kx {

void StageEnterRequests::EnterNormalStage(std::int32_t fieldLevel, Callback callback) {
    ServerRequestApi::EnterNormalStage(fieldLevel, [callback = std::move(callback)](ServerPacket& response) {
        // The cast gives null for a packet of another type; the callback then gets false and 0,
        // even if the packet itself reports success.
        const auto* answer = dynamic_cast<const EnterNormalStageResponse*>(&response);
        if (callback) {
            callback(answer != nullptr && response.IsSuccess, answer != nullptr ? answer->Level : 0);
        }
    });
}

void StageEnterRequests::EnterNormalRandomStage(std::int32_t fieldLevel, Callback callback) {
    ServerRequestApi::EnterNormalRandomStage(
        fieldLevel, [callback = std::move(callback)](ServerPacket& response) {
            const auto* answer = dynamic_cast<const EnterNormalRandomStageResponse*>(&response);
            if (callback) {
                // A failed answer of the right type still hands on its Level, so the flag has to
                // be looked at first.
                callback(answer != nullptr && response.IsSuccess, answer != nullptr ? answer->Level : 0);
            }
        });
}

}  // namespace kx

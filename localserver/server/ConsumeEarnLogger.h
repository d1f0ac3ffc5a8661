#pragma once

#include <string>

#include "localserver/packets/PacketTypes.h"

namespace kx {

// Logs every rune gain of a granted reward, once the reward is in the player state.
class ConsumeEarnLogger {
public:
    // One "usr_EarnConsume" per rune kind that the reward raised; none for no reward.
    static void LogEarn(const GrantedRewardInfo* reward, const std::string& place);
};

}  // namespace kx

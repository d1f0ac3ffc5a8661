#pragma once

#include "ingame/player/IIngamePlayerState.h"

namespace kx {

// What a stage reads of the player, over the local server's account: the owned consumable items and the
// best building reached.
class IngamePlayerState final : public IIngamePlayerState {
public:
    std::int32_t GetOwnedConsumeItemCount(std::int32_t position) const override;
    std::int32_t GetAchievedBestBuildingGrade() const override;
};

}  // namespace kx

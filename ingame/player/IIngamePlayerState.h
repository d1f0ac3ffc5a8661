#pragma once

#include <cstdint>

namespace kx {

// What the stage reads of the player's saved state; the app layer implements it over the local server's
// user data and publishes it through SingletonHelper<IIngamePlayerState>.
class IIngamePlayerState {
public:
    virtual ~IIngamePlayerState() = default;

    // Owned count of the consumable item at that position (0, 1 or 2) of the game's consumable item list.
    virtual std::int32_t GetOwnedConsumeItemCount(std::int32_t position) const = 0;
    // The best building grade the player has reached; 0 when none.
    virtual std::int32_t GetAchievedBestBuildingGrade() const = 0;
};

}  // namespace kx

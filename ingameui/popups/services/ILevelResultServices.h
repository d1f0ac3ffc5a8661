#pragma once

#include <cstdint>
#include <functional>

namespace kx {

// What the level result popup needs of the player's progress, the reward rules, the game server and the
// field's material-boost offer; the layers above implement it (registered through SingletonHelper).
class ILevelResultServices {
public:
    using Action = std::function<void()>;

    virtual ~ILevelResultServices() = default;
    // The grade of the best building the player has made.
    virtual std::int32_t GetAchievedBestBuildingGrade() const = 0;
    // The clear reward of that grade divided by that of the first building.
    virtual double GetClearRewardRatio(std::int32_t grade) const = 0;
    // The extra material the bonus offer grants on top of the total.
    virtual std::int32_t GetClearBonusMaterial(std::int32_t total) const = 0;
    // Opens the material-boost offer for the extra amount; confirm once the player has earned it.
    virtual void OpenMaterialBoost(std::int32_t extra, Action onConfirm, Action onCancel) = 0;
    // Asks the game server for the clear bonus; the answer runs once, whatever its success.
    virtual void RequestClearBonusReward(std::int32_t total, Action onAnswer) = 0;
};

}  // namespace kx

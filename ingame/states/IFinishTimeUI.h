#pragma once

#include <cstdint>
#include <functional>

namespace kx {

// The in-game screen's finish-time group: reward counter, skip button and the effects it stops.
class IFinishTimeUI {
public:
    virtual ~IFinishTimeUI() = default;
    virtual void SetActiveFinishTimeDirectGroup(bool active) = 0;
    // Switches the top bar from the stage display to the reward display.
    virtual void SettingForRewardUI() = 0;
    // Counts the reward display up to the amount.
    virtual void SetRewardMaterial(std::int32_t amount) = 0;
    // Shows the amount at once, without the count-up.
    virtual void SetRewardNoDirect(std::int32_t amount) = 0;
    // What the skip button calls when pressed.
    virtual void SetSkipHandler(std::function<void()> handler) = 0;
    virtual void SetActiveFinishTimeSkipBtn(bool active) = 0;
    virtual void PlayFinishTimeSkipButtonDirect() = 0;
    // Every active UI effect goes back to its pool.
    virtual void DeactivateAllUIEffects() = 0;
};

}  // namespace kx

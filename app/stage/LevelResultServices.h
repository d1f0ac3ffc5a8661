#pragma once

#include "ingameui/popups/services/ILevelResultServices.h"

namespace kx {

// The level result popup's view of the player's progress, the reward rules, the field's material-boost
// offer and the game server's clear bonus.
class LevelResultServices final : public ILevelResultServices {
public:
    std::int32_t GetAchievedBestBuildingGrade() const override;
    double GetClearRewardRatio(std::int32_t grade) const override;
    std::int32_t GetClearBonusMaterial(std::int32_t total) const override;
    void OpenMaterialBoost(std::int32_t extra, Action onConfirm, Action onCancel) override;
    void RequestClearBonusReward(std::int32_t total, Action onAnswer) override;
};

}  // namespace kx

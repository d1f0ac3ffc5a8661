#pragma once

#include <cstdint>
#include <functional>

#include "ingame/setup/StageKind.h"

namespace kx {

// What the result state needs of the in-game screen, the popups, the ads and the logic controller once
// the stage has ended.
class IStageResultFlow {
public:
    using Action = std::function<void()>;

    virtual ~IStageResultFlow() = default;
    virtual bool IsTutorialRunning() const = 0;
    // Runs the action from a routine on the in-game screen once the current frame has ended.
    virtual void RunAtEndOfFrame(Action action) = 0;
    virtual void SetActiveMultiLineBGTop(bool active) = 0;
    virtual void SetActiveMultiLineBGBottom(bool active) = 0;
    // Opens the level-result popup with its reward material and building bonus.
    virtual void OpenLevelResultPopup(std::int32_t rewardMaterial, std::int32_t buildingBonus,
                                      Action onConfirm, Action onCancel) = 0;
    // Shows an interstitial ad when one is due; the continuation runs in every case.
    virtual void ShowInterstitialIfDue(Action continuation) = 0;
    // Starts a new stage of that kind (the stage-enter request of a restart).
    virtual void RestartStage(StageKind kind) = 0;
};

}  // namespace kx

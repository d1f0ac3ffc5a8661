#pragma once

#include <cstdint>
#include <vector>

#include "engine/Routine.h"
#include "ingame/states/IStageEndRequests.h"
#include "ingame/states/IStageResultFlow.h"
#include "popups/core/data/ItemGetDisplayEntry.h"

namespace kx {

class SceneInGame;

// The end of a stage as the composition runs it: the stage-end request to the game server, the level
// result popup, the interstitial, a retry of the same stage, and what the stage won, which the field
// shows once the player is back. With auto-play the advisor plays the stage instead of the player.
class StageEndFlow : public IStageEndRequests, public IStageResultFlow {
public:
    explicit StageEndFlow(bool autoPlay) : autoPlay_(autoPlay) {}

    // Binds the finish-time and result states of the scene's current state machine (every stage set-up
    // builds a new one) to the in-game screen and this flow and, with auto-play, hands the player's turns
    // to the advisor.
    void OnStageStarted(SceneInGame& scene);
    // What the last ended stage won, once; a stage left without an end (a give-up) won nothing.
    std::vector<ItemGetDisplayEntry> TakeWonEntries();
    bool IsAutoPlay() const { return autoPlay_; }

    // IStageEndRequests.
    void EndNormalStage(std::int32_t fieldLevel, std::int32_t turnsUsed, std::int32_t rewardMaterial,
                        bool cleared, Callback callback) override;
    void EndNormalRandomStage(std::int32_t rewardMaterial, bool cleared, Callback callback) override;

    // IStageResultFlow.
    bool IsTutorialRunning() const override;
    void RunAtEndOfFrame(Action action) override;
    void SetActiveMultiLineBGTop(bool active) override;
    void SetActiveMultiLineBGBottom(bool active) override;
    void OpenLevelResultPopup(std::int32_t rewardMaterial, std::int32_t buildingBonus, Action onConfirm,
                              Action onCancel) override;
    void ShowInterstitialIfDue(Action continuation) override;
    void RestartStage(StageKind kind) override;

private:
    void RecordWon(std::int32_t material);
    static void SaveTheEnd();
    std::int32_t TurnsUsed() const;
    static engine::Routine AtEndOfFrame(Action action);

    bool autoPlay_;
    SceneInGame* scene_ = nullptr;
    std::vector<ItemGetDisplayEntry> won_;
};

}  // namespace kx

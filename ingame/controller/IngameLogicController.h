#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "board/BoardModel.h"
#include "board/MatchFinder.h"
#include "board/directs/HeadlessRenderManager.h"
#include "board/rules/BoardGravity.h"
#include "board/rules/MatchResolver.h"
#include "engine/Routine.h"
#include "ingame/IngameRandom.h"
#include "ingame/commands/IngameCommandQueue.h"
#include "ingame/controller/AnalyticsRulesEventLog.h"
#include "ingame/controller/IngameControllerServices.h"
#include "ingame/controller/IngameStageParts.h"
#include "ingame/controller/InputActionAutoPlayInput.h"
#include "ingame/input/IngameInputActionList.h"
#include "ingame/input/IngameInputSelection.h"
#include "ingame/player/IngamePlayerManager.h"
#include "ingame/session/IngameSessionInfo.h"
#include "ingame/setup/IngameStageSettings.h"
#include "ingame/setup/IngameStartParams.h"
#include "ingame/setup/IngameValueRecord.h"
#include "ingame/skills/SkillManager.h"
#include "ingame/states/IIngameStateController.h"
#include "ingame/states/StageStateMachine.h"

namespace kx {

struct StageSetupLists;

// The logic side of one in-game scene: owns every manager of a stage, sets a stage up from its start
// parameters, runs the stage logic once per frame and fast-forwards a resumed stage by replaying its
// recorded commands with the presentation off. The board presentation is lent by the scene (the real
// render manager); without one the controller uses its own headless manager.
class IngameLogicController final : public IIngameStateController {
public:
    using StartedCallback = std::function<void()>;
    // Frame ticks a replay may run before it lets a frame be drawn.
    static constexpr int kReplayTicksPerFrame = 100;
    // Clock draws of a stage seed before the fixed one is taken.
    static constexpr int kSeedDraws = 3;
    static constexpr std::int32_t kFallbackSeed = 1;
    static constexpr int kTutorialHighDepth = 5;
    static constexpr float kTutorialLockerAlpha = 0.65f;

    IngameLogicController();
    ~IngameLogicController() override;
    IngameLogicController(const IngameLogicController&) = delete;
    IngameLogicController& operator=(const IngameLogicController&) = delete;

    bool Initialize(IngameControllerServices services);
    // The tables' values for the rules and the session; Initialize reads the published tables, the scene may
    // hand others before a stage starts.
    void SetStageSettings(IngameStageSettings settings);
    const IngameStageSettings& StageSettings() const { return settings_; }
    void StartStage(const IngameStartParams& params);
    void StartGame(StartedCallback started = {});
    void TickFrame();
    void Release();

    bool AdvanceRound() override;
    void EndReplay(float delaySeconds) override;
    void InvokeStartedCallback() override;
    void AbortReplay() override;

    // A new stage of the running stage's kind, through the game server; the scene restarts on the
    // StartStageImmediate message that the answer sends.
    void RestartStage();
    void RestartNormalStage();
    void RestartNormalRandomStage();
    // Leaves the stage: no state runs any more and the EndStage message is delivered at once.
    void GiveUp();
    void SetTutorialFocus(bool focus, bool high, const std::vector<BoardPoint>& cells, float delay);
    void ShowBuildingInfoUI();
    void AddBoughtItems(const std::vector<IngameValueRecord>& records);

    void EnableTutorial() { tutorialEnabled_ = true; }
    void UnfocusBlocks();
    bool CanOpenPause() const;
    bool CanHandleBackKey() const { return CanOpenPause(); }
    bool CanShowBuildingInfo() const;
    void CancelInput();

    bool IsReplaying() const { return commandQueue_.Mode == StartMode::LoadLastStage; }
    bool IsFastForwarding() const { return fastForwarding_; }

    BoardModel& Board() { return board_; }
    IngameSessionInfo& Session() { return session_; }
    IngameCommandQueue& CommandQueue() { return commandQueue_; }
    IngamePlayerManager& Players() { return players_; }
    IngameInputSelection& InputSelection() { return inputSelection_; }
    IngameInputActionList& InputActions() { return inputActions_; }
    IRenderManager& RenderManager() { return *render_; }
    MatchFinder& Finder() { return finder_; }
    IngameRandom& Random() { return random_; }
    StageStateMachine* Machine() { return machine_.get(); }
    const IngameStartParams* StartParams() const { return startParams_; }

private:
    void SetupStage(const IngameStartParams& params);
    void BuildStateMachine();
    void ResetManagers();
    void SetupSession();
    void SeedRandom();
    void SetupReplay();
    void SetupPlayers();
    void SetupBoard();
    // Whether the round's board was just set up (every layout as made) or played by an earlier round.
    enum class RoundBoard { Fresh, Played };
    void SetupRound(RoundBoard board);
    void RefreshBoardView();
    void LeaveReplay();
    void RequestRestart(StageKind kind);
    void StartFastForward();
    void StopFastForward();
    void TickFrameBody();
    // Logs a frame that threw, with the frame and the scene, and writes the pending save.
    void ReportFailedFrame(std::string_view what);
    engine::Routine FastForward();
    engine::Routine FinishReplayEnd(float delaySeconds);

    IngameControllerServices services_;
    std::unique_ptr<StageStateMachine> machine_;
    // Declared before the references into it, so that it is there when they are bound.
    std::unique_ptr<IngameStageParts> parts_;
    // The running stage's parameters, kept in the parts; none before a stage starts and once released.
    IngameStartParams* startParams_ = nullptr;
    IngameSessionInfo& session_;
    IngameCommandQueue& commandQueue_;
    IngameRandom& random_;
    IngameRandom& advisorRandom_;
    IngamePlayerManager& players_;
    BoardModel& board_;
    BoardGravity& gravity_;
    MatchFinder& finder_;
    MatchResolver& resolver_;
    HeadlessRenderManager& headlessRenderManager_;
    IRenderManager* render_ = &headlessRenderManager_;
    IngameStageSettings& settings_;
    AnalyticsRulesEventLog& analyticsEventLog_;
    IngameInputSelection& inputSelection_;
    IngameInputActionList& inputActions_;
    InputActionAutoPlayInput& autoPlayInput_;
    SkillManager& skills_;
    StartedCallback started_;
    engine::RoutineHandle fastForwardRoutine_;
    bool fastForwarding_ = false;
    bool tutorialFocus_ = false;
    bool tutorialEnabled_ = false;
    bool initialized_ = false;
    bool replayHeadlessBefore_ = false;
};

}  // namespace kx

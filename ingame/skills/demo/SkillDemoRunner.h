#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "board/BoardModel.h"
#include "board/MatchFinder.h"
#include "board/rules/BoardGravity.h"
#include "board/rules/MatchResolver.h"
#include "engine/Routine.h"
#include "ingame/IngameRandom.h"
#include "ingame/session/IngameSessionInfo.h"
#include "ingame/setup/IngameStageSettings.h"
#include "ingame/setup/IngameStageSetup.h"
#include "ingame/skills/SkillManager.h"
#include "ingame/skills/demo/ISkillDemoPresentation.h"
#include "ingame/skills/demo/SkillDemoStateMachine.h"

namespace kx {

// Shows one skill again and again on a small board of its own: a separate session, random, board,
// gravity, finder, resolver and skill manager (the presentation lends the render manager), driven by a
// five-state turn machine. One cycle builds the board from the skill's demonstration stage, waits a
// second, uses the skill on the top-left cell and the one below it, lets blocks fall and merge until the
// board is still, and after another second starts over.
class SkillDemoRunner {
public:
    static constexpr float kCycleDelaySeconds = 1.0f;

    SkillDemoRunner();
    ~SkillDemoRunner();
    SkillDemoRunner(const SkillDemoRunner&) = delete;
    SkillDemoRunner& operator=(const SkillDemoRunner&) = delete;

    bool Init(ISkillDemoPresentation* presentation);
    void LoadDemo(std::uint32_t skillUid, std::uint32_t stageUid);
    // After a second and the end of that frame the turn machine starts.
    void StartDemo();
    // Once per frame while the board is shown; a fault inside the demonstration is dropped.
    void Tick();
    void ClearBlocks();
    void Release();
    // After a second the board is rebuilt, then the demonstration starts again.
    void RestartDemo();

    std::uint32_t GetSkillUID() const { return skillUid_; }
    std::uint32_t GetStageUID() const { return stageUid_; }
    ISkillDemoPresentation* Presentation() const { return presentation_; }
    SkillDemoStateMachine* Machine() const { return machine_.get(); }
    BoardModel& Board() { return board_; }
    IngameSessionInfo& Session() { return session_; }
    IngameRandom& Random() { return random_; }
    const BoardGravity& Gravity() const { return gravity_; }
    IRenderManager* RenderManager() const { return render_; }

private:
    void Rebuild();
    void SetupDemo(const IngameStageSetup& setup);
    void BuildStateMachine();
    void ResetAll();
    void BuildBoard(const IngameStageSetup& setup);
    void PresentBoard();
    void StartRoutine(engine::Routine routine);
    engine::Routine StartAfterDelay();
    engine::Routine RestartAfterDelay();

    ISkillDemoPresentation* presentation_ = nullptr;
    std::unique_ptr<SkillDemoStateMachine> machine_;
    std::uint32_t skillUid_ = 0;
    std::uint32_t stageUid_ = 0;
    IngameStageSettings settings_;
    // The session refers to the round lists of the setup, so the setup lives as long as the board.
    std::optional<IngameStageSetup> setup_;
    IngameSessionInfo session_;
    IngameRandom random_;
    BoardModel board_;
    BoardGravity gravity_;
    MatchFinder finder_;
    MatchResolver resolver_;
    IRenderManager* render_ = nullptr;
    SkillManager skills_;
    bool initialized_ = false;
};

}  // namespace kx

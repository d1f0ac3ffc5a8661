#pragma once

#include <memory>

#include "board/BoardModel.h"
#include "board/MatchFinder.h"
#include "board/ai/AITable.h"
#include "board/directs/HeadlessRenderManager.h"
#include "board/rules/BoardGravity.h"
#include "board/rules/MatchResolver.h"
#include "ingame/IngameRandom.h"
#include "ingame/commands/IngameCommandQueue.h"
#include "ingame/controller/AnalyticsRulesEventLog.h"
#include "ingame/controller/InputActionAutoPlayInput.h"
#include "ingame/input/IngameInputActionList.h"
#include "ingame/input/IngameInputSelection.h"
#include "ingame/player/IngamePlayerManager.h"
#include "ingame/session/IngameSessionInfo.h"
#include "ingame/setup/IngameStageSettings.h"
#include "ingame/setup/IngameStartParams.h"
#include "ingame/skills/SkillManager.h"

namespace kx {

// The managers that play a stage, with the work memory they grew. They point at one another and at nothing
// outside but the render manager the skill effects were last bound to, and each is set up again for the
// controller that holds them, so a controller that goes leaves them, released, on a process-wide shelf and
// the next controller takes them instead of building them again.
struct IngameStageParts {
    IngameSessionInfo Session;
    IngameCommandQueue CommandQueue;
    IngameRandom Random;
    // The auto-play advisor's own draws, seeded from the stage's seed: a replay, which has no advisor,
    // must draw from the stage's source exactly as the live stage did.
    IngameRandom AdvisorRandom;
    IngameStartParams StartParams;
    // The AI table as the advisors read it, read again for every stage into the same memory.
    AITable AdvisorTable;
    IngamePlayerManager Players;
    BoardModel Board;
    BoardGravity Gravity;
    MatchFinder Finder;
    MatchResolver Resolver;
    HeadlessRenderManager HeadlessRender;
    IngameStageSettings Settings;
    AnalyticsRulesEventLog AnalyticsEventLog;
    IngameInputSelection InputSelection;
    IngameInputActionList InputActions;
    InputActionAutoPlayInput AutoPlayInput{InputActions};
    SkillManager Skills;
    // The render manager the skill effects were bound to, none before the first binding. The effects keep
    // nothing between uses and their other references are these parts, so parts taken again for the same
    // render manager keep their effects bound instead of releasing and binding every one again.
    IRenderManager* SkillsBoundRender = nullptr;

    // Parts left on the shelf, else new ones.
    static std::unique_ptr<IngameStageParts> Take();
    // For released parts only: nothing on the shelf may still be in use.
    static void Shelve(std::unique_ptr<IngameStageParts> parts);
    static std::size_t ShelvedCount();
};

}  // namespace kx

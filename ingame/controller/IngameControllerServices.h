#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ingame/IngameRandom.h"

namespace kx {

class IIngameControllerHost;
class IIngameStatePopups;
class IIngameTutorialSteps;
class IRenderManager;
class IRulesEventLog;
class IStageEnterRequests;
class ITutorialFocusView;
class IIngameStateTutorial;
class IIngameStateUI;
class IInputIdleServices;
class IStageResumeStore;

// What the in-game scene lends the logic controller; any of them may be none.
struct IngameControllerServices {
    IIngameControllerHost* Host = nullptr;
    IIngameStateUI* StateUI = nullptr;
    IIngameStateTutorial* Tutorial = nullptr;
    IInputIdleServices* InputIdleServices = nullptr;
    IStageResumeStore* ResumeStore = nullptr;
    // The board presentation; none: the controller's own headless one (tests, tools).
    IRenderManager* RenderManager = nullptr;
    // Where the rules report faults ("FullStepDownError") for analytics.
    IRulesEventLog* EventLog = nullptr;
    IIngameStatePopups* Popups = nullptr;
    IIngameTutorialSteps* TutorialSteps = nullptr;
    IStageEnterRequests* EnterRequests = nullptr;
    ITutorialFocusView* TutorialFocus = nullptr;
    // The local clock a stage without a stored seed draws its seed from; none: the system clock.
    IngameRandom::LocalTicksSource LocalTicks;
    // The skills gold and present boxes may offer, collected when the tables loaded.
    std::vector<std::uint32_t> BoxSkillPool;
    // Writes the player's pending save at once; called when a frame of the stage fails.
    std::function<void()> WritePendingSave;
};

}  // namespace kx

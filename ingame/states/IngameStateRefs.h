#pragma once

namespace kx {

class BoardGravity;
class BoardModel;
class IIngameStateController;
class IIngameStateTutorial;
class IIngameStatePopups;
class IIngameStateUI;
class IIngameTutorialSteps;
class IRandomSource;
class IRenderManager;
class IStageResumeStore;
class IngameCommandQueue;
class IngameInputActionList;
class IngameInputSelection;
class IngamePlayerManager;
class IngameSessionInfo;
class IngameStateMachine;
class MatchFinder;
class MatchResolver;
class SkillManager;
struct IngameStartParams;

// The stage's managers that every state and the machine work with; the logic controller owns them all.
// The controller, UI, tutorial and resume store may be none: a state then skips what it would ask of them.
struct IngameStateRefs {
    IIngameStateController* Controller = nullptr;
    IngameStateMachine* Machine = nullptr;
    BoardModel* Board = nullptr;
    BoardGravity* Gravity = nullptr;
    IngamePlayerManager* PlayerManager = nullptr;
    MatchFinder* Finder = nullptr;
    MatchResolver* Resolver = nullptr;
    IRenderManager* RenderManager = nullptr;
    SkillManager* Skills = nullptr;
    IIngameStateUI* MainUI = nullptr;
    IngameInputSelection* InputSelection = nullptr;
    IngameSessionInfo* Session = nullptr;
    IngameInputActionList* InputActions = nullptr;
    IRandomSource* Random = nullptr;
    IIngameStateTutorial* Tutorial = nullptr;
    IngameCommandQueue* CommandQueue = nullptr;
    const IngameStartParams* StartParams = nullptr;
    IStageResumeStore* ResumeStore = nullptr;
    IIngameStatePopups* Popups = nullptr;
    IIngameTutorialSteps* TutorialSteps = nullptr;
};

}  // namespace kx

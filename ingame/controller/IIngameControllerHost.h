#pragma once

namespace engine {
class Component;
}

namespace kx {

class IngameLogicController;

// The in-game screen, board view and tutorial as the logic controller drives them; the scene implements it.
class IIngameControllerHost {
public:
    virtual ~IIngameControllerHost() = default;
    // The component that hosts the controller's routines; none once the screen is gone.
    virtual engine::Component* RoutineHost() = 0;
    // While set, the screen drops presentation (a resumed stage is being replayed).
    virtual void SetIgnoreDirect(bool ignore) = 0;
    // Settings, board info, actor panel and every block view rebuilt from the controller's managers.
    virtual void RefreshBoardView(IngameLogicController& controller) = 0;
    virtual void SetActiveMissionIconAll(bool active) = 0;
    virtual void UnFocusBlockAll() = 0;
    virtual void DeactivateAllUIEffects() = 0;
    // The render-block pool's per-frame work and the release of its actors.
    virtual void TickRenderBlocks() = 0;
    virtual void ReleaseAllRenderActors() = 0;
    virtual void TickTutorial() = 0;
};

}  // namespace kx

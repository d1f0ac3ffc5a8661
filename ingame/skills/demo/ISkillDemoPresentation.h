#pragma once

#include "engine/Math.h"

namespace engine {
class Component;
}

namespace kx {

class BoardModel;
class IIngameMainUI;
class IRenderManager;
class IngameSessionInfo;

// The board area of the skill explanation as the demonstration sees it: it owns the presentation (render
// manager, block actors, coordinate mapping) of the demonstration's board and hosts its routines. The
// in-game UI implements it.
class ISkillDemoPresentation {
public:
    virtual ~ISkillDemoPresentation() = default;

    // Makes (once) the render manager of the demonstration board and session.
    virtual IRenderManager* CreateRenderManager(BoardModel& board, IngameSessionInfo& session) = 0;
    // The screen interface the skill effects and directs talk to; may be none.
    virtual IIngameMainUI* MainUI() = 0;
    // Hosts the demonstration's routines; none while the board area is gone.
    virtual engine::Component* RoutineHost() = 0;
    // Stops the hosted routines, lays the view out for the board and rebuilds every block view from it.
    virtual void PresentBoard(BoardModel& board, IngameSessionInfo& session) = 0;
    // The per-frame work of the block actors.
    virtual void TickBlocks() = 0;
    // Every block actor and view released (the explanation is hidden).
    virtual void ClearBlocks() = 0;
    // Sets whether block views are kept for reuse and answers the former setting.
    virtual bool SetBlockViewCache(bool on) = 0;
    // Where the skill's presentation starts.
    virtual engine::Vec3 GetSkillIconWorldPos() const = 0;
};

}  // namespace kx

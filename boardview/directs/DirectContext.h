#pragma once

namespace engine {
class Component;
}

namespace kx {

class BoardCoordMapper;
class BoardModel;
class IDirectEffectPlayer;
class IIngameMainUI;
class IIngameSoundSystem;
class IRenderManager;
class ISkillDirectEffects;
class IUIBoard;
class IngameSessionInfo;
class RenderBlockPool;

// The services every direct borrows from its queue's owner. Any of them may be none in a demo or a test;
// directs skip what they cannot reach.
struct DirectContext {
    IRenderManager* renderManager = nullptr;
    RenderBlockPool* blockPool = nullptr;
    BoardModel* board = nullptr;
    BoardCoordMapper* mapper = nullptr;
    IIngameSoundSystem* sound = nullptr;
    IDirectEffectPlayer* effects = nullptr;
    IngameSessionInfo* session = nullptr;
    IUIBoard* uiBoard = nullptr;
    // The in-game screen around the board (round label, multi-round backgrounds).
    IIngameMainUI* mainUI = nullptr;
    // The flights and place effects of skill scripts.
    ISkillDirectEffects* skillEffects = nullptr;
    // Runs the routines that outlive their direct (level count-ups); stopping all of its routines stops them.
    engine::Component* routineHost = nullptr;
};

}  // namespace kx

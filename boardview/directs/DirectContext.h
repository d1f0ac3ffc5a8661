#pragma once

namespace engine {
class Component;
}

namespace kx {

class BoardCoordMapper;
class BoardModel;
class IDirectEffectPlayer;
class IIngameSoundSystem;
class IRenderManager;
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
    // Runs the routines that outlive their direct (level count-ups); stopping all of its routines stops them.
    engine::Component* routineHost = nullptr;
};

}  // namespace kx

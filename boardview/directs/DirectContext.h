#pragma once

namespace kx {

class BoardCoordMapper;
class BoardModel;
class IDirectEffectPlayer;
class IIngameSoundSystem;
class IRenderManager;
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
};

}  // namespace kx

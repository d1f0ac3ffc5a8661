#pragma once

#include <span>

#include "foundation/kinds/ViewKinds.h"

namespace engine {
class Node;
}

namespace kx {

class KXUIBlock;

// The process-wide pool of idle block views. Init publishes it to the block actors as their
// IBlockViewSource; idle views wait, deactivated, under the pool's parent.
class UIBlockPool {
public:
    static constexpr int kCapacity = 256;

    // Only the first call until Release takes effect.
    static void Init(engine::Node* parent);
    static bool IsInitialized();
    // None when the pool is empty or not initialised.
    static KXUIBlock* Take();
    // False for none or before Init; otherwise the view moves under the pool's parent and waits there.
    static bool Return(KXUIBlock* view);
    // A stage's set-up: tops the idle views up to viewCount and gives every idle view, and every view
    // made later in the stage, a hidden object of each kind listed by this or an earlier call since the
    // last DestroyAllBlockObjects.
    static void PrepareViews(int viewCount, std::span<const BlockObjectType> kinds);
    // What the running stage prepared its views with; empty between stages.
    static std::span<const BlockObjectType> StageKinds();
    // Pooled views keep no block objects between stages.
    static void DestroyAllBlockObjects();
    static void Release();
    static int Count();
};

}  // namespace kx

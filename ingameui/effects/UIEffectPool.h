#pragma once

#include <cstddef>

#include "ingameui/effects/EffectKind.h"

namespace engine {
class Node;
}

namespace kx {

class KXUIEffect;

// The process-wide store of idle effects, one first-in first-out queue per kind, under one root node.
// Set up by the boot and kept for the whole process; it never limits how many effects exist.
class UIEffectPool {
public:
    // A second call keeps the first root.
    static void Init(engine::Node* root);
    // Releases every idle effect (their nodes stay where they are) and forgets the queues.
    static void Shutdown();
    static bool IsInitialized();
    // The oldest idle effect of the kind; none when there is none or the pool is not set up.
    static KXUIEffect* Take(EffectKind kind);
    // Moves the effect under the pool root and queues it; false for none, no pool or no kind.
    static bool Return(EffectKind kind, KXUIEffect* effect);
    static std::size_t IdleCount(EffectKind kind);
    static engine::Node* Root();
};

}  // namespace kx

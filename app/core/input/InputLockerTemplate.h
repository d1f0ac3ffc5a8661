#pragma once

namespace engine {
class Node;
}

namespace kx {

// The template "Prefab/UI/InputLocker": the locker on its own UI camera with placeholder overlays, a
// blocking background and a cancel button.
class InputLockerTemplate {
public:
    // Registers the builder with the engine's template registry; the app calls it before its set-up.
    static void Register();
    static void Build(engine::Node& root);
};

}  // namespace kx

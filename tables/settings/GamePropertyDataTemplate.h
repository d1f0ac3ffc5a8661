#pragma once

namespace engine {
class Node;
}

namespace kx {

// The template "Prefab/Common/GamePropertyData": a node carrying the game settings record with the
// tuning the game runs with.
class GamePropertyDataTemplate {
public:
    // Registers the builder with the engine's template registry; the app calls it before its set-up.
    static void Register();
    static void Build(engine::Node& root);
};

}  // namespace kx

#pragma once

namespace engine {
class Node;
}

namespace kx {

// The template "Prefab/Common/SkillPropertyData": a node carrying the skill presentation scripts the game
// plays, one for the hammer and one for each kind of block change.
class SkillPropertyDataTemplate {
public:
    // Registers the builder with the engine's template registry; the app calls it before its set-up.
    static void Register();
    static void Build(engine::Node& root);
};

}  // namespace kx

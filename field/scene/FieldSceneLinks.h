#pragma once

#include <functional>
#include <memory>

namespace engine {
class Node;
}

namespace kx {

class IFieldTutorial;
class IIngameSoundSystem;

// What the field scene needs from the layers above it: the UI root's parents, the scene's tutorial
// manager, and the field's sound system. The composition
// root wires them; without them the field hangs its screen under a root node of its own and runs
// without tutorial and sound.
struct FieldSceneLinks {
    std::function<engine::Node*()> fieldParent;
    std::function<std::unique_ptr<IFieldTutorial>()> makeTutorial;
    // Adds the sound system to the node "FieldSoundSystem" and initialises it.
    std::function<IIngameSoundSystem*(engine::Node&)> makeSoundSystem;

    static FieldSceneLinks& Get() {
        static FieldSceneLinks links;
        return links;
    }
};

}  // namespace kx

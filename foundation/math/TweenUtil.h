#pragma once

namespace engine {
class Node;
}

namespace kx {

// One setting applied to every UI tween on a node and, when recursive, on all its descendants (children
// in child order, depth first). A none node changes nothing.
class TweenUtil {
public:
    static void SetDuration(engine::Node* node, float seconds, bool recursive);
    static void SetDelay(engine::Node* node, float seconds, bool recursive);
    static void ResetToBeginning(engine::Node* node, bool recursive);
    static void Play(engine::Node* node, bool forward, bool recursive);
};

}  // namespace kx

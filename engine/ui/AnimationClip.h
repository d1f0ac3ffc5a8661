#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace engine::ui {

// A named call at a time of a clip, delivered to the `AnimationEventReceiver`s on the animated node.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

enum class WrapMode { Once, Loop, ClampForever };

// A clip: a length in seconds, its timed events, and what it does to the node at a time (optional: a
// clip without a sampler only marks time).
struct AnimationClip {
    std::string name;
    float length = 0;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<AnimationEvent> events;
    std::function<void(Node& node, float time)> sample;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine::ui

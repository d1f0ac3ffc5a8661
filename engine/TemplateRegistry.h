#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

// Templates ("prefabs") are C++ builders registered by resources path. A builder fills an empty
// prototype root (named after the path's last part) with children and configured components. The
// prototype is built on first read and kept; it belongs to no scene and never runs, so it can be read
// without instantiating it. `Node::Instantiate` (or `Resources::Instantiate`) clones it into a scene.
class TemplateRegistry {
public:
    using Builder = std::function<void(Node& root)>;

    // Registering a path again replaces the builder and drops the prototype built from the old one.
    // False (logged) for a refused path.
    static bool Register(std::string_view path, Builder builder);
    static bool Contains(std::string_view path);
    // The prototype, built now if needed; none for an unknown or refused path.
    static const Node* Get(std::string_view path);
    // Every registered path, in order.
    static std::vector<std::string> Paths();
    static void Clear();
};

}  // namespace engine

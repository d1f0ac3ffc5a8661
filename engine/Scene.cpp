/*
 * Holds a scene's top-level nodes and looks nodes up by slash-separated path.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Node.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

// Defined here, where Node is complete, as deleting the owned roots requires.
Scene::~Scene() = default;

// For "Root/Child/Leaf", a root named "Root" is asked for "Child/Leaf"; if that fails, later roots
// of the same name are tried.
Node* Scene::Find(const std::string& path) const {
    std::string_view rest(path);
    std::string_view first = rest.substr(0, rest.find('/'));
    for (const auto& root : roots_) {
        if (root->GetName() != first) {
            continue;
        }
        if (first.size() == rest.size()) {
            return root.get();
        }
        if (Node* found = root->Find(rest.substr(first.size() + 1))) {
            return found;
        }
    }
    return nullptr;
}

void Scene::AddRoot(std::unique_ptr<Node> node) {
    roots_.push_back(std::move(node));
}

std::unique_ptr<Node> Scene::RemoveRoot(Node* node) {
    auto it =
        std::find_if(roots_.begin(), roots_.end(), [node](const auto& root) { return root.get() == node; });
    if (it == roots_.end()) {
        return nullptr;
    }
    // Moved out first, so erasing the empty slot doesn't destroy the node.
    std::unique_ptr<Node> owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

}  // namespace engine

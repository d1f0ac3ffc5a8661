#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

// A loaded scene: a name and the top-level nodes it owns.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;

    const std::string& GetName() const { return name_; }
    std::size_t GetRootCount() const { return roots_.size(); }
    Node* GetRoot(std::size_t index) const { return index < roots_.size() ? roots_[index].get() : nullptr; }
    // A top-level node by name, or a node below one by path ("Root/Child"); none when missing.
    Node* Find(const std::string& path) const;

private:
    friend class Engine;
    friend class Node;

    void AddRoot(std::unique_ptr<Node> node);
    std::unique_ptr<Node> RemoveRoot(Node* node);

    std::string name_;
    std::vector<std::unique_ptr<Node>> roots_;
};

}  // namespace engine

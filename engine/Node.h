#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace engine {

class Scene;

// A scene node: a name, an active flag of its own and one derived from its parents, ordered children,
// a layer, a transform and its components. Nodes are owned by their parent or, at the top, by their
// scene; prototypes (template trees) belong to no scene and never run.
class Node final : public Object {
public:
    // A new top-level node in the active scene.
    static Node* Create(std::string name);
    // A node that belongs to no scene, for building template prototypes.
    static std::unique_ptr<Node> CreatePrototype(std::string name);
    // A copy of `original` with all its children and components (clones), added under `parent` or, with
    // none, at the top of the active scene. The copy keeps the original's active flags.
    static Node* Instantiate(const Node& original, Node* parent = nullptr);

    Node(const Node&) = delete;
    ~Node() override;

    // A new last child; a child of a prototype is a prototype.
    Node* CreateChild(std::string name);

    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    int GetLayer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Node* GetParent() const { return parent_; }
    // Changes each time this node or one above it moves to another parent, so an answer found up the
    // tree can be kept while it stays (with `Object::ComponentSetVersion`).
    std::uint64_t GetHierarchyStamp() const { return hierarchyStamp_; }
    // Moves the node under `parent` (none: to the top of the parent's scene). With `keepWorldPosition`
    // the world position stays as it was. Refused (logged) for a parent inside this node's own subtree
    // or between a prototype and a scene node.
    bool SetParent(Node* parent, bool keepWorldPosition = true);
    std::size_t GetChildCount() const { return children_.size(); }
    // Room for that many more children, so that attaching a burst of them grows no list.
    void ReserveChildren(std::size_t more) { children_.reserve(children_.size() + more); }
    Node* GetChild(std::size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    std::size_t GetSiblingIndex() const;
    Node* GetRoot();
    // A descendant by name ("a") or path ("a/b"); none when missing.
    Node* Find(std::string_view path) const;

    // Top-level nodes marked so are kept by a single scene load; marking a child marks its top node.
    void SetSurviveSceneLoad(bool survive);
    bool SurvivesSceneLoad() const;

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Scene* GetScene() const { return scene_; }
    bool IsPrototype() const { return scene_ == nullptr; }
    // True from the destroy request until the node is gone.
    bool IsDestroying() const { return destroying_; }
    Ref<Node> GetRef() { return Ref<Node>(this); }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && typed->IsAlive()) {
                return typed;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && typed->IsAlive()) {
                found.push_back(typed);
            }
        }
        return found;
    }
    // This node first, then its descendants depth first; inactive nodes only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && !IsPrototype()) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& child : children_) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    // This node first, then its parents upwards.
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* node = this; node; node = node->parent_) {
            if (T* found = node->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    // As GetComponentInParent, for a final type: compares each component's exact type, which costs far
    // less than a cast for a search asked of every widget.
    template <class T>
    T* GetFinalComponentInParent() const {
        static_assert(std::is_final_v<T>, "only a final type is found by its exact type");
        for (const Node* node = this; node; node = node->parent_) {
            for (const auto& component : node->components_) {
                if (typeid(*component) == typeid(T) && component->IsAlive()) {
                    return static_cast<T*>(component.get());
                }
            }
        }
        return nullptr;
    }
    std::size_t GetComponentCount() const { return components_.size(); }
    Component* GetComponentAt(std::size_t index) const {
        return index < components_.size() ? components_[index].get() : nullptr;
    }

private:
    friend class Engine;
    friend class Scene;

    Node(std::string name, Scene* scene);
    Component* Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void AdoptChild(std::unique_ptr<Node> child);
    void SetSceneRecursive(Scene* scene);
    void RestampHierarchy();
    void CloneInto(Node& copy, class CloneMap& map) const;

    std::string name_;
    Scene* scene_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_{*this};
    // Beside the transform's tail and the active flags: the draw list reads them together for every widget.
    std::uint64_t hierarchyStamp_ = 0;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool survive_ = false;
    bool destroying_ = false;
};

}  // namespace engine

/*
 * Builds, copies, moves and switches the nodes of a scene tree. A node is owned by its parent's
 * child list or, at the top, by its scene, and a move passes that unique pointer from Detach to
 * AdoptChild or the scene's AddRoot. A null scene marks a prototype, whose changes are not
 * reported to the engine. Instantiate copies a tree as a prototype, then gives it a scene and
 * activates it, in that order.
 */
#include "engine/Node.h"

#include <algorithm>

#include "engine/CloneMap.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

Node::Node(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

Node::~Node() = default;

Node* Node::Create(std::string name) {
    Engine* engine = Engine::Current();
    if (!engine) {
        Log::Error("Node::Create(\"" + name + "\") without a running engine");
        return nullptr;
    }
    Scene& scene = engine->SceneForNewNode();
    std::unique_ptr<Node> node(new Node(std::move(name), &scene));
    // A top node has no parent to hold it back and its own flag starts true, so the derived flag
    // can be set directly.
    node->activeInHierarchy_ = true;
    Node* raw = node.get();
    scene.AddRoot(std::move(node));
    return raw;
}

std::unique_ptr<Node> Node::CreatePrototype(std::string name) {
    return std::unique_ptr<Node>(new Node(std::move(name), nullptr));
}

Node* Node::CreateChild(std::string name) {
    std::unique_ptr<Node> child(new Node(std::move(name), scene_));
    child->parent_ = this;
    child->activeInHierarchy_ = !IsPrototype() && activeInHierarchy_;
    Node* raw = child.get();
    children_.push_back(std::move(child));
    return raw;
}

// Copies the live part of the tree depth first, pairing each original with its copy in the map.
// During Instantiate the copy has no scene, so Attach does not report the half-built components.
// The survive flag is not carried over.
void Node::CloneInto(Node& copy, CloneMap& map) const {
    map.Add(this, &copy);
    copy.activeSelf_ = activeSelf_;
    copy.layer_ = layer_;
    copy.transform_.SetLocalPosition(transform_.GetLocalPosition());
    copy.transform_.SetLocalRotation(transform_.GetLocalRotation());
    copy.transform_.SetLocalScale(transform_.GetLocalScale());
    for (const auto& component : components_) {
        if (component->IsAlive()) {
            map.Add(component.get(), copy.Attach(component->Clone()));
        }
    }
    for (const auto& child : children_) {
        if (child->IsAlive()) {
            child->CloneInto(*copy.CreateChild(child->name_), map);
        }
    }
}

namespace {

// Needs the complete map, so it runs as a second pass: a component may refer to a node or
// component that is cloned after it.
void RemapAll(Node& node, const CloneMap& map) {
    for (std::size_t i = 0; i < node.GetComponentCount(); ++i) {
        node.GetComponentAt(i)->RemapReferences(map);
    }
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        RemapAll(*node.GetChild(i), map);
    }
}

}  // namespace

Node* Node::Instantiate(const Node& original, Node* parent) {
    Engine* engine = Engine::Current();
    if (!engine && !(parent && parent->IsPrototype())) {
        Log::Error("Node::Instantiate(\"" + original.name_ + "\") without a running engine");
        return nullptr;
    }
    // The copy is built as a prototype and brought to life only when complete, so every Awake sees
    // the whole tree with its references already pointing into the copy.
    std::unique_ptr<Node> copy = CreatePrototype(original.name_);
    CloneMap map;
    original.CloneInto(*copy, map);
    RemapAll(*copy, map);
    Node* raw = copy.get();
    if (parent && parent->IsPrototype()) {
        parent->AdoptChild(std::move(copy));
        return raw;
    }
    // The engine is not null here: without one, only a prototype parent gets past the first check,
    // and that case has returned.
    Scene& scene = parent ? *parent->scene_ : engine->SceneForNewNode();
    if (parent) {
        parent->AdoptChild(std::move(copy));
    } else {
        scene.AddRoot(std::move(copy));
    }
    raw->SetSceneRecursive(&scene);
    engine->PropagateActive(*raw, raw->activeSelf_ && (!parent || parent->activeInHierarchy_));
    return raw;
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    if (IsPrototype() || destroying_) {
        return;
    }
    // Turning on a node under an inactive parent changes only its own flag: the derived flag stays
    // false and nothing is propagated until the parent is active.
    bool inHierarchy = active && (!parent_ || parent_->activeInHierarchy_);
    if (inHierarchy != activeInHierarchy_) {
        if (Engine* engine = Engine::Current()) {
            engine->PropagateActive(*this, inHierarchy);
        }
    }
}

bool Node::SetParent(Node* parent, bool keepWorldPosition) {
    if (parent == parent_) {
        return true;
    }
    // The walk starts at the new parent itself, so a node cannot become its own parent either.
    // With A over B over C, moving A under C visits C, B, then A, and is refused.
    for (Node* up = parent; up; up = up->parent_) {
        if (up == this) {
            Log::Error("SetParent refused: \"" + name_ + "\" cannot go under its own descendant");
            return false;
        }
    }
    if ((parent && parent->IsPrototype() != IsPrototype()) || (!parent && IsPrototype())) {
        Log::Error("SetParent refused: \"" + name_ + "\" cannot move between a template and a scene");
        return false;
    }
    // Read before Detach, while the old parents still determine the world values. The world scale
    // is not kept: the local scale stays as it is under the new parent.
    Vec3 worldPosition = transform_.GetPosition();
    Quat worldRotation = transform_.GetRotation();
    Scene* scene = parent ? parent->scene_ : scene_;
    std::unique_ptr<Node> self = Detach();
    if (parent) {
        parent->AdoptChild(std::move(self));
    } else {
        scene->AddRoot(std::move(self));
    }
    survive_ = false;
    SetSceneRecursive(scene);
    if (keepWorldPosition) {
        transform_.SetPosition(worldPosition);
        transform_.SetRotation(worldRotation);
    }
    bool inHierarchy = !IsPrototype() && activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (inHierarchy != activeInHierarchy_ && !destroying_) {
        if (Engine* engine = Engine::Current()) {
            engine->PropagateActive(*this, inHierarchy);
        }
    }
    return true;
}

std::size_t Node::GetSiblingIndex() const {
    if (!parent_) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& n) { return n.get() == this; });
    return static_cast<std::size_t>(it - siblings.begin());
}

Node* Node::GetRoot() {
    Node* node = this;
    while (node->parent_) {
        node = node->parent_;
    }
    return node;
}

// Takes one path part per round: "a/b" looks for "a" among the children, then "b" among the
// children of that match. The first live child with the name wins and there is no going back, so a
// second "a" that holds the "b" is not tried. An empty path gives null.
Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (!path.empty() && node) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (const auto& child : node->children_) {
            if (child->name_ == part && child->IsAlive()) {
                next = child.get();
                break;
            }
        }
        node = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return node == this ? nullptr : const_cast<Node*>(node);
}

void Node::SetSurviveSceneLoad(bool survive) {
    Node* root = GetRoot();
    if (root->survive_ == survive || root->IsPrototype()) {
        return;
    }
    root->survive_ = survive;
    if (Engine* engine = Engine::Current()) {
        if (survive) {
            engine->MoveToSurvivors(*root);
        } else {
            engine->MoveToActiveScene(*root);
        }
    }
}

bool Node::SurvivesSceneLoad() const {
    const Node* node = this;
    while (node->parent_) {
        node = node->parent_;
    }
    return node->survive_;
}

Component* Node::Attach(std::unique_ptr<Component> component) {
    if (!component) {
        return nullptr;
    }
    component->node_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    // Lookups kept against the component set version, as in KeptComponent, have to be made again
    // after this.
    ComponentSetChanged();
    if (!IsPrototype()) {
        if (Engine* engine = Engine::Current()) {
            engine->OnComponentAttached(*raw);
        }
    }
    return raw;
}

std::unique_ptr<Node> Node::Detach() {
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it =
            std::find_if(siblings.begin(), siblings.end(), [this](const auto& n) { return n.get() == this; });
        // Ownership is taken out before the erase; erasing a slot that still held the pointer
        // would destroy this node during its own call.
        std::unique_ptr<Node> self = std::move(*it);
        siblings.erase(it);
        parent_ = nullptr;
        transform_.InvalidateWorld();
        RestampHierarchy();
        return self;
    }
    return scene_ ? scene_->RemoveRoot(this) : nullptr;
}

// Links the child only; its scene and derived active flag are left to the caller. The cached world
// transform and the stamps are renewed here because a top node leaves its scene through
// RemoveRoot, a path on which Detach renews neither.
void Node::AdoptChild(std::unique_ptr<Node> child) {
    child->parent_ = this;
    child->transform_.InvalidateWorld();
    child->RestampHierarchy();
    children_.push_back(std::move(child));
}

void Node::RestampHierarchy() {
    ++hierarchyStamp_;
    for (auto& child : children_) {
        child->RestampHierarchy();
    }
}

void Node::SetSceneRecursive(Scene* scene) {
    // Read before scene_ changes, since IsPrototype tests that field. Components are reported to
    // the engine only when a prototype enters a scene; a move from one scene to another does not
    // report them again.
    bool wasPrototype = IsPrototype();
    scene_ = scene;
    if (wasPrototype && scene) {
        if (Engine* engine = Engine::Current()) {
            for (auto& component : components_) {
                engine->OnComponentAttached(*component);
            }
        }
    }
    for (auto& child : children_) {
        child->SetSceneRecursive(scene);
    }
}

}  // namespace engine

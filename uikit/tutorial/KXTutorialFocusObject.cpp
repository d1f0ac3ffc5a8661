/*
 * Keeps two static lists of references: the enabled objects, which are searched by focus name, and
 * the lockable ones, whose colliders are switched together. OnEnable and OnDisable maintain the
 * first list, Start adds to the second, and OnDestroy removes the object from both. The searching
 * and switching methods drop empty references before they use the rest.
 */
#include "uikit/tutorial/KXTutorialFocusObject.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/ui/UIEventHandler.h"

namespace kx {
namespace {

template <class T>
void RemoveEntry(std::vector<engine::Ref<T>>& list, const T* entry) {
    // Empty references go out along with the given entry, so each removal also tidies the list.
    std::erase_if(list, [entry](const engine::Ref<T>& ref) { return !ref || ref.Get() == entry; });
}

// Buttons, event triggers and listeners, drag-scroll areas, draggable items and custom tap handlers all
// take touches through the UI camera's handlers: their colliders belong to them, not to the tutorial.
bool HandlesTouches(const engine::Node& node) {
    for (std::size_t i = 0; i < node.GetComponentCount(); ++i) {
        if (dynamic_cast<const engine::ui::UIEventHandler*>(node.GetComponentAt(i)) != nullptr) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<engine::Ref<KXTutorialFocusObject>>& KXTutorialFocusObject::Enabled() {
    // A function-local static is built on first use, so the list exists however early an object is
    // enabled.
    static std::vector<engine::Ref<KXTutorialFocusObject>> list;
    return list;
}

std::vector<engine::Ref<KXTutorialFocusObject>>& KXTutorialFocusObject::Lockable() {
    static std::vector<engine::Ref<KXTutorialFocusObject>> list;
    return list;
}

void KXTutorialFocusObject::OnEnable() {
    // The node's name is taken only once. After that the stored name stays, even if the node is
    // renamed.
    if (m_FocusObjectName.empty()) {
        m_FocusObjectName = GetNode().GetName();
    }
    // Removing before adding keeps one entry per object and moves it to the end, which the
    // newest-first search relies on.
    RemoveEntry(Enabled(), this);
    Enabled().emplace_back(this);
}

void KXTutorialFocusObject::OnDisable() {
    RemoveEntry(Enabled(), this);
}

void KXTutorialFocusObject::Start() {
    engine::Node& node = GetNode();
    collider_ = node.GetComponent<engine::ui::BoxCollider>();
    // Decided once, from the components present at Start. A handler added later does not take the
    // object off the lockable list.
    lockable_ = !HandlesTouches(node);
    if (lockable_) {
        Lockable().emplace_back(this);
        if (collider_) {
            collider_->SetEnabled(false);
        }
    }
}

void KXTutorialFocusObject::OnDestroy() {
    RemoveEntry(Lockable(), this);
    RemoveEntry(Enabled(), this);
}

std::vector<KXTutorialFocusObject*> KXTutorialFocusObject::FindTutorialFocusObjectListByName(
    const std::string& name) {
    std::vector<KXTutorialFocusObject*> found;
    auto& enabled = Enabled();
    // The loop below dereferences each entry unchecked, so empty references must be gone first.
    std::erase_if(enabled, [](const engine::Ref<KXTutorialFocusObject>& ref) { return !ref; });
    for (auto it = enabled.rbegin(); it != enabled.rend(); ++it) {
        if ((*it)->m_FocusObjectName == name) {
            found.push_back(it->Get());
        }
    }
    return found;
}

engine::Vec3 KXTutorialFocusObject::AverageWorldPosition(const std::vector<KXTutorialFocusObject*>& objects) {
    engine::Vec3 sum{};
    // Returning early for an empty list avoids dividing by zero below.
    if (objects.empty()) {
        return sum;
    }
    for (const KXTutorialFocusObject* object : objects) {
        const engine::Vec3 p = object->GetTransform().GetPosition();
        sum = {sum.x + p.x, sum.y + p.y, sum.z + p.z};
    }
    const float n = static_cast<float>(objects.size());
    return {sum.x / n, sum.y / n, sum.z / n};
}

engine::Vec3 KXTutorialFocusObject::GetTutorialFocusObjectListWorldPosByName(const std::string& name) {
    return AverageWorldPosition(FindTutorialFocusObjectListByName(name));
}

void KXTutorialFocusObject::SetFocusName(engine::Node& node, const std::string& name) {
    auto* object = node.GetComponent<KXTutorialFocusObject>();
    if (object == nullptr) {
        object = node.AddComponent<KXTutorialFocusObject>();
    }
    // Assigned after the component is added, so the given name replaces a node name that OnEnable
    // may have filled in.
    object->m_FocusObjectName = name;
}

const std::string& KXTutorialFocusObject::FocusNameOf(const engine::Node& node) {
    // Static, so that the returned reference stays valid after the call.
    static const std::string none;
    const auto* object = node.GetComponent<KXTutorialFocusObject>();
    return object != nullptr ? object->m_FocusObjectName : none;
}

void KXTutorialFocusObject::SetEnableLockerAll(bool enable) {
    auto& lockable = Lockable();
    std::erase_if(lockable, [](const engine::Ref<KXTutorialFocusObject>& ref) { return !ref; });
    for (const auto& object : lockable) {
        // A lockable object may have no BoxCollider on its node. It stays in the list but there is
        // nothing to switch.
        if (object->collider_) {
            object->collider_->SetEnabled(enable);
        }
    }
}

}  // namespace kx

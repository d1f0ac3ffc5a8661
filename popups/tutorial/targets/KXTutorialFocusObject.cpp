/*
 * Keeps two static lists of focus objects: those enabled now, which the tutorial finds by name,
 * and the lockable ones, whose colliders are switched as a group. OnEnable and OnDisable maintain
 * the first list, while Start and OnDestroy maintain the second. Lookups and group switches drop
 * dead references before they dereference an entry.
 */
#include "popups/tutorial/targets/KXTutorialFocusObject.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIEventTrigger.h"
#include "uikit/buttons/UIButton.h"

namespace kx {
namespace {

template <class T>
void RemoveEntry(std::vector<engine::Ref<T>>& list, const T* entry) {
    // Dead references go in the same pass, and an entry that isn't in the list is no error.
    std::erase_if(list, [entry](const engine::Ref<T>& ref) { return !ref || ref.Get() == entry; });
}

}  // namespace

std::vector<engine::Ref<KXTutorialFocusObject>>& KXTutorialFocusObject::Enabled() {
    static std::vector<engine::Ref<KXTutorialFocusObject>> list;
    return list;
}

std::vector<engine::Ref<KXTutorialFocusObject>>& KXTutorialFocusObject::Lockable() {
    static std::vector<engine::Ref<KXTutorialFocusObject>> list;
    return list;
}

void KXTutorialFocusObject::OnEnable() {
    if (m_FocusObjectName.empty()) {
        m_FocusObjectName = GetNode().GetName();
    }
    // Removing first keeps the object listed once and moves it to the end, which the lookup treats
    // as newest.
    RemoveEntry(Enabled(), this);
    Enabled().emplace_back(this);
}

void KXTutorialFocusObject::OnDisable() {
    RemoveEntry(Enabled(), this);
}

void KXTutorialFocusObject::Start() {
    engine::Node& node = GetNode();
    collider_ = node.GetComponent<engine::ui::BoxCollider>();
    // Nodes with a button, trigger, listener or drag scroll view handle input themselves, so their
    // colliders are left alone.
    lockable_ = node.GetComponent<UIButton>() == nullptr &&
                node.GetComponent<engine::ui::UIEventTrigger>() == nullptr &&
                node.GetComponent<engine::ui::UIEventListener>() == nullptr &&
                node.GetComponent<engine::ui::UIDragScrollView>() == nullptr;
    if (lockable_) {
        Lockable().emplace_back(this);
        if (collider_) {
            // A lockable collider starts switched off and blocks nothing until
            // SetEnableLockerAll(true).
            collider_->SetEnabled(false);
        }
    }
}

void KXTutorialFocusObject::OnDestroy() {
    RemoveEntry(Lockable(), this);
    // Taken out of both lists, so neither keeps an entry for a destroyed object.
    RemoveEntry(Enabled(), this);
}

std::vector<KXTutorialFocusObject*> KXTutorialFocusObject::FindTutorialFocusObjectListByName(
    const std::string& name) {
    std::vector<KXTutorialFocusObject*> found;
    auto& enabled = Enabled();
    std::erase_if(enabled, [](const engine::Ref<KXTutorialFocusObject>& ref) { return !ref; });
    // Walks backwards so that the most recently enabled object comes first.
    for (auto it = enabled.rbegin(); it != enabled.rend(); ++it) {
        if ((*it)->m_FocusObjectName == name) {
            found.push_back(it->Get());
        }
    }
    return found;
}

engine::Vec3 KXTutorialFocusObject::AverageWorldPosition(const std::vector<KXTutorialFocusObject*>& objects) {
    engine::Vec3 sum{};
    // Without objects the result is the zero vector, which also avoids a division by zero.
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

void KXTutorialFocusObject::SetEnableLockerAll(bool enable) {
    auto& lockable = Lockable();
    std::erase_if(lockable, [](const engine::Ref<KXTutorialFocusObject>& ref) { return !ref; });
    // Objects that are disabled at the moment are switched too, because they leave this list only
    // when destroyed.
    for (const auto& object : lockable) {
        if (object->collider_) {
            object->collider_->SetEnabled(enable);
        }
    }
}

}  // namespace kx

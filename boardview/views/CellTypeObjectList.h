/*
 * Keeps the type objects of one owner in a flat vector searched by kind. Show makes or wakes an
 * object, Hide and HideAll put it to sleep for reuse, and Clear destroys the lot. High-depth parts
 * may hang under another parent, so each of these ways out brings them back before the object is
 * hidden or destroyed.
 */
#pragma once

#include <vector>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/nodes/TransformUtil.h"

namespace kx {

// The type objects one cell or corner view holds, at most one per kind; made on first show, kept hidden
// afterwards and destroyed on Clear (or only hidden, for a set-up that reuses them).
template <class Object, class Kind>
class CellTypeObjectList {
public:
    // Empty references are skipped, so a kind whose object is gone counts as missing and Show
    // makes it again.
    Object* Find(Kind kind) const {
        for (const auto& object : objects_) {
            if (object && object->ObjectKind() == kind) {
                return object.Get();
            }
        }
        return nullptr;
    }

    // `parent` matters when the object is made; a later Show leaves it where it hangs. A null from
    // `create` is passed on and nothing is stored. Showing a kind that is already shown resets it
    // again.
    template <class Create>
    Object* Show(Kind kind, engine::Node& parent, Create create) {
        Object* object = Find(kind);
        if (object == nullptr) {
            object = create(kind);
            if (object == nullptr) {
                return nullptr;
            }
            TransformUtil::AttachChild(&parent.GetTransform(), &object->GetNode().GetTransform());
            objects_.emplace_back(object);
        }
        object->SetActive(true);
        object->SetActiveHighDepth(true);
        object->ResetInfo();
        return object;
    }

    void Hide(Kind kind) {
        if (Object* object = Find(kind)) {
            object->ReturnHighDepthParts();
            object->SetActive(false);
        }
    }

    bool IsShown(Kind kind) const {
        const Object* object = Find(kind);
        return object != nullptr && object->GetActive();
    }

    // Hidden objects are passed over, and Show turns the parts on again, so an off state does not
    // outlast a hide.
    void SetActiveHighDepth(bool on) {
        for (const auto& object : objects_) {
            if (object && object->GetActive()) {
                object->SetActiveHighDepth(on);
            }
        }
    }

    void ReturnHighDepthParts() {
        for (const auto& object : objects_) {
            if (object) {
                object->ReturnHighDepthParts();
            }
        }
    }

    void Clear() {
        for (const auto& object : objects_) {
            if (Object* typeObject = object.Get()) {
                typeObject->ReturnHighDepthParts();
                typeObject->SetActive(false);
                NodeUtil::Destroy(&typeObject->GetNode());
            }
        }
        objects_.clear();
    }

    void HideAll() {
        for (const auto& object : objects_) {
            if (Object* typeObject = object.Get()) {
                typeObject->ReturnHighDepthParts();
                typeObject->SetActive(false);
            }
        }
    }

    // Counts hidden objects as well as shown ones.
    int Count() const {
        int count = 0;
        for (const auto& object : objects_) {
            count += object ? 1 : 0;
        }
        return count;
    }

private:
    std::vector<engine::Ref<Object>> objects_;
};

}  // namespace kx

#pragma once

#include "engine/Component.h"

namespace engine {
class Transform;
}

namespace kx {

// The handle of an extra template that a tutorial step shows (a hand, an arrow) under the overlay.
class KXTutorialSeqPrefabObject : public engine::Cloneable<KXTutorialSeqPrefabObject> {
public:
    // Attached at the parent's origin.
    void SetParent(engine::Transform& parent);
    void SetLocalPosition(float x, float y);
    void SetLocalRotationZ(float degrees);
    void SetActive(bool active);
};

}  // namespace kx

#include "boardview/views/KXUICellTypeObject.h"

namespace kx {

bool KXUICellTypeObject::MoveHighDepthPart(engine::Node* part, engine::Node* parent) {
    if (part == nullptr || parent == nullptr || part->GetParent() == parent) {
        return false;
    }
    // The widgets keep their world place and join the panel of their new parent, which the toolkit
    // finds by walking up from each widget when it draws.
    part->SetParent(parent, true);
    return true;
}

}  // namespace kx

/*
 * Holds a static registry of instances from Awake to OnDestroy and switches the colliders that
 * Start looked up. An instance whose Start has not run yet has no collider and is passed over.
 */
#include "uikit/tutorial/KXTutorialIgnoreClickButton.h"

#include <algorithm>

#include "engine/Node.h"

namespace kx {

std::vector<engine::Ref<KXTutorialIgnoreClickButton>>& KXTutorialIgnoreClickButton::Registry() {
    static std::vector<engine::Ref<KXTutorialIgnoreClickButton>> list;
    return list;
}

void KXTutorialIgnoreClickButton::Awake() {
    Registry().emplace_back(this);
}

void KXTutorialIgnoreClickButton::Start() {
    collider_ = GetNode().GetComponent<engine::ui::BoxCollider>();
}

void KXTutorialIgnoreClickButton::OnDestroy() {
    std::erase_if(Registry(), [this](const auto& ref) { return !ref || ref.Get() == this; });
}

void KXTutorialIgnoreClickButton::SetEnableLockerAll(bool enable) {
    auto& registry = Registry();
    // Empty entries are skipped here and erased after the loop, since erasing inside it would
    // invalidate the iterators.
    for (auto it = registry.rbegin(); it != registry.rend(); ++it) {
        if (*it && (*it)->collider_) {
            (*it)->collider_->SetEnabled(enable);
        }
    }
    std::erase_if(registry, [](const auto& ref) { return !ref; });
}

}  // namespace kx

#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/BoxCollider.h"

namespace kx {

// Marks a button that must not react while a tutorial step is shown: the tutorial switches the colliders
// of every such button off when a step begins and on again when it ends.
class KXTutorialIgnoreClickButton : public engine::Cloneable<KXTutorialIgnoreClickButton> {
public:
    static void SetEnableLockerAll(bool enable);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static std::vector<engine::Ref<KXTutorialIgnoreClickButton>>& Registry();

    engine::Ref<engine::ui::BoxCollider> collider_;
};

}  // namespace kx

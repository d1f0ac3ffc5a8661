#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace engine::ui {

// Knows which child of its node a scrolled list shows at its centre and tells its listeners when that
// changes. Whoever decides the centred child (a drag helper, the list's owner) reports it here.
class UICenterOnChild : public Cloneable<UICenterOnChild> {
public:
    using CenterCallback = std::function<void(Node*)>;

    std::vector<CenterCallback> onCenter;

    Node* GetCenteredObject() const { return centeredObject_.Get(); }
    // Makes `child` the centred one and runs every listener with it, in the order they were added.
    void SetCentered(Node* child);

private:
    Ref<Node> centeredObject_;
};

}  // namespace engine::ui

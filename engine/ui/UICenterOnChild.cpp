#include "engine/ui/UICenterOnChild.h"

namespace engine::ui {

void UICenterOnChild::SetCentered(Node* child) {
    centeredObject_ = child;
    // A listener may add another; only the ones present now run.
    const std::vector<CenterCallback> listeners = onCenter;
    for (const CenterCallback& listener : listeners) {
        if (listener) {
            listener(child);
        }
    }
}

}  // namespace engine::ui

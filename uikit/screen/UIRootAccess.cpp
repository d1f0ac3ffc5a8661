/*
 * Asks the registered service for the root on each call, so no root pointer is kept here.
 */
#include "uikit/screen/UIRootAccess.h"

#include "engine/ui/UIRoot.h"

namespace kx {

engine::ui::UIRoot* UIRootAccess::GetToolkitRoot() {
    return service_ ? service_->GetToolkitRoot() : nullptr;
}

float UIRootAccess::GetResolutionHeightGap() {
    if (!service_) {
        return 1;
    }
    // A service without a root gives 0. Active height 1600 over manual height 1280 gives 320.
    const engine::ui::UIRoot* root = service_->GetToolkitRoot();
    if (!root) {
        return 0;
    }
    const int active = root->GetActiveHeight();
    return active > root->manualHeight ? static_cast<float>(active - root->manualHeight) : 0.0f;
}

}  // namespace kx

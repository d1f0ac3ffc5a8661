#pragma once

#include "uikit/screen/IUIRootService.h"

namespace kx {

// Where the fitting components find the UI root service; absent until the app registers one.
class UIRootAccess {
public:
    static void Set(IUIRootService* service) { service_ = service; }
    static bool Exists() { return service_ != nullptr; }
    static engine::ui::UIRoot* GetToolkitRoot();
    // The root's active height minus its manual height when the active height is larger, else 0; 1 when
    // there is no UI root service. It is the extra virtual height of screens narrower than 9:16.
    static float GetResolutionHeightGap();

private:
    static inline IUIRootService* service_ = nullptr;
};

}  // namespace kx

#pragma once

namespace engine::ui {
class UIRoot;
}

namespace kx {

// The game's UI root service as the screen fitting sees it. The app's UI root registers itself through
// `UIRootAccess::Set` once it exists.
class IUIRootService {
public:
    virtual ~IUIRootService() = default;
    // The UI toolkit root that the service holds; none while it has none.
    virtual engine::ui::UIRoot* GetToolkitRoot() const = 0;
};

}  // namespace kx

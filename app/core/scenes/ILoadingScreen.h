#pragma once

#include "app/core/scenes/LoadingShowType.h"
#include "engine/ui/Color.h"

namespace engine {
class Node;
}

namespace kx {

// What scenes below the app layer need of the loading screen: choose its view before a switch and read
// or animate its background colour for their transitions. The app layer's screen publishes itself here.
class ILoadingScreen {
public:
    virtual ~ILoadingScreen() = default;

    virtual void SetLoadingType(LoadingType type) = 0;
    // White with alpha 0 when the view has no background.
    virtual engine::ui::Color GetBGTextureColor() const = 0;
    virtual void SetBGTextureColor(const engine::ui::Color& color) = 0;
    virtual void PlayBGTextureColorEx(const engine::ui::Color& from, const engine::ui::Color& to,
                                      float seconds) = 0;
    // The loading editor's preview: the screen shown with a copy of the view template in place of the
    // first child of its view slot. A screen without a slot shows nothing.
    virtual void ShowSimulatedView(const engine::Node& view) {}

    // The process-wide screen; none before the first switch created it.
    static ILoadingScreen* Current() { return current_; }
    static void SetCurrent(ILoadingScreen* screen) { current_ = screen; }

private:
    static inline ILoadingScreen* current_ = nullptr;
};

}  // namespace kx

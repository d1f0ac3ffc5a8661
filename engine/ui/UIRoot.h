#pragma once

#include "engine/Component.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

// The top of a UI tree: it fixes the UI units. The design size (720 x 1280 by default) always fits the
// screen; on a screen taller than the design the active height grows, on a wider one the width does.
class UIRoot : public Cloneable<UIRoot> {
public:
    int manualWidth = 720;
    int manualHeight = 1280;

    // The screen in pixels: the application's screen unless a render target overrides it.
    static int GetScreenWidth();
    static int GetScreenHeight();
    // For offscreen targets; (0, 0) returns to the application's screen.
    static void SetScreenSizeOverride(int width, int height);
    // The override in force: (0, 0) when there is none.
    static int GetScreenWidthOverride();
    static int GetScreenHeightOverride();

    int GetActiveHeight() const;
    float GetActiveWidth() const;
    // Screen pixels per UI unit.
    float GetPixelsPerUnit() const;
    // The screen in world space, centred on the root node.
    Rect GetWorldRect() const;

    // The first enabled root; none when there is none.
    static UIRoot* GetMain();
    // The screen in world space when there is no root: the design size around the origin.
    static Rect GetScreenWorldRect();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::ui

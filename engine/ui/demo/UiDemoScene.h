#pragma once

#include "engine/ui/Color.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

// A screen of sample widgets (`kxgame --ui-demo`): a background, a title with gradient and outline, a
// play button whose click changes the status line, a progress bar at three quarters, a pulsing star
// (a scale tween) and a badge in a higher panel overlapping the button. Built into the active scene;
// the layout below is in UI units on the 720 x 1280 design screen, origin at its centre.
struct UiDemoLayout {
    static constexpr Color kBackgroundTint{0.25f, 0.3f, 0.45f, 1};
    static constexpr Rect kButton{-150, -60, 150, 60};
    static constexpr Rect kBadge{120, -20, 280, 140};
    static constexpr Rect kBar{-250, -220, 250, -180};
    static constexpr float kBarValue = 0.75f;
    static constexpr Rect kTitle{-300, 460, 300, 540};
};

void BuildUiDemoScene();

}  // namespace engine::ui

#pragma once

#include <vector>

#include "board/kinds/BoardPoint.h"

namespace kx {

// The in-game screen's tutorial focus: the dimming locker over every cell but the focused ones.
class ITutorialFocusView {
public:
    virtual ~ITutorialFocusView() = default;
    virtual void SetAddHighBlockPanelDepth(int depth) = 0;
    virtual void SetBlockPanelDepthForFocus(bool focus) = 0;
    // Shown after the delay (at once for 0 or less), at that alpha.
    virtual void ShowTutorialFocusLocker(const std::vector<BoardPoint>& cells, float delay, float alpha) = 0;
    // Every locker hidden after the delay (at once for 0 or less) and every block unfocused.
    virtual void HideTutorialFocusLockerAll(float delay) = 0;
};

}  // namespace kx

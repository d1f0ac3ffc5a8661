/*
 * Passes the tutorial's focus calls on to the scene's main screen, looked up anew each time;
 * without a screen they do nothing.
 */
#include "app/stage/StageTutorialFocusView.h"

#include "ingameui/main/KXUIIngameMain.h"
#include "ingameui/scene/SceneInGame.h"

namespace kx {

void StageTutorialFocusView::SetAddHighBlockPanelDepth(int depth) {
    if (KXUIIngameMain* screen = scene_.MainScreen()) {
        screen->SetAddHighBlockPanelDepth(depth);
    }
}

void StageTutorialFocusView::SetBlockPanelDepthForFocus(bool focus) {
    if (KXUIIngameMain* screen = scene_.MainScreen()) {
        screen->SetBlockPenelDepthForFocus(focus);
    }
}

void StageTutorialFocusView::ShowTutorialFocusLocker(const std::vector<BoardPoint>& cells, float delay,
                                                     float alpha) {
    KXUIIngameMain* screen = scene_.MainScreen();
    if (screen == nullptr) {
        return;
    }
    // A delay of 0 or less shows the locker within this call. A delay of 0.5 starts a routine on
    // the screen instead, and this call returns before the locker is shown.
    if (delay <= 0) {
        screen->ShowTutorialFocusLocker(cells, alpha);
    } else {
        screen->StartRoutine(screen->DelayTutorialFocusLocker(cells, delay, alpha));
    }
}

void StageTutorialFocusView::HideTutorialFocusLockerAll(float delay) {
    KXUIIngameMain* screen = scene_.MainScreen();
    if (screen == nullptr) {
        return;
    }
    // Hiding makes the same split: no delay removes the focus at once, a positive one leaves it to
    // a routine.
    if (delay <= 0) {
        screen->UnFocusBlockAll();
    } else {
        screen->StartRoutine(screen->DelayHideTutorialFocusLockerAll(delay));
    }
}

}  // namespace kx

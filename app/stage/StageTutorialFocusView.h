#pragma once

#include "ingame/controller/ITutorialFocusView.h"

namespace kx {

class SceneInGame;

// The tutorial focus of one in-game scene on its main screen; the delayed fades run as routines on the
// screen, so a restart that resets the screen stops them.
class StageTutorialFocusView final : public ITutorialFocusView {
public:
    explicit StageTutorialFocusView(SceneInGame& scene) : scene_(scene) {}

    void SetAddHighBlockPanelDepth(int depth) override;
    void SetBlockPanelDepthForFocus(bool focus) override;
    void ShowTutorialFocusLocker(const std::vector<BoardPoint>& cells, float delay, float alpha) override;
    void HideTutorialFocusLockerAll(float delay) override;

private:
    SceneInGame& scene_;
};

}  // namespace kx

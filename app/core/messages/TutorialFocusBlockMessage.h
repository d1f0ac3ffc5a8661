#pragma once

#include <vector>

#include "app/core/messages/SceneMessage.h"
#include "board/kinds/BoardPoint.h"

namespace kx {

// Shows or hides the tutorial's focus on board cells.
class TutorialFocusBlockMessage : public SceneMessage<SceneMessageKind::TutorialFocusBlock> {
public:
    bool Show = false;
    bool IncHighPanelDepth = false;
    std::vector<BoardPoint> FocusCells;
    float Delay = 0.0f;
};

}  // namespace kx

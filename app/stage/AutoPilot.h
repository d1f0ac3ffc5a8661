#pragma once

#include "engine/Component.h"

namespace kx {

// Runs the game's loop without a player (the advisor plays the stages themselves): it looks at any popup
// for a moment and takes its way out (no to a question, exit on the level result), and on the field it
// presses the stage button.
class AutoPilot : public engine::Cloneable<AutoPilot> {
public:
    static constexpr const char* kNodeName = "AutoPilot";
    // How long a popup stays before it is answered, and the pause on the field before the stage button.
    static constexpr float kPopupLookSeconds = 1.5f;
    static constexpr float kFieldLookSeconds = 1.0f;

    // Makes the pilot on a node of its own that survives scene loads.
    static void Create();

    void Update() override;

private:
    // True while a popup is open; cancels the top one after a look.
    bool AnswerPopup(float delta);

    float popupSeconds_ = 0;
    float idleSeconds_ = 0;
};

}  // namespace kx

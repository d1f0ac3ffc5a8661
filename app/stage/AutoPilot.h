#pragma once

#include "engine/Component.h"

namespace kx {

class KXPopupObject;
class KXTutorialSequenceData;

// Runs the game's loop without a player (the advisor plays the stages themselves): it looks at any popup
// for a moment and taps its way on (the day's reward claimed, the winnings taken, exit on the level
// result, later to the rating, else its close button, else the back key), except for what a box offers,
// which it answers as the advisor's box advice says (the gold box bought while the gold pays for it, the
// advised skill taken), and on the field it taps the stage button once no tutorial holds the field. A shown
// tutorial step comes first: the pilot does what the step asks through the UI camera, as a player would (taps
// the operator's dialog, drags the guided swap, touches a block for the selected item, drags the focused
// building onto its merge partner, taps the focused target, and waits while that target is not on the
// screen; it never takes the skip button); the advisor plays only while no step is shown or the step waits
// for the play itself. In the intro it answers only the report of a damaged save.
class AutoPilot : public engine::Cloneable<AutoPilot> {
public:
    static constexpr const char* kNodeName = "AutoPilot";
    // How long a popup stays before it is answered, and the pause on the field before the stage button.
    static constexpr float kPopupLookSeconds = 1.5f;
    static constexpr float kFieldLookSeconds = 1.0f;
    // The pause before each answer to a shown tutorial step (a tap or a drag).
    static constexpr float kTutorialLookSeconds = 0.5f;

    // Makes the pilot on a node of its own that survives scene loads.
    static void Create();

    // Does once what the shown tutorial step asks of the player, through the UI camera; true when the step
    // waits for the player's hand (false without a shown step, or when the play itself ends it).
    static bool AnswerTutorialStep();

    // Answers the top popup through the UI camera when it is the gold-box question (buy or close, as the
    // box advice says) or a box's skill choice (the advised skill tapped once it shows); false when it is
    // neither or shows nothing to tap yet.
    static bool AnswerBoxOffer();
    // The button the pilot taps on a popup that offers no box; none when it shows none of them.
    static const engine::Node* WayOn(const KXPopupObject& popup);

    void Update() override;

private:
    static const KXTutorialSequenceData* ShownTutorialStep();
    // True while a popup is open; cancels the top one after a look.
    bool AnswerPopup(float delta);
    // True while a tutorial step is shown that waits for the player's hand; answers it after a look.
    bool FollowTutorial(float delta);

    float popupSeconds_ = 0;
    float idleSeconds_ = 0;
    float tutorialSeconds_ = 0;
};

}  // namespace kx

#pragma once

namespace kx {

// What the states ask of the logic controller that owns them.
class IIngameStateController {
public:
    virtual ~IIngameStateController() = default;
    // The replay of a resumed stage has used all its commands; presentation comes back after the delay.
    virtual void EndReplay(float delaySeconds) = 0;
    // Moves to the next round; false when the current round was the last one.
    virtual bool AdvanceRound() = 0;
    // The stage is ready to be shown.
    virtual void InvokeStartedCallback() = 0;
    // A recorded move of the replay could not be carried out: the fast-forward stops at once and the
    // presentation comes back with the board as it stands.
    virtual void AbortReplay() = 0;
};

}  // namespace kx

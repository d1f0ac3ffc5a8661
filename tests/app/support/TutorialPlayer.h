#pragma once

#include <functional>
#include <set>
#include <string>

#include "tests/app/support/GameHarness.h"

namespace kx {
class TutorialProgressEntry;
}

namespace kx::testing {

inline constexpr const char* kStageButton = "UI Root/FieldParent/UIFieldMain/UIFieldMain_Stage";

// The player state's entry of the tutorial of that name; none when there is none.
const TutorialProgressEntry* TutorialEntryOf(const std::string& name);
// Finished in the player state and in the account the save file is written from.
bool TutorialFinishedAndSaved(const std::string& name);
// No tutorial runs and none waits to start.
bool NoTutorialLeft();
// Nothing stands between the player's touches and the screen: no input lock, no tutorial overlay.
bool InputIsFree();
// Where the running tutorial stands, for failure messages.
std::string ShownTutorialStep();

// A fresh install: the terms ticked, then the field.
void BootNewAccount(GameHarness& game);
// Back on the field: the show animation and the day's first popups, each closed with the back key as a
// player does; true when nothing is left open.
bool CloseTheFieldsFirstPopups(GameHarness& game);

// Steps the game as a player: whatever a shown tutorial step asks is done through the UI camera after a
// look, and every tutorial that runs meanwhile is noted.
class TutorialPlayer {
public:
    explicit TutorialPlayer(GameHarness& game) : game_(game) {}

    bool PlayUntil(const std::function<bool()>& done, int maxFrames);
    // From the field through a stage (its moves made by the advisor) and its result back to the field.
    void PlayStage();
    // Back on the field, the popup of the stage's winnings shows once any tutorial that the return
    // started has ended, and is answered.
    void AnswerWinnings();
    void PlayStageAndComeBack();

    std::set<std::string> seen;
    // Shown steps that point at a target the screen does not have (the pilot could only skip them).
    std::set<std::string> withoutTarget;
    // Runs on every frame the player plays, before the end is checked.
    std::function<void()> watch;

private:
    void NoteStepWithoutTarget();

    GameHarness& game_;
};

}  // namespace kx::testing

/*
 * Drives the buttons of the top bar on a wired stage, checking the popup each one opens and the
 * state the stage is in once that popup is answered. Both tests enter through EnterStage, tap a
 * button, wait for the popup with RunUntil, then call Run(30) before tapping inside it. The
 * command queue's logged count is the measure: one drag makes it 1, and a restart brings it back
 * to 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ingame/controller/IngameLogicController.h"
#include "ingameui/main/KXUIIngameMain.h"
#include "popups/core/framework/KXPopupObject.h"
#include "tests/app/stage/StageSceneFixture.h"

namespace kx::testing {
namespace {

// Swapping (1,0) with (1,1) lines up three reds.
const std::vector<std::string> kOneMoveToRed = {"RGRP", "PRGY", "GYPS", "YSGP"};

// The top bar of the wired stage screen: each button does what the popup or the way out it leads to says.
class StageTopBarTest : public StageSceneFixture {
protected:
    void EnterStage(std::uint32_t uid) {
        UseStage(uid, kOneMoveToRed, 99);
        EnterWired();
        // A failed ASSERT returns from this method only, so the test that called it still runs on.
        ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    }
    engine::Node* Button(const std::string& name) {
        return scene->MainScreen()->GetNode().Find("NotBGGroup/TopAnim/TopBar/Buttons/" + name);
    }
};

TEST_F(StageTopBarTest, ThePauseButtonOpensThePauseWhoseCloseLetsTheStageGoOn) {
    EnterStage(3401);
    Tap(Button("Option"));
    ASSERT_TRUE(RunUntil([this] { return Shown(PopupKind::IngamePause) != nullptr; }));
    Run(30);
    Tap(Find(PopupKind::IngamePause, "Window/Buttons/Close"));
    ASSERT_TRUE(RunUntil([this] { return Shown(PopupKind::IngamePause) == nullptr; }));
    EXPECT_EQ(State(), IngameState::InputIdle);
    Drag(1, 0, 1, 1);
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    // The count of 1 is this drag alone, so opening and closing the pause logged no command.
    EXPECT_EQ(scene->Controller()->CommandQueue().GetLoggedCount(), 1) << "the stage takes moves again";
}

TEST_F(StageTopBarTest, TheRestartButtonAsksFirstAndItsYesStartsTheStageOver) {
    EnterStage(3402);
    Drag(1, 0, 1, 1);
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    ASSERT_EQ(scene->Controller()->CommandQueue().GetLoggedCount(), 1);

    Tap(Button("Restart"));
    ASSERT_TRUE(RunUntil([this] { return Shown(PopupKind::Common) != nullptr; }));
    Run(30);
    // No is answered first, while there is a logged move to lose: a restart that went ahead anyway
    // would show in both checks below.
    Tap(Find(PopupKind::Common, "Window/Buttons/YesNo/No"));
    ASSERT_TRUE(RunUntil([this] { return Shown(PopupKind::Common) == nullptr; }));
    EXPECT_EQ(scene->GetRestartCount(), 0) << "no keeps the stage as it is";
    EXPECT_EQ(scene->Controller()->CommandQueue().GetLoggedCount(), 1);

    Tap(Button("Restart"));
    ASSERT_TRUE(RunUntil([this] { return Shown(PopupKind::Common) != nullptr; }));
    Run(30);
    Tap(Find(PopupKind::Common, "Window/Buttons/YesNo/Yes"));
    ASSERT_TRUE(RunUntil([this] { return scene->GetRestartCount() == 1; }));
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    EXPECT_EQ(scene->Controller()->CommandQueue().GetLoggedCount(), 0);
    EXPECT_EQ(fieldEnters, 0);
}

}  // namespace
}  // namespace kx::testing

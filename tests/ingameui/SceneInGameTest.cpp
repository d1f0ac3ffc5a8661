/*
 * Runs the in-game scene from entry to release and compares what it shows with the state of its
 * logic. The tests drag blocks on the board, wait until the state machine is back at idle input,
 * and then read the board rows, the command queue, the views and the labels. One test first plays
 * the same swap on a controller without a scene and uses its result as the expected one. Others
 * cover restarts, the back key, entry without a stage and release.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/core/input/InputEventKind.h"
#include "app/core/messages/StartStageImmediateMessage.h"
#include "boardview/actors/IngameBlockActor.h"
#include "boardview/views/KXUIBlock.h"
#include "ingame/commands/IngameCommand.h"
#include "ingame/controller/IngameLogicController.h"
#include "ingameui/main/KXUIIngameMain.h"
#include "tests/ingameui/support/IngameSceneFixture.h"

namespace kx::testing {
namespace {

class SceneInGameTest : public IngameSceneFixture {};

TEST_F(SceneInGameTest, EnteringBuildsTheScreenAndTheBoardOfTheStage) {
    Enter();
    KXUIIngameMain* screen = scene->MainScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetNode().GetParent(), root);
    EXPECT_TRUE(scene->IsReady());
    KXUIBoard* board = screen->GetUIBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->SizeX(), 4);
    EXPECT_EQ(board->SizeY(), 4);
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    // Every block stands on its cell with a view that draws its colour.
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // The actor is looked up by cell, so the position checks below prove that the pool's
            // cell index and the place of the view agree.
            IngameBlockActor* actor = scene->RenderManager().BlockPool().GetActorAt(x, y);
            ASSERT_NE(actor, nullptr) << x << "," << y;
            auto* view = dynamic_cast<KXUIBlock*>(actor->GetView());
            ASSERT_NE(view, nullptr);
            EXPECT_TRUE(view->Objects().IsShowObject(BlockObjectType::Normal));
            const engine::Vec3 at = view->GetTransferRootPosition();
            EXPECT_NEAR(at.x, CellCentre(x, y).x, 0.5f);
            EXPECT_NEAR(at.y, CellCentre(x, y).y, 0.5f);
        }
    }
}

TEST_F(SceneInGameTest, ADragOnTheBoardMakesTheSwapCommandOfTheLogic) {
    // The logic's own swap, headless: the command it records and the board it settles to.
    IngameCommand expected;
    std::vector<std::string> expectedRows;
    {
        // The controller lives in its own block and is released at its end, so it is gone before
        // the scene builds its own logic from the same params.
        IngameLogicController logic;
        IngameControllerServices services;
        ASSERT_TRUE(logic.Initialize(std::move(services)));
        logic.StartStage(params);
        logic.StartGame();
        for (int frame = 0; frame < 120 && logic.Machine()->GetCurrentStateId() != IngameState::InputIdle;
             ++frame) {
            // The backend is stepped before the logic in each frame, and the loops in this block
            // keep that order.
            backend.Step(1);
            logic.TickFrame();
        }
        const std::uint32_t from = logic.Board().GetCell(1, 0)->BlockId;
        const std::uint32_t to = logic.Board().GetCell(1, 1)->BlockId;
        logic.InputActions().Add(IngameInputAction::Create(SelectMode::SwapBlock, from, to, 0));
        // Two waits are needed. Right after the action is added the machine can still be in
        // InputIdle, so waiting for idle alone could end before the swap has begun; the logged
        // command shows that it was taken.
        for (int frame = 0; frame < 600 && logic.CommandQueue().GetLoggedCount() == 0; ++frame) {
            backend.Step(1);
            logic.TickFrame();
        }
        for (int frame = 0; frame < 600 && logic.Machine()->GetCurrentStateId() != IngameState::InputIdle;
             ++frame) {
            backend.Step(1);
            logic.TickFrame();
        }
        ASSERT_EQ(logic.CommandQueue().GetLoggedCount(), 1);
        // The command is copied and the rows are built before Release, because the scene's result
        // is compared with them after this controller has gone.
        expected = *logic.CommandQueue().GetLoggedAt(0);
        expectedRows = Rows(logic.Board());
        logic.Release();
    }

    Enter();
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    Drag(1, 0, 1, 1);
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    ASSERT_EQ(scene->Controller()->CommandQueue().GetLoggedCount(), 1);
    EXPECT_EQ(*scene->Controller()->CommandQueue().GetLoggedAt(0), expected);
    EXPECT_EQ(Rows(scene->Controller()->Board()), expectedRows);
}

TEST_F(SceneInGameTest, AWrongSwapBouncesBackAndCostsNoMove) {
    Enter();
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    const auto before = Rows(scene->Controller()->Board());
    const engine::Vec3 home = CellCentre(0, 0);
    // R at (0,0) with G at (1,0) makes no line.
    Drag(0, 0, 1, 0);
    // The view is fetched once and kept through the bounce, as the block must end on the cell it
    // started from.
    auto* view = dynamic_cast<KXUIBlock*>(scene->RenderManager().BlockPool().GetActorAt(0, 0)->GetView());
    float farthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        // The swap moves a child transform and not the block's root, so the travel is read from
        // its local x. The largest value over 60 frames is kept, because the block is back near
        // zero by the end.
        farthest = std::max(farthest, view->m_ReserveSwapTransferRoot->GetTransform().GetLocalPosition().x);
    }
    EXPECT_GT(farthest, 20.0f) << "the block travels toward its neighbour before it returns";
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    EXPECT_EQ(Rows(scene->Controller()->Board()), before);
    EXPECT_EQ(scene->Controller()->CommandQueue().GetLoggedCount(), 0);
    // Root position and swap offset are added, so that a block whose root is at home but whose
    // offset never returned would fail.
    EXPECT_NEAR(view->GetTransferRootPosition().x +
                    view->m_ReserveSwapTransferRoot->GetTransform().GetLocalPosition().x,
                home.x, 0.5f);
}

TEST_F(SceneInGameTest, TheMoveCounterAndTheMissionsFollowTheSession) {
    Enter();
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    KXUIIngameMain* screen = scene->MainScreen();
    EXPECT_EQ(screen->m_TurnLabel->GetText(), "0");
    ASSERT_EQ(screen->m_MissionIconGroup->GetActiveMissionIconObjectCount(), 1);
    EXPECT_EQ(screen->m_MissionIconGroup->GetRemaining(0), 99);
    Drag(1, 0, 1, 1);
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    EXPECT_EQ(screen->m_TurnLabel->GetText(), std::to_string(scene->Controller()->Session().TurnUseCount));
    // Without this check the comparison above would also pass if neither the label nor the session
    // had moved on from zero.
    EXPECT_NE(screen->m_TurnLabel->GetText(), "0");
}

TEST_F(SceneInGameTest, RestartsRebuildTheStageAndEveryFifthUnloadsUnusedAssets) {
    Enter();
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    Drag(1, 0, 1, 1);
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    // Makes sure the drag changed the first row; otherwise finding the opening row again after the
    // restarts would prove nothing.
    ASSERT_NE(Rows(scene->Controller()->Board())[0], "4546");
    std::vector<int> counts;
    for (int restart = 0; restart < 5; ++restart) {
        auto message = std::make_shared<StartStageImmediateMessage>();
        message->StartParams = params;
        // The message is handed straight to the scene and no frame runs between the five restarts,
        // so each one has to cope with a stage that was only just set up.
        scene->OnMessageProc(message);
        counts.push_back(scene->GetRestartCount());
    }
    // The counter goes back to 0 on the fifth restart, so it never reads 5.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 0}));
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    EXPECT_EQ(Rows(scene->Controller()->Board())[0], "4546") << "the stage starts over from its layout";
    EXPECT_EQ(scene->Controller()->CommandQueue().GetLoggedCount(), 0);
}

TEST_F(SceneInGameTest, TheBackKeyIsAlwaysConsumed) {
    Enter();
    // The key is sent once straight after entry and once at idle input, so its handling must not
    // depend on the stage being ready for play.
    EXPECT_TRUE(scene->OnInputEvent(InputEventKind::Escape));
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    EXPECT_TRUE(scene->OnInputEvent(InputEventKind::Escape));
}

TEST_F(SceneInGameTest, EnteredWithoutAStageItPlaysNothingAndStaysQuiet) {
    Enter({}, false);
    EXPECT_TRUE(scene->IsReady());
    EXPECT_EQ(scene->StartParams(), nullptr);
    Frames(30);
    EXPECT_EQ(scene->RenderManager().BlockPool().GetActiveCount(), 0);
}

TEST_F(SceneInGameTest, ReleasingDropsTheScreenAndTheLogic) {
    Enter();
    // The screen is fetched first because MainScreen() returns null after Release. Its node is
    // still readable at that point, only switched off.
    KXUIIngameMain* screen = scene->MainScreen();
    scene->Release();
    EXPECT_EQ(scene->Controller(), nullptr);
    EXPECT_EQ(scene->MainScreen(), nullptr);
    EXPECT_FALSE(screen->GetNode().IsActiveSelf());
    scene.reset();
}

}  // namespace
}  // namespace kx::testing

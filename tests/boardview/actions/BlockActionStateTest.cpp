/*
 * Drives single block actors through their action states and checks what reaches the view:
 * position, scale, depth, clips and the busy flag. A test places a block, fills the parameter
 * object the actor hands out for a state, calls ChangeAction, and then advances time with Step.
 * The effects of entering a state are visible at once, while movement and the end of the state
 * need steps. The busy flag is checked apart from the current state, because a state can still be
 * running after it has stopped holding the logic. Derived fixtures add the set-up for failed
 * swaps, gimmick hits and special blocks.
 */
#include <gtest/gtest.h>

#include "boardview/actions/BlockActionParam.h"
#include "boardview/actions/BlockActionState.h"
#include "tests/boardview/support/BoardViewFixture.h"

namespace kx {
namespace {

using testing::BoardViewFixture;

class BlockActionTest : public BoardViewFixture {
protected:
    // Starts a swap from the actor's own cell. The parameter object belongs to the actor, so it is
    // cleared first to keep values of an earlier swap out of this one.
    void StartSwap(IngameBlockActor* actor, float toX, float toY, float delay, bool raise,
                   bool restart = false) {
        auto* param = actor->GetActionParam<BlockActionParam_SwapSuccess>(BlockActionStateType::SwapSuccess);
        *param = {};
        param->fromX = static_cast<float>(actor->cellX);
        param->fromY = static_cast<float>(actor->cellY);
        param->toX = toX;
        param->toY = toY;
        param->delay = delay;
        param->duration = 0.2f;
        param->raiseDepth = raise;
        actor->ChangeAction(BlockActionStateType::SwapSuccess, param, restart);
    }
    // Answers None for an actor without an action, so callers can compare one value and need no
    // null check.
    static BlockActionStateType Current(const IngameBlockActor* actor) {
        return actor->GetCurrentAction() ? actor->GetCurrentAction()->GetStateType()
                                         : BlockActionStateType::None;
    }
};

TEST_F(BlockActionTest, RowDepthFollowsTheCell) {
    IngameBlockActor* actor = PlaceBlock(1, 0, 3);
    // Each row further down adds 40 to the depth: row 0 has 7, and row 3 has 7 + 3 * 40 = 127.
    EXPECT_EQ(ViewOf(*actor).addedDepth, 127);
    pool.SetActorAt(actor, 0, 0);
    EXPECT_EQ(ViewOf(*actor).addedDepth, 7);
}

TEST_F(BlockActionTest, SwapSuccessSwellsOnTheWayThenFreezes) {
    IngameBlockActor* actor = PlaceBlock(1, 2, 5);
    StartSwap(actor, 3, 5, 0, true);
    EXPECT_EQ(ViewOf(*actor).depthOffset, 50);
    EXPECT_TRUE(actor->IsActionBusy());

    // After 0.1 s of the 0.2 s move the block is half way between x = -100 and x = 0, and its
    // scale is at 1.3. It is back at 1 on arrival.
    Step(0.1);
    EXPECT_NEAR(ViewOf(*actor).position.x, -50, 1e-3);  // half way between cells 2 and 3
    EXPECT_NEAR(ViewOf(*actor).scale, 1.3f, 1e-4);
    Step(0.1);
    EXPECT_FLOAT_EQ(ViewOf(*actor).position.x, 0);
    EXPECT_FLOAT_EQ(ViewOf(*actor).scale, 1.0f);
    // The move is over after 0.2 s, but the state holds the block in place for a while: it is
    // still running at 0.3 s and gone at 0.4 s. Leaving it puts the depth offset back to 0.
    Step(0.1);
    EXPECT_EQ(Current(actor), BlockActionStateType::SwapSuccess);
    Step(0.1);
    EXPECT_EQ(Current(actor), BlockActionStateType::None);
    EXPECT_EQ(ViewOf(*actor).depthOffset, 0);
}

TEST_F(BlockActionTest, SwapSuccessDelayHoldsTheViewStill) {
    IngameBlockActor* actor = PlaceBlock(1, 2, 5);
    const engine::Vec3 start = ViewOf(*actor).position;
    StartSwap(actor, 3, 5, 0.3f, false);
    Step(0.1, 3);
    EXPECT_EQ(ViewOf(*actor).position, start);
    // The move is timed from the end of the delay: at 0.4 s, 0.1 s of the 0.2 s has passed, which
    // is half the way.
    Step(0.1);
    EXPECT_NEAR(ViewOf(*actor).position.x, -50, 1e-3);
}

TEST_F(BlockActionTest, ChangeActionToTheRunningStateNeedsRestart) {
    IngameBlockActor* actor = PlaceBlock(1, 2, 5);
    StartSwap(actor, 3, 5, 0, false);
    Step(0.1);
    // This call asks for a raised depth, so an offset that stays 0 proves the running swap was
    // left alone.
    StartSwap(actor, 2, 4, 0, true);  // ignored
    EXPECT_EQ(ViewOf(*actor).depthOffset, 0);
    StartSwap(actor, 2, 4, 0, true, true);
    EXPECT_EQ(ViewOf(*actor).depthOffset, 50);  // re-entered, its exit did not reset the depth
    EXPECT_FLOAT_EQ(actor->GetCurrentAction()->GetElapsed(), 0.0f);
}

// A target cell next to (2,5) and the nudge expected for it. Rows count downwards while the view's
// y grows upwards, so the target (2,4), one row up, gives a positive y.
struct NudgeCase {
    float toX, toY;
    float nudgeX, nudgeY;
};

class SwapFailedTest : public BlockActionTest, public ::testing::WithParamInterface<NudgeCase> {};

TEST_P(SwapFailedTest, NudgesTowardTheNeighbourWithoutHoldingTheLogic) {
    IngameBlockActor* actor = PlaceBlock(1, 2, 5);
    auto* param = actor->GetActionParam<BlockActionParam_SwapFailed>(BlockActionStateType::SwapFailed);
    *param = {};
    param->fromX = 2;
    param->fromY = 5;
    param->toX = GetParam().toX;
    param->toY = GetParam().toY;
    param->duration = 0.3f;
    param->raiseDepth = true;
    actor->ChangeAction(BlockActionStateType::SwapFailed, param, false);
    // The nudge is set on entering the state, so it can be read without a step.
    EXPECT_FLOAT_EQ(ViewOf(*actor).nudge.x, GetParam().nudgeX);
    EXPECT_FLOAT_EQ(ViewOf(*actor).nudge.y, GetParam().nudgeY);
    EXPECT_EQ(ViewOf(*actor).depthOffset, 1217);
    // Unlike a successful swap, a failed one leaves the board logic free to go on while it plays.
    EXPECT_FALSE(actor->IsActionBusy());
}

INSTANTIATE_TEST_SUITE_P(Neighbours, SwapFailedTest,
                         ::testing::Values(NudgeCase{3, 5, 78, 0}, NudgeCase{2, 4, 0, 78},
                                           NudgeCase{1, 5, -78, 0}));

class GimmickHitTest : public BlockActionTest,
                       public ::testing::WithParamInterface<std::pair<int, BlockAnimationType>> {};

TEST_P(GimmickHitTest, PicksTheClipByHitIndex) {
    IngameBlockActor* actor = PlaceBlock(1, 0, 0);
    auto* param = actor->GetActionParam<BlockActionParam_GimmickHit>(BlockActionStateType::GimmickHit);
    param->hitIndex = GetParam().first;
    actor->ChangeAction(BlockActionStateType::GimmickHit, param, true);
    ASSERT_FALSE(ViewOf(*actor).played.empty());
    EXPECT_EQ(ViewOf(*actor).played.back(), GetParam().second);
}

// Indices 1 and 2 have clips of their own; the others tried, 0 included, fall back to Hit03.
INSTANTIATE_TEST_SUITE_P(Indices, GimmickHitTest,
                         ::testing::Values(std::pair{1, BlockAnimationType::Hit01},
                                           std::pair{2, BlockAnimationType::Hit02},
                                           std::pair{0, BlockAnimationType::Hit03},
                                           std::pair{3, BlockAnimationType::Hit03},
                                           std::pair{7, BlockAnimationType::Hit03}));

TEST_F(BlockActionTest, GimmickChangeValueFinishesStrictlyAfterItsClip) {
    IngameBlockActor* actor = PlaceBlock(1, 0, 0);
    actor->SetBlockData(BlockType::Empty, GimmickType::G_TransmissionTower, PropType::None, 0, 0, 5, 0, 0, 2,
                        0, 0);
    EXPECT_EQ(ViewOf(*actor).shownValue, 3);
    ViewOf(*actor).clipLengths[BlockAnimationType::Damage] = 0.4f;
    auto* param =
        actor->GetActionParam<BlockActionParam_GimmickChangeValue>(BlockActionStateType::GimmickChangeValue);
    actor->ChangeAction(BlockActionStateType::GimmickChangeValue, param, true);
    // Four steps bring the time to the clip's length of 0.4 s, and the state must still be there.
    // The step beyond it ends the state.
    Step(0.1, 4);
    EXPECT_EQ(Current(actor), BlockActionStateType::GimmickChangeValue);
    Step(0.1);
    EXPECT_EQ(Current(actor), BlockActionStateType::None);
}

TEST_F(BlockActionTest, ActorWithoutActionGoesIdleAfterTheIdleStartTime) {
    IngameBlockActor* actor = PlaceBlock(1, 0, 0);
    // No action has started after 1.5 s, and Idle has after 2.0 s, so the idle start time lies
    // between the two.
    Step(0.5, 3);
    EXPECT_EQ(Current(actor), BlockActionStateType::None);
    Step(0.5);
    EXPECT_EQ(Current(actor), BlockActionStateType::Idle);
    EXPECT_FALSE(actor->IsActionBusy());
}

TEST_F(BlockActionTest, IdleWithDelayPlaysItsFirstEmotionThen) {
    IngameBlockActor* actor = PlaceBlock(1, 0, 0);
    actor->GoIdle(false, 0.5f);
    // The emotion waits for the full delay: nothing has played at 0.25 s, and exactly one clip has
    // at 0.5 s.
    Step(0.25);
    EXPECT_TRUE(ViewOf(*actor).played.empty());
    Step(0.25);
    ASSERT_EQ(ViewOf(*actor).played.size(), 1u);
    EXPECT_EQ(ViewOf(*actor).played.back(), BlockAnimationType::Emotion);
}

TEST_F(BlockActionTest, IdleUnderIceNeverPlaysAnEmotion) {
    IngameBlockActor* actor = PlaceBlock(1, 0, 0);
    actor->SetBlockData(BlockType::Red, GimmickType::Normal, PropType::Ice, 0, 1, 0, 0, 0, 0, 0, 0);
    actor->GoIdle(true, 0);
    // Ten seconds without the ice would leave ample time for an emotion, as the delay passed here
    // is 0.
    Step(1.0, 10);
    EXPECT_TRUE(ViewOf(*actor).played.empty());
}

TEST_F(BlockActionTest, PossibleSwapHintStopsIntoIdle) {
    IngameBlockActor* actor = PlaceBlock(1, 0, 0);
    auto* param = actor->GetActionParam<BlockActionParam_PossibleSwap>(BlockActionStateType::PossibleSwap);
    actor->ChangeAction(BlockActionStateType::PossibleSwap, param, false);
    EXPECT_EQ(ViewOf(*actor).played.back(), BlockAnimationType::PossibleSwap);
    // Stopping the hint enters Idle directly, so the actor does not wait without an action first.
    actor->StopPossibleSwapHint();
    EXPECT_EQ(Current(actor), BlockActionStateType::Idle);
}

TEST_F(BlockActionTest, TimeScaleOnlySpeedsUp) {
    IngameBlockActor* actor = PlaceBlock(1, 0, 0);
    // The long delay keeps the idle state quiet while its clock is measured.
    actor->GoIdle(false, 100.0f);
    BlockActionState* state = actor->GetCurrentAction();
    state->SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(state->GetTimeScale(), 1.0f);
    state->SetTimeScale(1.5f);
    // A factor below 1 is raised to 1. With 1.5, a step of 0.5 s counts as 0.75 s.
    Step(0.5);
    EXPECT_FLOAT_EQ(state->GetElapsed(), 0.75f);
}

TEST_F(BlockActionTest, LandingBounceDoesNotRestartWhileRunning) {
    IngameBlockActor* actor = PlaceBlock(1, 0, 0);
    EXPECT_TRUE(actor->StartLandingBounce(3, FulldownDirType::Top));
    // The refused call must not reach the view either, so the count of started bounces stays at 1.
    EXPECT_FALSE(actor->StartLandingBounce(3, FulldownDirType::Top));
    EXPECT_EQ(ViewOf(*actor).bounceStarts, 1);
    // A newly started fall lifts the block on a running bounce, so the next landing may bounce
    // again.
    actor->fallStarted = true;
    EXPECT_TRUE(actor->StartLandingBounce(3, FulldownDirType::Top));
}

class MakeSpecialBlockTest : public BlockActionTest {
protected:
    // Prepares one block of a merge. targetId names the block the others gather at, and makesBlock
    // marks the one that reports the new block through onMade.
    void Start(IngameBlockActor* actor, std::uint32_t targetId, bool makesBlock) {
        auto* param =
            actor->GetActionParam<BlockActionParam_MakeSpecialBlock>(BlockActionStateType::MakeSpecialBlock);
        param->pool = &pool;
        param->createSpec = {};
        param->createSpec.BlockId = targetId;
        param->createSpec.Level = 4;
        param->delay = 0.1f;
        param->moveTime = 0.2f;
        param->makesBlock = makesBlock;
        param->onMade = [this](std::uint32_t id, BlockType, GimmickType, PropType, int, int, int level, int,
                               int, int, int, int) {
            madeId = id;
            madeLevel = level;
        };
        actor->ChangeAction(BlockActionStateType::MakeSpecialBlock, param, true);
    }
    // Stays 0 until onMade runs, which lets a test see that a block made nothing.
    std::uint32_t madeId = 0;
    int madeLevel = 0;
};

TEST_F(MakeSpecialBlockTest, GatheredBlockSnapsBackAndEmptiesAtTheEndOfTheFrame) {
    IngameBlockActor* maker = PlaceBlock(1, 3, 4);
    IngameBlockActor* other = PlaceBlock(2, 1, 4);
    Start(other, 1, false);
    EXPECT_TRUE(other->IsActionBusy());
    // The step ends 0.05 s after the delay, but that surplus is not counted towards the move: the
    // next 0.1 s gives exactly half of the 0.2 s.
    Step(0.15);  // past the delay
    Step(0.1);
    EXPECT_NEAR(ViewOf(*other).position.x, -100, 1e-3);  // half way from column 1 to column 3
    Step(0.1);
    EXPECT_FLOAT_EQ(ViewOf(*other).position.x, -200);  // back on its own cell
    EXPECT_EQ(other->GetBlockType(), BlockType::Empty);
    EXPECT_EQ(Current(other), BlockActionStateType::None);
    EXPECT_EQ(maker->GetBlockType(), BlockType::Red);
    EXPECT_EQ(madeId, 0u);
}

TEST_F(MakeSpecialBlockTest, MakerWithoutTargetMakesTheBlockInPlace) {
    IngameBlockActor* maker = PlaceBlock(1, 3, 4);
    // No actor has the id 42, so the maker has no place to move to. It stays in column 3 and makes
    // the block under its own id, 1.
    Start(maker, 42, true);
    Step(0.15);
    Step(0.1, 2);
    EXPECT_EQ(madeId, 1u);
    EXPECT_EQ(madeLevel, 4);
    // The logic is released as soon as the block is made, while the state itself lasts one step
    // longer.
    EXPECT_FALSE(maker->IsActionBusy());
    EXPECT_FLOAT_EQ(ViewOf(*maker).position.x, 0);
    ASSERT_EQ(sound.played.size(), 1u);
    EXPECT_EQ(sound.played[0], IngameSoundType::Block_MakeSpecialBlock);
    EXPECT_EQ(effects.makeSpecialCount, 1);
    Step(0.1);
    EXPECT_EQ(Current(maker), BlockActionStateType::None);
}

}  // namespace
}  // namespace kx

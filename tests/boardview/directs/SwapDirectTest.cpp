/*
 * Checks the four swap directs on two neighbouring blocks: what changes in the grid, what the
 * views show, and which sound and move effect are asked for. A record names the two blocks by id,
 * and the queue plays it on the next frame. Grid position and view position are checked apart
 * because a successful swap changes the grid first and lets the views follow, while a reserved one
 * moves both at once.
 */
#include <gtest/gtest.h>

#include "tests/boardview/directs/DirectTestFixture.h"

namespace kx {
namespace {

using testing::DirectTestFixture;

class SwapDirectTest : public DirectTestFixture {
protected:
    void SetUp() override {
        DirectTestFixture::SetUp();
        first = PlaceBlock(1, 2, 3);
        second = PlaceBlock(2, 3, 3);
    }
    // Borrowed from the pool, where SetUp places them side by side in row 3: id 1 in column 2 and
    // id 2 in column 3.
    IngameBlockActor* first = nullptr;
    IngameBlockActor* second = nullptr;
};

TEST_F(SwapDirectTest, SwapSuccessMovesGridAtOnceAndViewsLater) {
    const engine::Vec3 firstOld = first->GetViewWorldPosition();
    const engine::Vec3 secondOld = second->GetViewWorldPosition();
    Queue<DirectSwapSuccessData>().Set(1, 2);
    engine::Time::BeginFrame(1.0 / 60.0);
    // Only the queue is ticked, not the pool, so the views can be checked before they begin to
    // move.
    queue.Tick();

    EXPECT_EQ(pool.GetActorAt(3, 3), first);
    EXPECT_EQ(pool.GetActorAt(2, 3), second);
    EXPECT_FLOAT_EQ(ViewOf(*first).position.x, firstOld.x);
    EXPECT_EQ(Current(first), BlockActionStateType::SwapSuccess);
    EXPECT_EQ(Current(second), BlockActionStateType::SwapSuccess);
    EXPECT_EQ(sound.played, std::vector<IngameSoundType>{IngameSoundType::Common_SwapSuccess});
    ASSERT_EQ(directEffects.swapMoves.size(), 1u);
    EXPECT_FLOAT_EQ(directEffects.swapMoves[0].from.x, firstOld.x);
    EXPECT_FLOAT_EQ(directEffects.swapMoves[0].to.x, secondOld.x);
    EXPECT_FLOAT_EQ(directEffects.swapMoves[0].duration, 0.2f);
}

TEST_F(SwapDirectTest, SwapSuccessEndsNextFrameWhileActionsStillHold) {
    Queue<DirectSwapSuccessData>().Set(1, 2);
    Frame();
    EXPECT_TRUE(queue.IsBusy());
    Frame();
    EXPECT_FALSE(queue.IsBusy());
    EXPECT_TRUE(first->IsActionBusy());
    // Another 0.2 s covers the whole move of 0.2 s, after which the view has reached its new cell.
    Frame(0.1, 2);
    EXPECT_FLOAT_EQ(ViewOf(*first).position.x, 0.0f);  // cell (3, y) is the centre column
}

TEST_F(SwapDirectTest, SwapFailedNudgesBothAndKeepsTheGrid) {
    Queue<DirectSwapFailedData>().Set(1, 2);
    Frame();
    EXPECT_EQ(pool.GetActorAt(2, 3), first);
    EXPECT_EQ(pool.GetActorAt(3, 3), second);
    EXPECT_EQ(Current(first), BlockActionStateType::SwapFailed);
    EXPECT_EQ(Current(second), BlockActionStateType::SwapFailed);
    // Unlike a successful swap, the failed one doesn't mark its actors as busy while the nudge
    // runs.
    EXPECT_FALSE(first->IsActionBusy());
    EXPECT_EQ(sound.played, std::vector<IngameSoundType>{IngameSoundType::Common_WrongSwap});
    ASSERT_EQ(directEffects.swapMoves.size(), 1u);
    EXPECT_FLOAT_EQ(directEffects.swapMoves[0].duration, 0.15f);
    Frame();
    EXPECT_FALSE(queue.IsBusy());
}

TEST_F(SwapDirectTest, ReserveSwapNudgesOnlyWhenAsked) {
    struct Case {
        bool playNudge;
        float nudgeX;
        std::size_t sounds;
    };
    // The neighbour is to the right in the same row, so the nudge is +10 in x and 0 in y. Without
    // it there is no sound either, yet the direct still ends on the second frame.
    for (const Case& c : {Case{false, 0.0f, 0u}, Case{true, 10.0f, 1u}}) {
        SCOPED_TRACE(c.playNudge);
        sound.played.clear();
        // Clears what an earlier case may have left, so a nudge seen below comes from this case.
        ViewOf(*first).nudge = {};
        auto& record = Queue<DirectReserveSwapData>();
        record.Set(1, 2);
        record.PlayNudge = c.playNudge;
        Frame();
        EXPECT_FLOAT_EQ(ViewOf(*first).nudge.x, c.nudgeX);
        EXPECT_FLOAT_EQ(ViewOf(*first).nudge.y, 0.0f);
        EXPECT_EQ(sound.played.size(), c.sounds);
        Frame();
        EXPECT_FALSE(queue.IsBusy());
    }
}

TEST_F(SwapDirectTest, ReserveSwapSuccessJumpsAtOnce) {
    Queue<DirectReserveSwapSuccessData>().Set(1, 2);
    Frame();
    EXPECT_EQ(pool.GetActorAt(3, 3), first);
    EXPECT_EQ(pool.GetActorAt(2, 3), second);
    EXPECT_FLOAT_EQ(ViewOf(*first).position.x, 0.0f);
    // Column 2 lies one cell of 100 units left of the centre column, so both views are in place
    // after a single frame.
    EXPECT_FLOAT_EQ(ViewOf(*second).position.x, -100.0f);
    EXPECT_FALSE(first->IsActionBusy());
}

}  // namespace
}  // namespace kx

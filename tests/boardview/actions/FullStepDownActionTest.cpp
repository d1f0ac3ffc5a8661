/*
 * Plays recorded fall paths on a block actor and checks the timing, the final cell, the portal
 * effects and the landing bounce. Fall hands a list of path segments to the FullStepDown action,
 * and the tests then step in frames of 1/60 s until the action ends. A fall consists of a freeze,
 * the movement and a second freeze, with lengths given in turns and converted to seconds.
 * PortalBoard stands in for the board view and records the portal effects in the order they are
 * played.
 */
#include <gtest/gtest.h>

#include <vector>

#include "boardview/actions/BlockActionParam.h"
#include "boardview/actions/BlockActionState.h"
#include "boardview/moves/BoardMoveUtil.h"
#include "boardview/render/IUIBoard.h"
#include "tests/boardview/support/BoardViewFixture.h"

namespace kx {
namespace {

using testing::BoardViewFixture;

constexpr double kFrame = 1.0 / 60.0;
// Default tuning: freezes of 0.2 s before and after, 0.16 s per turn.
constexpr float kFreeze = 0.2f;
constexpr float kSecondsPerTurn = 0.16f;

FallPathSegment Seg(std::int32_t turn, BoardPoint from, BoardPoint to, bool portal = false) {
    FallPathSegment s;
    s.Turn = turn;
    s.From = from;
    s.To = to;
    s.ThroughPortal = portal;
    return s;
}

// Builds a straight drop of one cell per turn. Column(3, 0, 3) goes from (3,0) to (3,3) in the
// turns 0, 1 and 2.
std::vector<FallPathSegment> Column(int x, int fromRow, int cells) {
    std::vector<FallPathSegment> list;
    for (int i = 0; i < cells; ++i) {
        list.push_back(Seg(i, {x, fromRow + i}, {x, fromRow + i + 1}));
    }
    return list;
}

// The smallest board view the action can run with: it has no block layer and no moving walks, and
// it keeps a list of portal effects.
class PortalBoard final : public IUIBoard {
public:
    engine::Node* GetBlockLayer() override { return nullptr; }
    void PlayPortalEffect(int x, int y, CellTypeObjectType kind) override { effects.push_back({x, y, kind}); }
    MovingWalkFarType GetMovingWalkFarTypeEnd(int, int) const override { return MovingWalkFarType::None; }
    void PlayIndicatorDirect(bool) override {}
    struct Effect {
        int x, y;
        CellTypeObjectType kind;
    };
    std::vector<Effect> effects;
};

class FullStepDownActionTest : public BoardViewFixture {
protected:
    IngameBlockActor* Fall(const std::vector<FallPathSegment>& path, float timeScale = 1.0f,
                           bool animate = true, bool visible = true) {
        // The action gets a pointer to the list, so the path is copied into a member that outlives
        // this call. A later Fall overwrites it, so the earlier fall must have ended by then.
        segments = path;
        IngameBlockActor* actor = PlaceBlock(1, path.front().From.X, path.front().From.Y);
        actor->SetViewVisible(visible);
        auto* param =
            actor->GetActionParam<BlockActionParam_FullStepDown>(BlockActionStateType::FullStepDown);
        param->Set(&segments, visible, nullptr, &uiBoard, animate, timeScale);
        actor->ChangeAction(BlockActionStateType::FullStepDown, param, false);
        return actor;
    }
    // Seconds of game time until the actor has left the action (at most 5 s).
    float SecondsUntilDone(IngameBlockActor* actor) {
        // The limit of 5 s keeps a fall that does not end from hanging the test; the caller's
        // check on the time then fails.
        float seconds = 0.0f;
        while (actor->GetCurrentAction() != nullptr &&
               actor->GetCurrentAction()->GetStateType() == BlockActionStateType::FullStepDown &&
               seconds < 5.0f) {
            Step(kFrame);
            seconds += static_cast<float>(kFrame);
        }
        return seconds;
    }

    std::vector<FallPathSegment> segments;
    PortalBoard uiBoard;
};

TEST_F(FullStepDownActionTest, StraightDropsTakeTheFallLawAndBounceByTheirLength) {
    struct Case {
        int cells;
        float turns;  // with the defaults: 1 cell 1.44 turns, 8 cells 4.30 turns
    };
    for (const Case c : {Case{1, 1.44f}, Case{3, 2.53f}, Case{8, 4.30f}}) {
        SCOPED_TRACE(c.cells);
        // Each case places block 1 again, so the actor of the previous case has to be released and
        // the grid emptied first.
        pool.ReleaseAllActors();
        pool.ResetGrid();
        IngameBlockActor* actor = Fall(Column(3, 0, c.cells));
        // The fall speeds up, so 8 cells take 4.30 turns and not 8. For 3 cells this gives 0.2 +
        // 2.53 * 0.16 + 0.2, about 0.80 s.
        const float expected = kFreeze + c.turns * kSecondsPerTurn + kFreeze;
        EXPECT_NEAR(SecondsUntilDone(actor), expected, 0.05f);
        // The bounce is given the length of the drop in cells, and it starts once for the whole
        // run.
        EXPECT_FLOAT_EQ(ViewOf(*actor).bounceHeight, static_cast<float>(c.cells));
        EXPECT_EQ(ViewOf(*actor).bounceStarts, 1);
        EXPECT_EQ(ViewOf(*actor).position, mapper.CellToWorld(3.0f, static_cast<float>(c.cells)));
    }
}

TEST_F(FullStepDownActionTest, TimeScaleShortensTheWholeStepFreezesIncluded) {
    IngameBlockActor* normal = Fall(Column(3, 0, 4));
    const float normalSeconds = SecondsUntilDone(normal);
    pool.ReleaseAllActors();
    pool.ResetGrid();
    IngameBlockActor* fast = Fall(Column(3, 0, 4), 1.3f);
    // If the two freezes kept their full 0.4 s, the step would take about 0.09 s longer than this,
    // well outside the tolerance.
    EXPECT_NEAR(SecondsUntilDone(fast), normalSeconds / 1.3f, 0.04f);
}

TEST_F(FullStepDownActionTest, PortalHopPlaysBothMouthsOnceAndJumpsAtHalfACell) {
    // Down into the portal at (1,2), out of (4,0) into (4,1), one more cell down.
    IngameBlockActor* actor =
        Fall({Seg(0, {1, 1}, {1, 2}), Seg(1, {1, 2}, {4, 1}, true), Seg(2, {4, 1}, {4, 2})});
    // The block is never hidden: it leaves column 1 for column 4 while the portals play.
    bool seenExitColumn = false;
    // The loop is limited to 120 frames, which is 2 s, in case the action does not end.
    for (int frame = 0; frame < 120 && actor->GetCurrentAction() != nullptr; ++frame) {
        Step(kFrame);
        seenExitColumn = seenExitColumn || ViewOf(*actor).position.x == mapper.CellToWorld(4.0f, 0.0f).x;
    }
    EXPECT_TRUE(seenExitColumn);
    // Exactly two effects mean that each mouth played once, the entry in column 1 before the exit
    // in column 4.
    ASSERT_EQ(uiBoard.effects.size(), 2u);
    EXPECT_EQ(uiBoard.effects[0].kind, CellTypeObjectType::PortalSrc);
    EXPECT_EQ(uiBoard.effects[0].x, 1);
    EXPECT_EQ(uiBoard.effects[1].kind, CellTypeObjectType::PortalDest);
    EXPECT_EQ(uiBoard.effects[1].x, 4);
    EXPECT_EQ(ViewOf(*actor).position, mapper.CellToWorld(4.0f, 2.0f));
}

TEST_F(FullStepDownActionTest, BlockThatEndsItsRunEarlyStartsItsSideStepAtOnce) {
    // Two cells down (done after about 2.07 turns), then a diagonal step recorded for turn 4.
    std::vector<FallPathSegment> path = Column(2, 0, 2);
    // The recorded turns leave a gap: the straight run covers turns 0 and 1, and the side step is
    // due in turn 4. The view closes that gap, because its drop is faster than one cell per turn.
    FallPathSegment side = Seg(4, {2, 2}, {3, 3});
    side.Wait = true;
    side.WaitTurn = 4;
    path.push_back(side);
    IngameBlockActor* actor = Fall(path);
    // At 2.6 turns the block would still wait in (2,2) without the skip.
    const float seconds = kFreeze + 2.6f * kSecondsPerTurn;
    for (float t = 0.0f; t < seconds; t += static_cast<float>(kFrame)) {
        Step(kFrame);
    }
    EXPECT_GT(ViewOf(*actor).position.x, mapper.CellToWorld(2.0f, 2.0f).x);
    SecondsUntilDone(actor);
    EXPECT_EQ(ViewOf(*actor).position, mapper.CellToWorld(3.0f, 3.0f));
    // The stop in (2,2) is not a landing, so the single bounce belongs to the end of the path.
    EXPECT_EQ(ViewOf(*actor).bounceStarts, 1);
}

TEST_F(FullStepDownActionTest, BlockOutsideTheAnimatedWindowJumpsToItsCellAndShows) {
    IngameBlockActor* actor = Fall(Column(3, 0, 3), 1.0f, false, false);
    // Two frames are far less than one freeze, so a fall that is not animated skips the freezes as
    // well as the movement. It also shows the block, which started hidden.
    Step(kFrame, 2);
    EXPECT_FALSE(actor->IsActionBusy());
    EXPECT_TRUE(ViewOf(*actor).visible);
    EXPECT_EQ(ViewOf(*actor).position, mapper.CellToWorld(3.0f, 3.0f));
}

TEST_F(FullStepDownActionTest, StepDownHoldsTheLogicUntilItEnds) {
    IngameBlockActor* actor = Fall(Column(3, 0, 1));
    // The block is still in its opening freeze after one frame, and that already counts as busy.
    Step(kFrame);
    EXPECT_TRUE(actor->IsActionBusy());
    SecondsUntilDone(actor);
    EXPECT_FALSE(actor->IsActionBusy());
}

}  // namespace
}  // namespace kx

/*
 * Runs an IngameRenderManager over a small board with fake views, sound, effects and popups, and
 * checks what it queues, plays or refuses. The fixture fills the board, hands the fakes to the
 * manager and builds the block actors; the tests then queue directs or start block actions and
 * move time on with Frame(). Results are read from the direct queue, from the actors and from the
 * counters in the fakes. Headless and skip modes, busy blocks and the active window are the
 * conditions that change the outcome.
 */
#include <gtest/gtest.h>

#include <utility>

#include "board/BoardModel.h"
#include "board/directs/MovePathData.h"
#include "board/directs/NoticeDirectData.h"
#include "boardview/actions/BlockActionParam.h"
#include "boardview/actions/BlockActionState.h"
#include "boardview/actors/IngameBlockActor.h"
#include "boardview/render/IBuildingPopups.h"
#include "ingame/session/IngameSessionInfo.h"
#include "tests/boardview/render/PresentedStageFixture.h"

namespace kx::testing {
namespace {

// Keeps each level the info window was opened with, in order. A merge level maps to itself plus
// one, so a test can tell a converted level from a raw one.
class RecordingPopups final : public IBuildingPopups {
public:
    int GetBestBuildingLevel() const override { return best; }
    int GetBuildingLevelOfMergeLevel(int mergeLevel) const override { return mergeLevel + 1; }
    bool ShowBuildingBalloon(int, int, engine::Vec3) override { return true; }
    void OpenBuildingAllInfo(int shownLevel) override { opened.push_back(shownLevel); }
    int best = 0;
    std::vector<int> opened;
};

// A 6 x 8 board of red blocks whose window starts at row 3, drawn by fake views.
class IngameRenderManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        // The view source has to be registered before the rebuild, because the actors built there
        // get their views from it.
        SingletonHelper<IBlockViewSource>::SetInstance(&views);
        board.Init();
        board.Setup(6, 8, false);
        // The window is set before the rebuild, which uses it to decide which actors get a view.
        board.SetActiveWindow(3, 3, 3, 5);
        std::uint32_t id = 1;
        for (BoardCell* cell : board.Cells) {
            cell->BlockType = BlockType::Red;
            cell->GimmickType = GimmickType::Normal;
            // Ids run from 1 to 48 without repeats, so tests can name a block by id and use a
            // number above 48 for one that isn't there.
            cell->BlockId = id++;
        }
        RenderManagerServices services;
        services.uiBoard = &uiBoard;
        services.sound = &sound;
        services.directEffects = &effects;
        services.buildingPopups = &popups;
        render.Init(&board, &session, services);
        render.RebuildAllBlocks();
    }
    void TearDown() override {
        // The manager lets go of its actors while the view source is still registered; the source
        // is cleared only afterwards.
        render.Release();
        SingletonHelper<IBlockViewSource>::SetInstance(nullptr);
    }
    // One frame at 60 per second. The clock moves first, so both ticks see the new time, and the
    // directs run before the blocks they may have set in motion.
    void Frame() {
        engine::Time::BeginFrame(1.0 / 60.0);
        render.Tick();
        render.TickBlocks();
    }
    IngameBlockActor* ActorAt(int x, int y) { return render.BlockPool().GetActorAt(x, y); }

    FakeBlockViewSource views;
    FakeUIBoard uiBoard;
    CountingSound sound;
    CountingDirectEffects effects;
    RecordingPopups popups;
    BoardModel board;
    IngameSessionInfo session;
    // Declared last and so destroyed first: the manager was given pointers to the board, the
    // session and the fakes above, which must outlive it.
    IngameRenderManager render;
};

TEST_F(IngameRenderManagerTest, TheGravityIndicatorPlaysOnlyWhileTheStageIsShown) {
    render.PlayGravityIndicator(true);
    EXPECT_EQ(uiBoard.indicators, 1);
    EXPECT_EQ(sound.plays, 1);
    // A resumed stage's replay runs headless, and skips its directs while it catches up.
    for (const auto& [headless, skipping] : {std::pair{true, false}, std::pair{false, true}}) {
        render.SetHeadless(headless);
        render.SetSkipDirects(skipping);
        render.PlayGravityIndicator(false);
        EXPECT_EQ(uiBoard.indicators, 1) << headless << skipping;
        EXPECT_EQ(sound.plays, 1) << headless << skipping;
    }
}

TEST_F(IngameRenderManagerTest, HeadlessTakesNoRecordForShortcutsAndRefusesQueuedOnes) {
    render.SetHeadless(true);
    // The idle count would change if the shortcut took a record from the pool. Ids 1 and 2 both
    // exist on the board, so a missing block can't be the reason that nothing is queued.
    const std::size_t pooled = render.Queue().DataPool().IdleCount(DirectKind::SwapSuccess);
    render.QueueSwapSuccessDirect(1, 2);
    EXPECT_EQ(render.Queue().DataPool().IdleCount(DirectKind::SwapSuccess), pooled);
    EXPECT_FALSE(render.IsBusy());
    // Asking for a record still works in headless mode; the refusal comes only when it is
    // enqueued, so callers need no null check for this mode.
    auto record = render.GetDirectData<DirectGameWinData>();
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(render.EnqueueDirect(std::move(record)));
    EXPECT_FALSE(render.IsBusy());
    EXPECT_EQ(render.GetBlockWorldPosition(*board.GetCell(1, 4)), engine::Vec3{});
}

TEST_F(IngameRenderManagerTest, SkipRefusesEveryRecordUntilReset) {
    render.SetSkipDirects(true);
    render.QueueGameWinDirect();
    EXPECT_FALSE(render.IsBusy());
    EXPECT_EQ(render.Queue().PendingCount(), 0u);
    // Reset() also ends skipping, so the same call that was refused above is now queued.
    render.Reset();
    render.QueueGameWinDirect();
    EXPECT_TRUE(render.IsBusy());
    EXPECT_EQ(render.Queue().PendingCount(), 1u);
}

TEST_F(IngameRenderManagerTest, BusyHoldsWhileABlockStillFalls) {
    IngameBlockActor* actor = ActorAt(2, 5);
    std::vector<FallPathSegment> path(1);
    path[0].From = {2, 4};
    path[0].To = {2, 5};
    auto* param = actor->GetActionParam<BlockActionParam_FullStepDown>(BlockActionStateType::FullStepDown);
    // The parameter gets the address of the path, which stays in scope until the fall below has
    // finished.
    param->Set(&path, true, &board, nullptr, true, 1.0f);
    actor->ChangeAction(BlockActionStateType::FullStepDown, param, false);
    auto sound = render.GetDirectData<DirectPlaySoundData>();
    render.EnqueueDirect(std::move(sound));
    // Two frames are enough for the sound direct to start and leave the queue. From then on only
    // the falling actor can keep the manager busy.
    Frame();
    Frame();
    EXPECT_EQ(render.Queue().PendingCount() + render.Queue().RunningCount(), 0u);
    EXPECT_TRUE(render.IsBusy());
    int frames = 0;
    // The limit of 120 frames, two seconds of game time, turns a fall that never ends into a
    // failed check instead of a hang.
    while (render.IsBusy() && frames < 120) {
        Frame();
        ++frames;
    }
    EXPECT_FALSE(render.IsBusy());
    EXPECT_FALSE(actor->IsActionBusy());
}

TEST_F(IngameRenderManagerTest, SwapFailedQueuesNothingWhileEitherBlockIsBusyOrMissing) {
    IngameBlockActor* busy = ActorAt(1, 4);
    auto* param = busy->GetActionParam<BlockActionParam_SwapSuccess>(BlockActionStateType::SwapSuccess);
    // No frame runs in this test, so the one-second action stays unfinished and the block is busy
    // for all the calls below.
    param->duration = 1.0f;
    busy->ChangeAction(BlockActionStateType::SwapSuccess, param, false);
    render.QueueSwapFailedDirect(busy->blockId, ActorAt(2, 4)->blockId);
    // Id 999 belongs to no block, as the board has only 48; one valid partner isn't enough to
    // queue the direct.
    render.QueueSwapFailedDirect(ActorAt(3, 4)->blockId, 999);
    EXPECT_FALSE(render.QueueReserveSwapDirect(busy->blockId, ActorAt(2, 4)->blockId, true));
    EXPECT_EQ(render.Queue().PendingCount(), 0u);
    render.QueueSwapFailedDirect(ActorAt(3, 4)->blockId, ActorAt(4, 4)->blockId);
    EXPECT_EQ(render.Queue().PendingCount(), 1u);
}

TEST_F(IngameRenderManagerTest, StepDownReplaysMovesAboveTheWindowToo) {
    // The window starts at row 3; a block that moved in row 1 still gets its path.
    FallPathSegment move;
    move.From = {1, 0};
    move.To = {1, 1};
    board.GetCell(1, 1)->FallPath = {move};
    board.GetCell(4, 6)->FallPath = {move};
    render.QueueFullStepDownDirect(40);
    // Both moved blocks share a single direct, started by the frame below.
    ASSERT_EQ(render.Queue().PendingCount(), 1u);
    Frame();
    // Far above the window the block is not animated: it takes its cell at once.
    const auto* above =
        ActorAt(1, 1)->GetActionParam<BlockActionParam_FullStepDown>(BlockActionStateType::FullStepDown);
    EXPECT_NE(above->segments, nullptr);
    EXPECT_FALSE(above->animate);
    const IngameBlockActor* inside = ActorAt(4, 6);
    ASSERT_NE(inside->GetCurrentAction(), nullptr);
    EXPECT_EQ(inside->GetCurrentAction()->GetStateType(), BlockActionStateType::FullStepDown);
    // 40 step-downs already shown in the turn: the speed-up is capped at 1.3.
    EXPECT_FLOAT_EQ(inside->GetCurrentAction()->GetTimeScale(), 1.3f);
}

TEST_F(IngameRenderManagerTest, CornerFlagsAtTheWindowEdge) {
    board.SetActiveWindow(0, 0, 0, 8);
    // Only the actor is changed and the board cell stays Normal, so the flags asked for below
    // depend on what the actors show.
    ActorAt(0, 0)->extType = GimmickType::G_Brick;
    // The results fit a point at the top left corner of the cell, with four cells around it. At
    // (0, 0) three of them lie off the board and the fourth holds the brick, so three flags are
    // set; asking for Normal sets the fourth too. At (1, 1) only the brick to the upper left fails
    // to match Normal.
    EXPECT_EQ(render.GetCornerFlagsByGimmick(0, 0, true, GimmickType::G_Brick),
              static_cast<CellBlockNotExistType>(1 | 2 | 4));
    EXPECT_EQ(render.GetCornerFlagsByGimmick(0, 0, true, GimmickType::Normal),
              CellBlockNotExistType::LTRTLBRB);
    EXPECT_EQ(render.GetCornerFlagsByGimmick(1, 1, false, GimmickType::Normal), CellBlockNotExistType::LT);
}

TEST_F(IngameRenderManagerTest, BuildingInfoOpensAtTheHigherOfBestAndBoardLevel) {
    popups.best = 2;
    render.ShowBuildingInfoUI();
    board.GetCell(1, 4)->BlockType = BlockType::MatchMerge0;
    board.GetCell(1, 4)->GimmickType = GimmickType::G_VezidErere;
    board.GetCell(1, 4)->Level = 6;
    render.ShowBuildingInfoUI();
    ASSERT_EQ(popups.opened.size(), 2u);
    EXPECT_EQ(popups.opened[0], 2);
    // The merge block now outranks the best level of 2. The added one comes from the fake's
    // conversion, which shows that the board's merge level is converted before the comparison.
    EXPECT_EQ(popups.opened[1], board.GetMaxMergeLevel() + 1);
}

TEST_F(IngameRenderManagerTest, RebuildPlacesEveryBlockOnItsCellAndViewsOnlyNearTheWindow) {
    for (std::int32_t y = 0; y < board.SizeY; ++y) {
        for (std::int32_t x = 0; x < board.SizeX; ++x) {
            IngameBlockActor* actor = ActorAt(x, y);
            ASSERT_NE(actor, nullptr);
            // Actors exist for rows above the window too; only their views are left out.
            EXPECT_EQ(actor->blockId, board.GetCell(x, y)->BlockId);
            // Views exist for the window and the one row above it (rows 2 to 7).
            EXPECT_EQ(actor->GetView() != nullptr, y >= 2) << x << "," << y;
        }
    }
}

TEST_F(IngameRenderManagerTest, RebuildPreparesTheViewsDirectsAndEffectsTheBoardCanNeedAtOnce) {
    board.GetCell(1, 4)->GimmickType = GimmickType::G_Brick;
    board.GetCell(2, 5)->PropType = PropType::Bubble;
    board.GetCell(3, 5)->PropType = PropType::Bubble;
    // The fixture has already built the board once. Letting the actors go first makes the second
    // rebuild prepare for the gimmick and props just placed.
    render.ReleaseAllActors();
    const std::size_t viewsBefore = views.views.size();
    render.RebuildAllBlocks();

    // One view per cell of the window and its margin row (rows 2 to 7), each with the coloured block,
    // every merge level, then the board's gimmick and prop.
    constexpr int kWindowCells = 6 * 6;
    EXPECT_EQ(views.preparedViews, kWindowCells);
    EXPECT_EQ(views.views.size() - viewsBefore, static_cast<std::size_t>(kWindowCells));
    std::vector<BlockObjectType> kinds{BlockObjectType::Normal};
    // Levels 1 to 20 map to the enum values 2 to 21. The lists are compared in order, so the
    // gimmick and the prop must come after the merge levels.
    for (int level = 1; level <= 20; ++level) {
        kinds.push_back(static_cast<BlockObjectType>(level + 1));
    }
    kinds.push_back(BlockObjectType::Brick);
    kinds.push_back(BlockObjectType::Bubble);
    EXPECT_EQ(views.preparedKinds, kinds);
    EXPECT_EQ(effects.prepared.viewCount, kWindowCells);
    EXPECT_EQ(effects.prepared.CountOf(BlockObjectType::Brick), 1);
    EXPECT_EQ(effects.prepared.CountOf(BlockObjectType::Bubble), 2);
    // Counts cover the whole board, not just the window: 48 cells less the brick gives 47. The two
    // bubble cells still count as Normal, since a prop sits on a coloured block.
    EXPECT_EQ(effects.prepared.CountOf(BlockObjectType::Normal), 6 * 8 - 1);
    // A mission flight per cell and a building per three cells wait ready, with their records.
    const DirectQueue& queue = render.Queue();
    EXPECT_EQ(queue.Directs().IdleCount(DirectKind::MoveTargetMissionBlock), std::size_t{kWindowCells});
    EXPECT_EQ(queue.DataPool().IdleCount(DirectKind::MoveTargetMissionBlock), std::size_t{kWindowCells});
    // 36 cells divided by three leaves 12 buildings ready.
    EXPECT_EQ(queue.Directs().IdleCount(DirectKind::IngameMakeBuidling), std::size_t{kWindowCells / 3});
}

}  // namespace
}  // namespace kx::testing

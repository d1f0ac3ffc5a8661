/*
 * Follows the render records through their life. A record is taken from the manager's pool, filled
 * and enqueued; a refused one goes straight back to the pool, and an accepted one stays in Pending
 * until FlushDirects. A released pool leaves some records on a shelf shared by all pools, from
 * which the next pool is warmed. The remaining tests cover what the queueing shortcuts put in a
 * record, what Reset clears and which kinds the factory can make.
 */
#include <gtest/gtest.h>

#include "board/directs/DirectDataFactory.h"
#include "board/directs/DirectDataPool.h"
#include "board/directs/HeadlessRenderManager.h"
#include "board/directs/MovePathData.h"
#include "board/directs/NoticeDirectData.h"
#include "board/directs/ShuffleDirectData.h"
#include "board/directs/SnapshotDirectData.h"
#include "tests/support/AllocationCounter.h"

namespace kx {
namespace {

class HeadlessRenderManagerTest : public ::testing::Test {
protected:
    // A board of 4 columns and 6 rows in which every cell holds a plain red block; the path and
    // shuffle tests count on these sizes.
    void SetUp() override {
        board.Setup(4, 6, false);
        for (BoardCell* cell : board.Cells) {
            cell->SetBlock(BlockType::Red, GimmickType::Normal, PropType::None, 0, 0, 0, 0, 0);
        }
        render.Init(&board);
    }

    BoardModel board;
    HeadlessRenderManager render;
};

TEST_F(HeadlessRenderManagerTest, RefusedRecordGoesBackToItsPoolWithItsSnapshots) {
    // Each pass has exactly one reason to refuse: first headless without skipping, then skipping
    // without headless.
    for (const bool headless : {true, false}) {
        render.SetHeadless(headless);
        render.SetSkipDirects(!headless);
        auto record = render.GetDirectData<DirectBlockDestroyListData>();
        ASSERT_TRUE(record);
        record->AddBlock(BlockSnapshot::Create(*board.GetCell(0, 0), 0.0f));
        record->Delay = 2.0f;
        // Read while the record still holds its snapshot, so the snapshot's return shows as one
        // more.
        const std::size_t idleSnapshots = BlockSnapshot::PoolCount();
        EXPECT_FALSE(render.EnqueueDirect(std::move(record)));
        EXPECT_EQ(BlockSnapshot::PoolCount(), idleSnapshots + 1);
        EXPECT_FALSE(render.IsBusy());
        EXPECT_EQ(render.Pool().IdleCount(DirectKind::BlockDestroyList), 1u);
        // The only idle record of its kind, so this is the refused one coming back, and it must
        // show neither the old block nor the old delay.
        auto again = render.GetDirectData<DirectBlockDestroyListData>();
        EXPECT_TRUE(again->Blocks.empty());
        EXPECT_FLOAT_EQ(again->Delay, 0.0f);
        // Refused once more, which puts the record back so that the second pass also starts with
        // one idle.
        render.EnqueueDirect(std::move(again));
    }
}

// A released pool's idle step-down record warms the next pool, reset and without its snapshots, and the
// shelf holds no more than a few records of a kind however many a pool had idle.
TEST(DirectDataPool, ReleasedRecordsWarmTheNextPool) {
    BoardModel board;
    board.Setup(3, 3, false);
    // Kept only to compare addresses later; the record it points to belongs to the pool and then
    // to the shelf.
    const DirectData* used = nullptr;
    {
        DirectDataPool pool;
        pool.Init();
        pool.PreWarm();
        auto record = pool.Take(DirectKind::FullStepDownDirect);
        ASSERT_TRUE(record);
        auto& paths = static_cast<DirectFullStepDownData&>(*record).Paths;
        // Puts a snapshot inside a path, to show that Put empties the paths as well as resetting
        // the record.
        paths.NextPath().SetSnapshot(BlockSnapshot::Create(*board.GetCell(0, 0), 0.0f));
        record->Delay = 1.5f;
        used = record.get();
        const std::size_t idleSnapshots = BlockSnapshot::PoolCount();
        pool.Put(std::move(record));
        EXPECT_EQ(BlockSnapshot::PoolCount(), idleSnapshots + 1);
        // Two records more than the shelf accepts for one kind, so Release has to discard the
        // surplus.
        for (std::size_t i = 0; i < DirectDataPool::kShelvedPerKind + 2; ++i) {
            pool.Put(DirectDataFactory::Create(DirectKind::SwapSuccess));
        }
        pool.Release();
    }
    EXPECT_EQ(DirectDataPool::ShelvedCount(DirectKind::SwapSuccess), DirectDataPool::kShelvedPerKind);
    // The shelf outlives pools and may already hold records from earlier tests, so the count is
    // remembered and compared relatively instead of being expected to be 1.
    const std::size_t shelvedPaths = DirectDataPool::ShelvedCount(DirectKind::FullStepDownDirect);
    ASSERT_GE(shelvedPaths, 1u);

    DirectDataPool next;
    next.Init();
    // The queues a released pool leaves behind come back empty.
    EXPECT_EQ(next.IdleCount(DirectKind::SwapSuccess), 0u);
    EXPECT_EQ(next.IdleCount(DirectKind::FullStepDownDirect), 0u);
    next.PreWarm();
    EXPECT_EQ(next.IdleCount(DirectKind::FullStepDownDirect), 1u);
    EXPECT_EQ(next.IdleCount(DirectKind::SwapSuccess), 1u);
    // One record fewer on the shelf shows that PreWarm took its record from there and did not make
    // a new one.
    EXPECT_EQ(DirectDataPool::ShelvedCount(DirectKind::FullStepDownDirect), shelvedPaths - 1);
    auto warmed = next.Take(DirectKind::FullStepDownDirect);
    ASSERT_TRUE(warmed);
    EXPECT_EQ(warmed.get(), used);  // the shelf hands out the last record put on it first
    const auto& paths = static_cast<DirectFullStepDownData&>(*warmed).Paths;
    EXPECT_EQ(paths.PathCount(), 0);
    EXPECT_FLOAT_EQ(warmed->Delay, 0.0f);
    next.Put(std::move(warmed));
    next.Release();
}

TEST_F(HeadlessRenderManagerTest, ShortcutsTakeNoRecordWhileHeadless) {
    render.SetHeadless(true);
    render.QueueSwapSuccessDirect(1, 2);
    // Still the one record that was idle from the start: nothing was taken out.
    EXPECT_EQ(render.Pool().IdleCount(DirectKind::SwapSuccess), 1u);
    render.SetHeadless(false);
    render.QueueSwapSuccessDirect(1, 2);
    ASSERT_EQ(render.Pending().size(), 1u);
    EXPECT_TRUE(render.IsBusy());
    // Flushing empties the queue and returns the record, so the idle count below is back at 1.
    render.FlushDirects();
    EXPECT_FALSE(render.IsBusy());
    EXPECT_EQ(render.Pool().IdleCount(DirectKind::SwapSuccess), 1u);
}

// Set up again after a release, as the next stage's manager is: the flags of a new manager, nothing pending,
// and the records the last stage gave back are taken again, reset, rather than made.
TEST_F(HeadlessRenderManagerTest, SetUpAgainAfterAReleaseStartsAsNewOnItsWarmPool) {
    render.SetHeadless(false);
    auto shuffle = render.GetDirectData<DirectShuffleData>();
    ASSERT_TRUE(shuffle);
    shuffle->Delay = 3.0f;
    render.EnqueueDirect(std::move(shuffle));
    render.QueueSwapSuccessDirect(1, 2);
    // Set after both records were accepted, so they stay pending and Release has to deal with
    // them; the flag itself must be gone after Init.
    render.SetSkipDirects(true);
    ASSERT_EQ(render.Pending().size(), 2u);
    render.Release();

    BoardModel next;
    next.Setup(3, 3, false);
    render.Init(&next);
    EXPECT_TRUE(render.IsHeadless());
    EXPECT_FALSE(render.IsSkippingDirects());
    EXPECT_FALSE(render.IsBusy());
    EXPECT_TRUE(render.Pending().empty());
    EXPECT_EQ(render.Pool().IdleCount(DirectKind::Shuffle), 1u);
    // The count is read directly around the take, so an allocation made by Init or the checks
    // above is not included.
    const long before = testsupport::AllocationCount();
    auto again = render.GetDirectData<DirectShuffleData>();
    EXPECT_EQ(testsupport::AllocationCount() - before, 0);
    ASSERT_TRUE(again);
    EXPECT_FLOAT_EQ(again->Delay, 0.0f);
}

TEST_F(HeadlessRenderManagerTest, SkipRefusesUntilReset) {
    render.SetHeadless(false);
    render.SetSkipDirects(true);
    render.QueueGameWinDirect();
    EXPECT_TRUE(render.Pending().empty());
    EXPECT_FALSE(render.IsBusy());
    // Reset ends the skipping but does not turn headless back on, otherwise the next record would
    // be refused too.
    render.Reset();
    render.QueueGameWinDirect();
    EXPECT_EQ(render.Pending().size(), 1u);
}

TEST_F(HeadlessRenderManagerTest, FullStepDownGivesPathsAboveTheWindowToo) {
    render.SetHeadless(false);
    // The window covers only part of the board, and the cell given a fall path lies outside it.
    // One path per cell of the whole board is still expected, 24 in all.
    board.SetActiveWindow(0, 0, 3, 3);
    board.GetCell(1, 4)->AddFallPathSegment(0, {1, 3}, {1, 4}, FulldownDirType::Top, FulldownDirType::Top,
                                            false, -1, false, PipeType::None);
    render.QueueFullStepDownDirect(10);
    ASSERT_EQ(render.Pending().size(), 1u);
    const auto* record = dynamic_cast<const DirectFullStepDownData*>(render.Pending()[0].get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Paths.PathCount(), 4 * 6);
    EXPECT_FLOAT_EQ(record->TimeScale, 1.1f);
    // Columns outer, rows inner: (1, 4) is path 1 * 6 + 4.
    EXPECT_EQ(record->Paths.GetPath(10)->GetSegments().size(), 1u);
    EXPECT_EQ(record->Paths.GetPath(10)->GetSnapshot()->Position, (BoardPoint{1, 4}));
}

TEST_F(HeadlessRenderManagerTest, ShuffleSnapshotsOnlySelectableBlocksOfTheWindow) {
    render.SetHeadless(false);
    // Opposite corners, so both ends of the range are covered: with end values of 4 and 6, the
    // last cell is (3, 5).
    board.GetCell(0, 0)->Selectable = true;
    board.GetCell(3, 5)->Selectable = true;
    render.QueueShuffleDirect(0, 4, 0, 6, 0.25f);
    // at throws if nothing was queued, where plain indexing into an empty list would be undefined
    // behaviour.
    const auto* record = dynamic_cast<const DirectShuffleData*>(render.Pending().at(0).get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Blocks.size(), 2u);
    EXPECT_FLOAT_EQ(record->Delay, 0.25f);
    EXPECT_EQ(record->EndColumn, 4);
}

TEST(DirectRecords, PathListGrowsAndKeepsItsRoom) {
    DirectFullStepDownData data;
    for (int i = 0; i < 300; ++i) {
        data.Paths.NextPath();
    }
    EXPECT_EQ(data.Paths.Capacity(), 300u);
    // Reset makes the paths unreachable, so GetPath(0) gives null, but keeps their storage for the
    // next use.
    data.Reset();
    EXPECT_EQ(data.Paths.GetPath(0), nullptr);
    EXPECT_EQ(data.Paths.Capacity(), 300u);
}

TEST(DirectRecords, ResetKeepsPayloadsExceptTheListsItOwns) {
    DirectShuffleData shuffle;
    shuffle.SetRect(1, 5, 2, 7);
    shuffle.Blocks.push_back(std::make_unique<BlockSnapshot>());
    shuffle.Delay = 1.0f;
    shuffle.Reset();
    EXPECT_TRUE(shuffle.Blocks.empty());
    // The rectangle survives Reset, unlike the delay and the snapshots. Whoever takes a reused
    // record must therefore set its payload again.
    EXPECT_EQ(shuffle.EndRow, 7);
    EXPECT_FLOAT_EQ(shuffle.Delay, 0.0f);
    EXPECT_TRUE(shuffle.IsDue());

    DirectSwapSuccessData swap;
    swap.Set(4, 9);
    swap.Reset();
    EXPECT_EQ(swap.BlockId2, 9u);
}

TEST(DirectRecords, FactoryKnowsEveryKindWithARecordClass) {
    // The loop includes kDirectKindCount itself, so the upper end of the range is asked for as
    // well.
    for (std::int32_t value = 0; value <= kDirectKindCount; ++value) {
        const auto kind = static_cast<DirectKind>(value);
        const bool none = kind == DirectKind::None || kind == DirectKind::GimmickPowerPlantHit ||
                          kind == DirectKind::MaxCount || kind == DirectKind::SkillBlockDestroy ||
                          kind == DirectKind::SkillBlockTypeChange;
        auto record = DirectDataFactory::Create(kind);
        // Null is expected for exactly the five kinds above; another kind without a record class
        // fails here until it is listed.
        EXPECT_EQ(record == nullptr, none) << value;
        if (record) {
            EXPECT_EQ(record->Kind(), kind);
        }
    }
}

TEST(DirectRecords, AskingForTheWrongClassFailsAtOnce) {
    // Carries the GameWin kind but is not the class the factory makes for it, so the request must
    // throw instead of returning a record under the wrong type.
    class Wrong final : public DirectDataOf<DirectKind::GameWin> {};
    BoardModel board;
    HeadlessRenderManager render;
    render.Init(&board);
    EXPECT_THROW(render.GetDirectData<Wrong>(), std::logic_error);
}

}  // namespace
}  // namespace kx

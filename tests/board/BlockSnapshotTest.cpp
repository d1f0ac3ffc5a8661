/*
 * Checks that board records are recycled without carrying old state over. Snapshots of a cell go
 * back to a static pool when released, and a list pool hands out lists of cells and snapshots that
 * a later pool object can take over. Reuse is proved by comparing addresses, after which the
 * reused object must look like a new one. The snapshot tests share one static pool, so the fixture
 * empties it around each of them.
 */
#include <gtest/gtest.h>

#include "board/BlockSnapshot.h"
#include "board/CellListPool.h"

namespace kx {
namespace {

class BlockSnapshotTest : public ::testing::Test {
protected:
    // The pool outlives a test, so without this a count such as PoolCount() == 1 would depend on
    // which tests ran before.
    void SetUp() override { BlockSnapshot::ClearPool(); }
    void TearDown() override { BlockSnapshot::ClearPool(); }
};

TEST_F(BlockSnapshotTest, ReleasedRecordIsReusedAndCleared) {
    BoardCell cell;
    cell.BlockId = 9;
    cell.SetBlock(BlockType::Gimmick, GimmickType::G_VezidErere, PropType::None, 1, 0, 4, 2, 3);
    // SetBlock was given level 4, so a shown level of 3 proves that the snapshot takes each value
    // from its own field.
    cell.ShownLevel = 3;
    std::unique_ptr<BlockSnapshot> snapshot = BlockSnapshot::Create(cell, 0.5f);
    EXPECT_EQ(snapshot->BlockId, 9u);
    EXPECT_EQ(snapshot->Level, 4);
    EXPECT_EQ(snapshot->ShownLevel, 3);
    EXPECT_EQ(snapshot->Value3, 3);
    EXPECT_EQ(snapshot->Delay, 0.5f);
    EXPECT_EQ(snapshot->GetVezidErereBlockType(), BlockType::MatchMerge4);
    snapshot->SetMakesBlock(true);
    snapshot->SetSkipHit(true);
    snapshot->SetCreateSpec(BlockCreateSpec{});
    // The raw pointer is kept because Release takes the owner away. The pool holds the record, so
    // the address can be met again below.
    const BlockSnapshot* address = snapshot.get();
    EXPECT_TRUE(BlockSnapshot::Release(std::move(snapshot)));
    EXPECT_EQ(BlockSnapshot::PoolCount(), 1u);
    std::unique_ptr<BlockSnapshot> again = BlockSnapshot::Create(cell, 0.0f);
    EXPECT_EQ(again.get(), address);
    EXPECT_FALSE(again->MakesBlock);
    EXPECT_FALSE(again->SkipHit);
    EXPECT_FALSE(again->CreateSpec.has_value());
    // A null release is refused and adds nothing: the only pooled record is out again in `again`,
    // which leaves a count of 0.
    EXPECT_FALSE(BlockSnapshot::Release(nullptr));
    EXPECT_EQ(BlockSnapshot::PoolCount(), 0u);
}

TEST_F(BlockSnapshotTest, CopyLeavesTheMakeFieldsBehind) {
    BoardCell cell;
    cell.SetBlock(BlockType::Red, GimmickType::Normal, PropType::Bubble, 0, 2, 0, 0, 0);
    std::unique_ptr<BlockSnapshot> source = BlockSnapshot::Create(cell, 1.0f);
    source->SetMakesBlock(true);
    source->SetCreateSpec(BlockCreateSpec{});
    std::unique_ptr<BlockSnapshot> copy = BlockSnapshot::Copy(*source);
    EXPECT_EQ(copy->PropHp, 2);
    EXPECT_EQ(copy->Delay, 1.0f);
    EXPECT_FALSE(copy->MakesBlock);
    EXPECT_FALSE(copy->CreateSpec.has_value());
    EXPECT_EQ(copy->GetVezidErereBlockType(), BlockType::None);
}

TEST_F(BlockSnapshotTest, QueueIsFirstInFirstOut) {
    BoardCell cell;
    // Both snapshots must be alive at once to be two records. Released in this order, the first
    // one has to come out first.
    auto first = BlockSnapshot::Create(cell, 0);
    auto second = BlockSnapshot::Create(cell, 0);
    const BlockSnapshot* firstAddress = first.get();
    BlockSnapshot::Release(std::move(first));
    BlockSnapshot::Release(std::move(second));
    EXPECT_EQ(BlockSnapshot::Create(cell, 0).get(), firstAddress);
}

TEST(CellListPool, TakesPastTheEndAppendAndResetStartsOver) {
    CellListPool pool;
    pool.Init();
    BoardCell cell;
    std::vector<BoardCell*>* first = &pool.TakeCellList();
    first->push_back(&cell);
    // With the list taken above this makes 257 takes. The count of 257 then shows that the pool
    // holds no list beyond those handed out.
    for (int i = 1; i < 257; ++i) {
        pool.TakeCellList();
    }
    EXPECT_EQ(pool.CellListCount(), 257u);
    pool.ResetAll();
    std::vector<BoardCell*>& again = pool.TakeCellList();
    // The pointer was taken before the pool grew, so this also shows that appending does not move
    // the lists already handed out.
    EXPECT_EQ(&again, first);
    EXPECT_TRUE(again.empty());
    EXPECT_EQ(pool.TakeSnapshotList().capacity(), 256u);
    pool.Release();
    EXPECT_EQ(pool.CellListCount(), 0u);
}

// A released pool's lists serve the next pool, in the shape a new set has: the lists a resolution
// appended are gone and a list that grew is back at its made capacity.
TEST(CellListPool, ReleasedListsServeTheNextPoolAsNew) {
    BoardCell cell;
    {
        CellListPool pool;
        pool.Init();
        // One element more than the made capacity forces the list to grow, which the next pool
        // must not see.
        pool.TakeCellList().assign(CellListPool::kListCapacity + 1, &cell);
        // Counting from 1 allows for the list taken above, so kListCount + 3 lists are taken in
        // all, three of them appended.
        for (std::size_t i = 1; i < CellListPool::kListCount + 3; ++i) {
            pool.TakeCellList();
        }
        pool.TakeSnapshotList().push_back(nullptr);
        pool.Release();
    }
    const std::size_t shelved = CellListPool::ShelvedSetCount();
    // An assertion rather than an expectation, because shelved - 1 would wrap round at zero. The
    // shelf is static, so the checks below use differences and not fixed counts.
    ASSERT_GE(shelved, 1u);
    CellListPool next;
    next.Init();
    EXPECT_EQ(CellListPool::ShelvedSetCount(), shelved - 1);
    EXPECT_EQ(next.CellListCount(), CellListPool::kListCount);
    EXPECT_EQ(next.SnapshotListCount(), CellListPool::kListCount);
    std::vector<BoardCell*>& first = next.TakeCellList();
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(first.capacity(), CellListPool::kListCapacity);
    EXPECT_TRUE(next.TakeSnapshotList().empty());
    std::vector<BoardCell*>& second = next.TakeCellList();
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(second.capacity(), CellListPool::kListCapacity);
    next.Release();
    EXPECT_EQ(CellListPool::ShelvedSetCount(), shelved);
}

}  // namespace
}  // namespace kx

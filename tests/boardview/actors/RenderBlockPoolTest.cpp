/*
 * Checks how the pool hands out block actors, finds them by id or by grid cell, and takes them
 * back. CreateActor registers an actor under an id, and SetActorAt places it in the grid; the two
 * records are kept separately. Resetting an actor empties its block but keeps both records, while
 * releasing returns it to the free list for reuse. Removal marks are collected and carried out in
 * Tick.
 */
#include "boardview/actors/RenderBlockPool.h"

#include <gtest/gtest.h>

#include "boardview/actors/IngameBlockActor.h"
#include "boardview/coords/BoardCoordMapper.h"
#include "engine/Time.h"

namespace kx {
namespace {

class RenderBlockPoolTest : public ::testing::Test {
protected:
    // The engine clock is global, so it is reset to keep time from an earlier test out of this
    // one. The mapper is the one collaborator these tests give the pool.
    void SetUp() override {
        engine::Time::Reset();
        mapper.Setup(9, 9, 100, 100);
        pool.Init(nullptr, nullptr, nullptr, &mapper, nullptr, nullptr, nullptr);
        pool.ResetGrid();
    }

    IngameBlockActor* Create(std::uint32_t id) {
        EXPECT_TRUE(pool.CreateActor(id));
        return pool.GetActor(id);
    }

    BoardCoordMapper mapper;
    RenderBlockPool pool;
};

TEST_F(RenderBlockPoolTest, GridLookupsOutsideTheBoardAnswerNone) {
    IngameBlockActor* actor = Create(1);
    pool.SetActorAt(actor, 8, 8);
    EXPECT_EQ(pool.GetActorAt(8, 8), actor);
    EXPECT_EQ(pool.GetActorAt(9, 0), nullptr);
    EXPECT_EQ(pool.GetActorAt(0, -1), nullptr);
    // A position outside the board is ignored, so the actor keeps its old cell.
    pool.SetActorAt(actor, 9, 0);
    EXPECT_EQ(actor->cellX, 8);
    EXPECT_EQ(pool.GetActor(0), nullptr);
    EXPECT_EQ(pool.GetActor(77), nullptr);
    // Id 0 stands for no block and cannot be created, and an id already in use is refused. The
    // active count therefore stays at 1.
    EXPECT_FALSE(pool.CreateActor(0));
    EXPECT_FALSE(pool.CreateActor(1));
    EXPECT_EQ(pool.GetActiveCount(), 1);
}

TEST_F(RenderBlockPoolTest, GrowsOnDemandAndReusesTheOldestReleasedActor) {
    EXPECT_EQ(pool.GetFreeCount(), RenderBlockPool::kInitialActorCount);
    IngameBlockActor* first = nullptr;
    for (std::uint32_t id = 1; id <= 150; ++id) {
        IngameBlockActor* actor = Create(id);
        if (id == 1) {
            first = actor;
        }
    }
    // Creating 150 actors uses up the initial stock and then adds just as many as are needed, with
    // none to spare.
    EXPECT_EQ(pool.GetCreatedCount(), 150);
    EXPECT_EQ(pool.GetFreeCount(), 0);

    pool.ReleaseAllActors();
    EXPECT_EQ(pool.GetFreeCount(), 150);
    EXPECT_EQ(pool.GetActiveCount(), 0);
    EXPECT_EQ(first->GetBlockId(), 0u);
    EXPECT_EQ(first->cellX, -1);

    pool.ResetGrid();
    // Released actors are reused in the order they came back, so the first one created is handed
    // out again and the pool does not grow.
    EXPECT_EQ(Create(500), first);
    EXPECT_EQ(pool.GetCreatedCount(), 150);
}

TEST_F(RenderBlockPoolTest, MovingAnActorLeavesASlotTakenByAnotherInPlace) {
    IngameBlockActor* a = Create(1);
    IngameBlockActor* b = Create(2);
    pool.SetActorAt(a, 2, 2);
    pool.SetActorAt(b, 2, 2);
    EXPECT_EQ(a->cellX, 2);  // a is not told it lost its slot
    // Moving an actor clears its old slot only if the slot still holds that actor. Without this
    // check, moving a would wipe b from (2,2).
    pool.SetActorAt(a, 3, 2);
    EXPECT_EQ(pool.GetActorAt(2, 2), b);
    EXPECT_EQ(pool.GetActorAt(3, 2), a);

    pool.SetActorAt(b, 4, 2);
    EXPECT_EQ(pool.GetActorAt(2, 2), nullptr);
}

TEST_F(RenderBlockPoolTest, ResetKeepsTheActorRegisteredAndPlaced) {
    IngameBlockActor* actor = Create(1);
    pool.SetActorAt(actor, 1, 1);
    actor->SetBlockData(BlockType::Red, GimmickType::Normal, PropType::Ice, 0, 1, 0, 0, 0, 0, 0, 0);
    EXPECT_TRUE(pool.ResetActorById(1));
    EXPECT_EQ(actor->GetBlockType(), BlockType::Empty);
    EXPECT_EQ(actor->GetPropType(), PropType::None);
    EXPECT_EQ(pool.GetActiveCount(), 1);
    EXPECT_EQ(pool.GetActor(1), actor);
    EXPECT_EQ(pool.GetActorAt(1, 1), actor);
    EXPECT_FALSE(pool.ResetActorById(2));
}

TEST_F(RenderBlockPoolTest, MarkedBlocksAreResetOnlyAfterTheFramesTicks) {
    IngameBlockActor* a = Create(1);
    IngameBlockActor* b = Create(2);
    for (IngameBlockActor* actor : {a, b}) {
        actor->SetBlockData(BlockType::Green, GimmickType::Normal, PropType::None, 0, 0, 0, 0, 0, 0, 0, 0);
    }
    // An unknown id cannot be marked. The marks below change nothing yet, so the blocks keep their
    // colour until the tick.
    EXPECT_FALSE(pool.MarkForRemoval(99));
    EXPECT_TRUE(pool.MarkForRemoval(2));
    EXPECT_TRUE(pool.MarkForRemoval(1));
    EXPECT_EQ(a->GetBlockType(), BlockType::Green);

    engine::Time::BeginFrame(0.1);
    pool.Tick();
    EXPECT_EQ(a->GetBlockType(), BlockType::Empty);
    EXPECT_EQ(b->GetBlockType(), BlockType::Empty);
    // Removal empties the blocks but releases no actor, so both are still active.
    EXPECT_EQ(pool.GetActiveCount(), 2);
}

TEST_F(RenderBlockPoolTest, ReleaseDestroysIdleActorsAndCanBeInitialisedAgain) {
    Create(1);
    pool.Release();
    EXPECT_EQ(pool.GetFreeCount(), 0);
    EXPECT_EQ(pool.GetCreatedCount(), 0);
    pool.Init(nullptr, nullptr, nullptr, &mapper, nullptr, nullptr, nullptr);
    pool.ResetGrid();
    // Id 1 was in use before the release, and creating it again works only if the pool has
    // forgotten it.
    EXPECT_NE(Create(1), nullptr);
}

}  // namespace
}  // namespace kx

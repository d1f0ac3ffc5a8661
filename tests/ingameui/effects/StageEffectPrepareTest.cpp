/*
 * Checks the stock of effects made ready for a board before play. The budget turns the board's
 * cell count and block kinds into a number of effects per kind, and the manager fills the pool for
 * a board up front. The last test then plays a burst and follows the effects out of the pool, onto
 * the effect parent and back again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "boardview/blocks/StageBlockKinds.h"
#include "ingameui/effects/StageEffectBudget.h"
#include "tests/ingameui/effects/EffectTestFixture.h"

namespace kx {
namespace {

using testing::EffectTestFixture;

// The two lists run in parallel: counts[i] is how many blocks of kinds[i] the board has.
StageBlockKinds Board(int cells, std::vector<BlockObjectType> kinds, std::vector<int> counts) {
    StageBlockKinds board;
    board.viewCount = cells;
    board.kinds = std::move(kinds);
    board.counts = std::move(counts);
    return board;
}

// A kind with no entry reads as 0, so the cases below can't tell a missing entry from one of zero.
int BudgetOf(const std::vector<EffectBudget>& budget, EffectKind kind) {
    for (const EffectBudget& entry : budget) {
        if (entry.kind == kind) {
            return entry.count;
        }
    }
    return 0;
}

TEST(StageEffectBudgetTest, CellsMergesAndTheBoardsGimmicksGetTheirShare) {
    // Per-cell effects follow the 81 cells, not the 70 normal blocks; merge and building effects
    // get a third, 81 / 3 = 27. Three bricks and two ice blocks give 3 and 2, and kinds the board
    // lacks give 0.
    const std::vector<EffectBudget> budget = StageEffectBudget(
        Board(81, {BlockObjectType::Normal, BlockObjectType::Brick, BlockObjectType::Ice}, {70, 3, 2}));
    struct Case {
        EffectKind kind;
        int count;
    };
    for (const Case& c :
         {Case{EffectKind::BlockMatchEffect, 81}, Case{EffectKind::BlockDestroyed, 81},
          Case{EffectKind::BlockMakeSpecialBlockCell, 81}, Case{EffectKind::IngameMissionMoveTarget, 81},
          Case{EffectKind::IngameMissionMoveStart, 81}, Case{EffectKind::BlockMakeBuilding, 27},
          Case{EffectKind::BlockMergeComplete, 27}, Case{EffectKind::IngameMakeBuilding, 27},
          Case{EffectKind::BlockSwapMove, 1}, Case{EffectKind::GameWinAnim, 1},
          Case{EffectKind::GimmickBrickHit, 3}, Case{EffectKind::IceBrickDecreaseHP, 2},
          Case{EffectKind::BubbleDecreaserHP, 0}, Case{EffectKind::SkillNormal, 0}}) {
        EXPECT_EQ(BudgetOf(budget, c.kind), c.count) << static_cast<int>(c.kind);
    }
}

class StageEffectPrepareTest : public EffectTestFixture {};

TEST_F(StageEffectPrepareTest, APreparedBoardPlaysABurstOfMatchesFromThePoolAlone) {
    // Being constexpr lets the int go into std::size_t{kCells}, which would be a narrowing error
    // for a plain variable.
    constexpr int kCells = 12;
    manager.PrepareForBoard(Board(kCells, {BlockObjectType::Normal}, {kCells}));
    ASSERT_EQ(UIEffectPool::IdleCount(EffectKind::BlockMatchEffect), std::size_t{kCells});
    // A second set-up tops up rather than adds.
    manager.PrepareForBoard(Board(kCells, {BlockObjectType::Normal}, {kCells}));
    ASSERT_EQ(UIEffectPool::IdleCount(EffectKind::BlockMatchEffect), std::size_t{kCells});
    // Taken after preparing, as the cache node may hold other children too; only the difference
    // counts.
    const std::size_t poolChildren = cache->GetChildCount();

    for (int i = 0; i < kCells; ++i) {
        manager.PlayBlockMatchEffect({static_cast<float>(i) * 80.0f, 0, 0});
    }
    EXPECT_EQ(UIEffectPool::IdleCount(EffectKind::BlockMatchEffect), 0u);
    // A fresh copy would leave its pooled counterpart behind, and the drop would be less than 12.
    EXPECT_EQ(cache->GetChildCount(), poolChildren - kCells) << "every one came out of the pool";
    ASSERT_EQ(effectParent->GetChildCount(), std::size_t{kCells});
    for (std::size_t i = 0; i < effectParent->GetChildCount(); ++i) {
        const auto* effect = effectParent->GetChild(i)->GetComponent<KXUIEffect>();
        ASSERT_NE(effect, nullptr);
        EXPECT_TRUE(effect->GetNode().IsActiveSelf());
        EXPECT_EQ(effect->GetKind(), EffectKind::BlockMatchEffect);
        // No frame has run since the burst, so the time must still be zero.
        EXPECT_FLOAT_EQ(effect->GetElapsedTime(), 0);
    }
    // Waits for all twelve to come back, not just the first.
    ASSERT_NE(FramesUntilIdle(EffectKind::BlockMatchEffect, kCells), -1);
    EXPECT_EQ(UIEffectPool::IdleCount(EffectKind::BlockMatchEffect), std::size_t{kCells});
}

}  // namespace
}  // namespace kx

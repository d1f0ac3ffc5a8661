#include <gtest/gtest.h>

#include "board/BoardCellPool.h"
#include "board/CellLayoutPool.h"

namespace kx {
namespace {

TEST(MarkedRecordPoolTest, ReleasedCellsAreResetAndReusedFirst) {
    BoardCellPool pool;
    BoardCell* cell = pool.Take(BlockType::Red);
    cell->Level = 4;
    cell->GimmickHp = 2;
    pool.ReleaseAll();
    EXPECT_EQ(cell->BlockType, BlockType::None);
    EXPECT_EQ(cell->Level, 0);
    EXPECT_EQ(cell->GimmickHp, 0);
    EXPECT_EQ(pool.Take(BlockType::Green), cell);
    EXPECT_EQ(cell->BlockType, BlockType::Green);
    EXPECT_EQ(pool.Size(), 1u);
}

TEST(MarkedRecordPoolTest, LayoutsComeBackInTheOrderTheyWereMade) {
    CellLayoutPool pool;
    CellLayout* first = pool.Take(CellUsableType::Usable);
    CellLayout* second = pool.Take(CellUsableType::Unusable);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->Usable, CellUsableType::Unusable);
    pool.ReleaseAll();
    EXPECT_EQ(first->Usable, CellUsableType::None);
    EXPECT_EQ(pool.Take(CellUsableType::Unusable), first);
    EXPECT_EQ(pool.Take(CellUsableType::Usable), second);
    EXPECT_NE(pool.Take(CellUsableType::Usable), nullptr);
    EXPECT_EQ(pool.Size(), 3u);
}

}  // namespace
}  // namespace kx

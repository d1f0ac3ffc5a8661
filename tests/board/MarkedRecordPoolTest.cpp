/*
 * Checks that the cell and layout pools reuse their records: a release resets records without
 * freeing their memory, and later takes hand them out in the order they were made. The tests keep
 * pointers across a release and compare them with what the next takes return. Size() counts
 * records made, whether in use or free, so it shows when a take had to make a new one.
 */
#include <gtest/gtest.h>

#include <vector>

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
    // The types are asked for in the opposite order to the first round, so reuse follows making
    // order, not the type a record had.
    EXPECT_EQ(pool.Take(CellUsableType::Unusable), first);
    EXPECT_EQ(pool.Take(CellUsableType::Usable), second);
    EXPECT_NE(pool.Take(CellUsableType::Usable), nullptr);
    EXPECT_EQ(pool.Size(), 3u);
}

// Taking a whole board at once hands out what a release and as many takes would, in the same order, and
// frees the records left over.
TEST(MarkedRecordPoolTest, ReleaseAllAndTakeHandsOutWhatSeparateTakesWould) {
    BoardCellPool pool;
    BoardCell* first = pool.Take(BlockType::Red);
    BoardCell* second = pool.Take(BlockType::Red);
    BoardCell* third = pool.Take(BlockType::Red);
    first->Level = 3;
    struct Case {
        std::size_t Count;
        std::size_t Size;
    };
    // The cases share one pool, so their order matters: from three records in use, 2 leaves one
    // free, 5 reuses three and makes two, and 0 keeps all five.
    for (const Case& c : {Case{2, 3}, Case{5, 5}, Case{0, 5}}) {
        std::vector<BoardCell*> taken;
        pool.ReleaseAllAndTake(c.Count, BlockType::Empty,
                               [&taken](BoardCell& cell) { taken.push_back(&cell); });
        ASSERT_EQ(taken.size(), c.Count);
        EXPECT_EQ(pool.Size(), c.Size);
        for (BoardCell* cell : taken) {
            EXPECT_EQ(cell->BlockType, BlockType::Empty);
            EXPECT_EQ(cell->Level, 0);
        }
        if (c.Count >= 3) {
            EXPECT_EQ(taken[0], first);
            EXPECT_EQ(taken[1], second);
            EXPECT_EQ(taken[2], third);
        }
        if (c.Count == 2) {
            EXPECT_EQ(third->BlockType, BlockType::None) << "left over, so free";
            // Puts the third record back in use as Green, which the next case must turn to Empty.
            EXPECT_EQ(pool.Take(BlockType::Green), third);
        }
    }
}

}  // namespace
}  // namespace kx

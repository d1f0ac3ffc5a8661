/*
 * Counts heap allocations while 32 requests, each with a list of kMaxMergeCells points, go into a
 * newly built DirectMakeSpecialBlockData, and expects none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/BoardCell.h"
#include "board/directs/MakeSpecialBlockDirectData.h"
#include "tests/support/AllocationCounter.h"

namespace kx {
namespace {

TEST(MakeSpecialBlockDirectData, ARequestForTheLargestMergeFitsInEveryFreshSlot) {
    DirectMakeSpecialBlockData data;
    const BoardCell cell;
    std::vector<std::unique_ptr<BlockSnapshot>> snapshots;
    for (int i = 0; i < 32; ++i) {
        snapshots.push_back(BlockSnapshot::Create(cell, 0.0f));
    }
    const std::vector<BoardPoint> largest(kMaxMergeCells);
    // The snapshots and the point list are built before this reading, since their own allocations
    // would otherwise be counted against AddRequest.
    const long before = testsupport::AllocationCount();
    for (auto& snapshot : snapshots) {
        data.AddRequest(std::move(snapshot), BlockCreateSpec{}, largest);
    }
    EXPECT_EQ(testsupport::AllocationCount() - before, 0);
    ASSERT_EQ(data.RequestCount(), 32u);
    EXPECT_EQ(data.GetRequest(31).GetPoints().size(), kMaxMergeCells);
    data.Reset();
}

}  // namespace
}  // namespace kx

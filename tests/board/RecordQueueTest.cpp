#include <gtest/gtest.h>

#include <memory>

#include "board/RecordQueue.h"

namespace kx {
namespace {

struct CountedRecord {
    explicit CountedRecord(int* alive) : Alive(alive) { ++*Alive; }
    ~CountedRecord() { --*Alive; }
    int* Alive;
};

// Clear frees exactly the queued records, also when the queue has wrapped round its ring, and leaves a queue
// that serves first in, first out again.
TEST(RecordQueue, ClearFreesTheQueuedRecordsAfterAWrap) {
    int alive = 0;
    RecordQueue<CountedRecord> queue(4);
    for (int i = 0; i < 3; ++i) {
        queue.Push(std::make_unique<CountedRecord>(&alive));
    }
    auto kept = queue.Pop();
    queue.Pop();
    for (int i = 0; i < 3; ++i) {
        queue.Push(std::make_unique<CountedRecord>(&alive));
    }
    EXPECT_EQ(queue.Count(), 4u);
    EXPECT_EQ(alive, 5);
    queue.Clear();
    EXPECT_EQ(queue.Count(), 0u);
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(queue.Pop(), nullptr);
    CountedRecord* first = kept.get();
    queue.Push(std::move(kept));
    queue.Push(std::make_unique<CountedRecord>(&alive));
    EXPECT_EQ(queue.Pop().get(), first);
}

}  // namespace
}  // namespace kx

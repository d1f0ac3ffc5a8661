/*
 * Checks the two separate lists of the command queue: the log of commands, read by index, and the
 * replay queue, read one command at a time. PeekReplay takes a command out of the waiting count
 * and holds it until ConsumeReplay lets it go, so a replay is done only when nothing waits and
 * nothing is held.
 */
#include "ingame/commands/IngameCommandQueue.h"

#include <gtest/gtest.h>

namespace kx {
namespace {

IngameCommand Swap(std::uint32_t a, std::uint32_t b) {
    return IngameCommand::Create(IngameCommandType::SwapBlock, a, b, 0);
}

TEST(IngameCommandQueueTest, ResetEmptiesEverything) {
    IngameCommandQueue queue;
    queue.Mode = StartMode::LoadLastStage;
    queue.AddToLog(Swap(1, 2));
    queue.EnqueueReplay(Swap(3, 4));
    queue.EnqueueReplay(Swap(5, 6));
    // The peek leaves one replay command held and one waiting, so the reset has both kinds to drop
    // as well as the log entry.
    ASSERT_NE(queue.PeekReplay(), nullptr);

    EXPECT_TRUE(queue.Reset());
    EXPECT_EQ(queue.Mode, StartMode::None);
    EXPECT_EQ(queue.GetLoggedCount(), 0);
    EXPECT_EQ(queue.ReplayCount(), 0);
    EXPECT_TRUE(queue.IsReplayDone());
    EXPECT_EQ(queue.PeekReplay(), nullptr);
}

TEST(IngameCommandQueueTest, PeekHoldsTheCommandUntilConsumed) {
    IngameCommandQueue queue;
    queue.EnqueueReplay(Swap(1, 2));
    queue.EnqueueReplay(Swap(3, 4));

    EXPECT_EQ(*queue.PeekReplay(), Swap(1, 2));
    EXPECT_EQ(queue.ReplayCount(), 1);
    EXPECT_EQ(*queue.PeekReplay(), Swap(1, 2));
    EXPECT_EQ(queue.ReplayCount(), 1);
    queue.ConsumeReplay();
    EXPECT_EQ(*queue.PeekReplay(), Swap(3, 4));
    EXPECT_EQ(queue.ReplayCount(), 0);
    // The waiting count is already 0 here, but Swap(3, 4) is still held.
    EXPECT_FALSE(queue.IsReplayDone());
    queue.ConsumeReplay();
    EXPECT_TRUE(queue.IsReplayDone());
}

TEST(IngameCommandQueueTest, LogLookupsOutsideTheLogAnswerNone) {
    IngameCommandQueue queue;
    queue.AddToLog(IngameCommandType::UseItem, 2, 0, 0);
    ASSERT_NE(queue.GetLoggedAt(0), nullptr);
    EXPECT_EQ(*queue.GetLoggedAt(0), IngameCommand::Create(IngameCommandType::UseItem, 2, 0, 0));
    EXPECT_EQ(queue.GetLoggedAt(-1), nullptr);
    EXPECT_EQ(queue.GetLoggedAt(1), nullptr);
}

}  // namespace
}  // namespace kx

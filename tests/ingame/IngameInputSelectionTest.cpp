/*
 * Checks how selections made by the player become input actions and then calls on the handler. The
 * selection object writes into an action list, and the list calls the handler, which here records
 * each call as a short string. Most selections wait in the list until DispatchAll, while a
 * completed drag goes out by itself.
 */
#include "ingame/input/IngameInputSelection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ingame/input/IIngameInputHandler.h"
#include "ingame/input/IngameInputActionList.h"

namespace kx {
namespace {

// Each call becomes one string in the shared list, so one comparison checks the kinds of call,
// their ids and their order.
class RecordingHandler final : public IIngameInputHandler {
public:
    void SwapBlock(std::uint32_t a, std::uint32_t b) override {
        calls.push_back("Swap" + std::to_string(a) + "-" + std::to_string(b));
    }
    void SrcSelectSwapBlock(std::uint32_t id) override { calls.push_back("Src" + std::to_string(id)); }
    void SelectBlock(std::uint32_t id) override { calls.push_back("Block" + std::to_string(id)); }
    void SelectItem(std::uint32_t uid) override { calls.push_back("Item" + std::to_string(uid)); }
    void CancelSelectBlockMode() override { calls.push_back("Cancel"); }
    std::vector<std::string> calls;
};

class IngameInputSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The chain is wired from its end: the list points at the handler and the selection points
        // at the list.
        actions_.Init(&handler_);
        selection_.Init(&actions_);
    }
    RecordingHandler handler_;
    IngameInputActionList actions_;
    IngameInputSelection selection_;
};

TEST_F(IngameInputSelectionTest, DragDispatchesItsStartAndTheSwapAtOnce) {
    selection_.SelectSwapSource(5);
    EXPECT_TRUE(handler_.calls.empty());
    // A target equal to the source is no swap, but it keeps the source: the next target, 6, still
    // pairs with 5.
    selection_.SelectSwapTarget(5);
    EXPECT_TRUE(handler_.calls.empty());
    selection_.SelectSwapTarget(6);
    EXPECT_EQ(handler_.calls, (std::vector<std::string>{"Src5", "Swap5-6"}));
    EXPECT_TRUE(actions_.Pending().empty());
}

TEST_F(IngameInputSelectionTest, TargetWithoutSourceQueuesNothing) {
    selection_.SelectSwapTarget(6);
    EXPECT_TRUE(actions_.Pending().empty());
}

TEST_F(IngameInputSelectionTest, ActionsReachTheHandlerInOrder) {
    selection_.SelectItem(900);
    selection_.SelectBlock(3);
    selection_.CancelSelectBlockMode();
    actions_.DispatchAll();
    EXPECT_EQ(handler_.calls, (std::vector<std::string>{"Item900", "Block3", "Cancel"}));
    EXPECT_TRUE(actions_.Pending().empty());
}

TEST_F(IngameInputSelectionTest, PendingSwapAndTurnDecision) {
    EXPECT_FALSE(selection_.HasPendingSwap());
    selection_.SetSwapPair({1, 2}, {1, 3});
    EXPECT_TRUE(selection_.HasPendingSwap());
    selection_.ClearPoints();
    EXPECT_FALSE(selection_.HasPendingSwap());
    // Either rule counts as a decision, whichever way it goes.
    for (TurnRule rule : {TurnRule::DecTurn, TurnRule::KeepTurn}) {
        selection_.TurnRule = rule;
        EXPECT_TRUE(selection_.IsTurnDecided());
    }
    selection_.SetSwapPair({1, 2}, {1, 3});
    // ResetTurn drops the swap pair and the turn rule together, whereas ClearPoints above is only
    // checked for the pair.
    selection_.ResetTurn();
    EXPECT_FALSE(selection_.HasPendingSwap());
    EXPECT_FALSE(selection_.IsTurnDecided());
}

}  // namespace
}  // namespace kx

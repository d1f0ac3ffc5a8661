/*
 * Fades the lockers around focused board cells in and out with coroutines, and starts the same
 * pair for an item's targets. Fading in sets up the lockers before their panel's alpha is played.
 * Fading out plays the alpha, waits, and hides the lockers last, so they stay up during the fade.
 */
#include "boardview/views/KXUIBoard.h"
#include "ingameui/main/KXUIIngameMain.h"

namespace kx {
namespace {

constexpr float kConsumeFocusAlpha = 0.8f;

}  // namespace

// The cells come by value so that the coroutine's frame holds its own copy and the caller's list
// need not outlive the call.
engine::Routine KXUIIngameMain::DelayTutorialFocusLocker(std::vector<BoardPoint> cells, float duration,
                                                         float alpha) {
    if (KXUIBoard* board = m_UIBoard.Get()) {
        board->ShowTutorialFocusLockerAll(cells, alpha);
        board->PlayTutorialPanelAlpha(true, duration);
    }
    if (duration > 0) {
        co_await engine::WaitSeconds{duration};
    }
    co_await engine::WaitEndOfFrame{};
}

engine::Routine KXUIIngameMain::DelayHideTutorialFocusLockerAll(float duration) {
    KXUIBoard* board = m_UIBoard.Get();
    // Kept from the start because dropBlocks resets the added depth; both tests below then agree
    // and the blocks drop exactly once.
    const bool extraDepth = board != nullptr && board->IsAddHighBlockPanel();
    const auto dropBlocks = [this] {
        ResetAddHighBlockPanelDepth();
        SetSortingOrder(-2);
        SetBlockPenelDepth(m_LowBlockPanelDepth);
    };
    // Blocks raised above the usual focus depth stay above the fading locker until it is gone.
    if (!extraDepth) {
        dropBlocks();
    }
    if (board != nullptr) {
        board->PlayTutorialPanelAlpha(false, duration);
    }
    if (duration > 0) {
        co_await engine::WaitSeconds{duration};
    }
    co_await engine::WaitEndOfFrame{};
    if (extraDepth) {
        dropBlocks();
    }
    HideTutorialFocusLockerAll();
}

void KXUIIngameMain::DelayConsumeFocusBlock(const std::vector<BoardPoint>& cells, bool immediate) {
    StartRoutine(DelayTutorialFocusLocker(cells, immediate ? 0.0f : m_BlockSelectModeAlphaTweenDuration,
                                          kConsumeFocusAlpha));
}

void KXUIIngameMain::DelayConsumeUnFocusBlock() {
    StartRoutine(DelayHideTutorialFocusLockerAll(m_BlockSelectModeAlphaTweenDuration));
}

}  // namespace kx

/*
 * Runs the round change in two timed phases within one step hook. The begin refreshes the blocks
 * of the new window, the first phase starts the scroll of board view and backgrounds, and the
 * second cleans up after it. The phase and wait time carry control between them, and the timers
 * restart with the scroll.
 */
#include "boardview/directs/MoveNextRoundDirect.h"

#include "board/BoardModel.h"
#include "board/directs/IRenderManager.h"
#include "boardview/views/IIngameMainUI.h"
#include "boardview/views/KXUIBoard.h"
#include "ingame/session/IngameSessionInfo.h"

namespace kx {

bool MoveNextRoundDirect::OnBegin(DirectData&) {
    waitTime_ = 0.0f;
    phase_ = MoveNextRoundPhase::MoveNextRound;
    const BoardModel* board = Context().board;
    // Kept for the end of the scroll, where it decides which rows lose their views.
    firstRow_ = board != nullptr ? board->ActiveY0 : 0;
    if (IRenderManager* renderer = Context().renderManager; renderer != nullptr && board != nullptr) {
        renderer->RefreshBlocksInRows(firstRow_, board->GetActiveBottomWithMargin());
    }
    return true;
}

void MoveNextRoundDirect::OnStep() {
    // The wait starts at 0, so the scroll begins at the first step with time elapsed.
    if (Elapsed() <= waitTime_) {
        return;
    }
    if (phase_ == MoveNextRoundPhase::MoveNextRound) {
        StartScroll();
    } else {
        EndScroll();
    }
}

void MoveNextRoundDirect::StartScroll() {
    // The wait for the end is measured from the scroll's start.
    ResetTimers();
    IIngameMainUI* screen = Context().mainUI;
    KXUIBoard* view = screen != nullptr ? screen->GetUIBoard() : nullptr;
    float duration = 0.0f;
    if (screen != nullptr) {
        screen->SetActiveMultiLineBGTop(true);
    }
    if (view != nullptr) {
        view->MoveNextRound();
        view->SetPanelStaticMode(true);
        duration = view->GetNextRoundMoveDuration();
    }
    if (screen != nullptr && Context().board != nullptr) {
        screen->MoveMultiLineBG(*Context().board, duration);
    }
    phase_ = MoveNextRoundPhase::WaitForEnd;
    // A scroll of 0.5 waits 0.6 in all; without a board view the duration stays 0 and just the
    // margin is waited.
    waitTime_ = duration + kEndMargin;
}

void MoveNextRoundDirect::EndScroll() {
    IIngameMainUI* screen = Context().mainUI;
    KXUIBoard* view = screen != nullptr ? screen->GetUIBoard() : nullptr;
    if (screen != nullptr && Context().session != nullptr && Context().session->IsLastRound()) {
        screen->SetActiveMultiLineBGBottom(false);
    }
    // Undoes the static mode that the scroll's start switched on.
    if (view != nullptr) {
        view->SetPanelStaticMode(false);
    }
    // The row just above the new window keeps its views: the board shows one row of margin.
    if (IRenderManager* renderer = Context().renderManager) {
        // With a new window starting at row 10, the release runs up to row 8 and row 9 stays.
        renderer->ReleaseBlocksUpToRow(firstRow_ - 2);
    }
    if (screen != nullptr) {
        screen->UpdateRoundUI();
    }
    Finish();
}

}  // namespace kx

/*
 * Wraps touched block ids and item ids in actions and adds them to a borrowed list; without a list
 * the actions are dropped. The drag source is kept here as a block id, apart from the accepted
 * move, which is a pair of board points set through SetSwapPair.
 */
#include "ingame/input/IngameInputSelection.h"

#include "ingame/input/IngameInputActionList.h"

namespace kx {

bool IngameInputSelection::Init(IngameInputActionList* actions) {
    actions_ = actions;
    return true;
}

void IngameInputSelection::Add(SelectMode mode, std::uint32_t arg1, std::uint32_t arg2) {
    if (actions_ != nullptr) {
        actions_->Add(IngameInputAction::Create(mode, arg1, arg2, 0));
    }
}

void IngameInputSelection::SelectSwapSource(std::uint32_t blockId) {
    Add(SelectMode::SrcSelectSwapBlock, blockId, 0);
    SwapSourceId = blockId;
}

void IngameInputSelection::SelectSwapTarget(std::uint32_t blockId) {
    // A drag back onto its own block is no swap: with source 7, target 7 does nothing, while
    // target 9 queues SwapBlock with 7 and 9.
    if (SwapSourceId == 0 || SwapSourceId == blockId) {
        return;
    }
    Add(SelectMode::SwapBlock, SwapSourceId, blockId);
    if (actions_ != nullptr) {
        actions_->DispatchAll();
    }
}

void IngameInputSelection::SelectBlock(std::uint32_t blockId) {
    Add(SelectMode::SelectBlock, blockId, 0);
}

void IngameInputSelection::SelectItem(std::uint32_t itemUID) {
    Add(SelectMode::SelectItem, itemUID, 0);
}

void IngameInputSelection::CancelSelectBlockMode() {
    Add(SelectMode::CancelSelectBlockMode, 0, 0);
}

void IngameInputSelection::SetSwapPair(BoardPoint from, BoardPoint to) {
    SwapFrom = from;
    SwapTo = to;
}

void IngameInputSelection::ClearPoints() {
    SwapSourceId = 0;
    SwapFrom = BoardPoint::None();
    SwapTo = BoardPoint::None();
}

void IngameInputSelection::ResetTurn() {
    ClearPoints();
    TurnRule = kx::TurnRule::None;
}

bool IngameInputSelection::HasPendingSwap() const {
    // A single coordinate of -1 is enough to mean no move, so (2, 3) to (-1, 3) is not pending.
    return SwapFrom.X != -1 && SwapFrom.Y != -1 && SwapTo.X != -1 && SwapTo.Y != -1;
}

}  // namespace kx
